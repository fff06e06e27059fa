// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/entity_budget.h"

#include <QHash>

namespace tolvanir {
namespace {

constexpr qint64 kTooLong = qint64(1) << 40;
constexpr qsizetype kLongestName = 64;

class Expansions {
public:
    explicit Expansions(const QXmlStreamEntityDeclarations& declarations)
    {
        for (const auto& d : declarations)
            m_values.insert(d.name().toString(), d.value().toString());
    }

    bool declares(const QString& name) const { return m_values.contains(name); }

    // Characters the entity expands to; kTooLong when it refers to itself
    // or grows beyond any sane size.
    qint64 length(const QString& name)
    {
        if (const auto known = m_lengths.constFind(name); known != m_lengths.constEnd())
            return *known;
        if (m_open.contains(name))
            return kTooLong;
        m_open.insert(name, true);
        const QString value = m_values.value(name);
        qint64 total = 0;
        forEachReference(value, [&](const QString& inner, qsizetype written) {
            total += declares(inner) ? length(inner) : written;
        }, [&](qsizetype plain) { total += plain; });
        m_open.remove(name);
        total = std::min(total, kTooLong);
        m_lengths.insert(name, total);
        return total;
    }

    // Calls reference(name, characters written) for every "&name;" and
    // plain(characters) for the text between them.
    template <typename Reference, typename Plain>
    static void forEachReference(QStringView text, Reference reference, Plain plain)
    {
        qsizetype i = 0;
        while (i < text.size()) {
            const qsizetype amp = text.indexOf(u'&', i);
            if (amp < 0) {
                plain(text.size() - i);
                return;
            }
            plain(amp - i);
            const qsizetype semicolon = text.indexOf(u';', amp + 1);
            if (semicolon < 0 || semicolon - amp - 1 > kLongestName || semicolon == amp + 1) {
                plain(1);
                i = amp + 1;
                continue;
            }
            reference(text.mid(amp + 1, semicolon - amp - 1).toString(), semicolon - amp + 1);
            i = semicolon + 1;
        }
    }

private:
    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QHash<QString, bool> m_open;
};

}  // namespace

bool entityExpansionWithin(const QXmlStreamEntityDeclarations& declarations, QStringView text, qint64 budget)
{
    if (declarations.isEmpty())
        return true;
    Expansions expansions(declarations);
    qint64 total = 0;
    bool within = true;
    Expansions::forEachReference(text, [&](const QString& name, qsizetype) {
        if (within && expansions.declares(name)) {
            total += expansions.length(name);
            within = total <= budget;
        }
    }, [](qsizetype) {});
    return within;
}

}  // namespace tolvanir
