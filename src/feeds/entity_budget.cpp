// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/entity_budget.h"

#include <QHash>

namespace tolvanir {
namespace {

constexpr qint64 kTooLong = qint64(1) << 40;
constexpr qsizetype kLongestName = 64;

// Calls reference(name) for every "&name;" of a text and plain(count) for
// the characters between; stops when either returns false.
template <typename View, typename Reference, typename Plain>
void forEachReference(View text, Reference reference, Plain plain)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf('&', i);
        if (amp < 0) {
            plain(text.size() - i);
            return;
        }
        if (!plain(amp - i))
            return;
        const qsizetype semicolon = text.indexOf(';', amp + 1);
        if (semicolon < 0 || semicolon == amp + 1 || semicolon - amp - 1 > kLongestName) {
            if (!plain(1))
                return;
            i = amp + 1;
            continue;
        }
        if (!reference(text.sliced(amp + 1, semicolon - amp - 1), semicolon - amp + 1))
            return;
        i = semicolon + 1;
    }
}

// The declared entities with the length of their full expansions.
class Expansions {
public:
    explicit Expansions(const QXmlStreamEntityDeclarations& declarations)
    {
        for (const auto& d : declarations)
            m_values.insert(d.name().toString(), d.value().toString());
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            m_entities.append({it.key(), it.key().toUtf8(), length(it.key())});
    }

    // The expanded length of the entity a reference names; -1 when the
    // document does not declare it.
    qint64 lengthOf(QStringView name) const
    {
        for (const Entity& e : m_entities) {
            if (e.name == name)
                return e.length;
        }
        return -1;
    }

    qint64 lengthOf(QByteArrayView name) const
    {
        for (const Entity& e : m_entities) {
            if (e.utf8 == name)
                return e.length;
        }
        return -1;
    }

private:
    struct Entity {
        QString name;
        QByteArray utf8;
        qint64 length;
    };

    // Characters an entity expands to; kTooLong when it refers to itself or
    // grows beyond any sane size.
    qint64 length(const QString& name)
    {
        if (const auto known = m_lengths.constFind(name); known != m_lengths.constEnd())
            return *known;
        if (m_open.contains(name))
            return kTooLong;
        m_open.insert(name, true);
        const QString value = m_values.value(name);
        qint64 total = 0;
        forEachReference(QStringView(value), [&](QStringView inner, qsizetype written) {
            const QString innerName = inner.toString();
            total += m_values.contains(innerName) ? length(innerName) : written;
            total = std::min(total, kTooLong);
            return true;
        }, [&](qsizetype plain) {
            total += plain;
            return true;
        });
        m_open.remove(name);
        m_lengths.insert(name, total);
        return total;
    }

    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QHash<QString, bool> m_open;
    QList<Entity> m_entities;
};

template <typename View>
bool within(const QXmlStreamEntityDeclarations& declarations, View text, qint64 budget)
{
    if (declarations.isEmpty())
        return true;
    const Expansions expansions(declarations);
    qint64 total = 0;
    forEachReference(text, [&](auto name, qsizetype) {
        const qint64 length = expansions.lengthOf(name);
        if (length > 0)
            total += length;
        return total <= budget;
    }, [](qsizetype) { return true; });
    return total <= budget;
}

}  // namespace

bool entityExpansionWithin(const QXmlStreamEntityDeclarations& declarations, QStringView text, qint64 budget)
{
    return within(declarations, text, budget);
}

bool entityExpansionWithin(const QXmlStreamEntityDeclarations& declarations, QByteArrayView utf8, qint64 budget)
{
    return within(declarations, utf8, budget);
}

}  // namespace tolvanir
