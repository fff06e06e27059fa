// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/entity_budget.h"

#include "feeds/nesting_limit.h"

#include <QHash>
#include <QSet>
#include <QStringList>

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

    // What is known of an entity once its expansion has been measured: its
    // length, and how deep the entities it names, and theirs, go (1 for
    // one that names none).
    struct Measure {
        qint64 length = 0;
        int depth = 1;
    };

    // An entity being measured: the declared entities its value names, in
    // order, and what is known of it so far.
    struct Open {
        QString name;
        QStringList names;
        qsizetype next = 0;
        Measure measure;
    };

    Open opened(const QString& name) const
    {
        Open out{name, {}, 0, {}};
        forEachReference(QStringView(m_values.value(name)), [&](QStringView inner, qsizetype written) {
            const QString innerName = inner.toString();
            if (m_values.contains(innerName))
                out.names.append(innerName);
            else
                out.measure.length += written;
            return true;
        }, [&](qsizetype plain) {
            out.measure.length += plain;
            return true;
        });
        return out;
    }

    static void add(Measure& to, const Measure& inner)
    {
        to.length = std::min(to.length + inner.length, kTooLong);
        to.depth = std::max(to.depth, std::min(inner.depth, kDeepestNesting) + 1);
    }

    // Characters an entity expands to; kTooLong when it names itself, when
    // it grows beyond any sane size, or when the entities it names go
    // deeper than kDeepestNesting. Measured with a stack of its own, so
    // that no chain of entities, however long, deepens the call stack.
    qint64 length(const QString& name)
    {
        if (const auto known = m_measures.constFind(name); known != m_measures.constEnd())
            return known->length;
        QList<Open> stack{opened(name)};
        QSet<QString> open{name};
        while (!stack.isEmpty()) {
            Open& top = stack.last();
            if (top.next < top.names.size()) {
                const QString inner = top.names[top.next++];
                if (const auto known = m_measures.constFind(inner); known != m_measures.constEnd()) {
                    add(top.measure, *known);
                } else if (open.contains(inner)) {
                    top.measure.length = kTooLong;
                } else {
                    open.insert(inner);
                    stack.append(opened(inner));
                }
                continue;
            }
            Measure done = top.measure;
            if (done.depth > kDeepestNesting)
                done.length = kTooLong;
            m_measures.insert(top.name, done);
            open.remove(top.name);
            stack.removeLast();
            if (!stack.isEmpty())
                add(stack.last().measure, done);
        }
        return m_measures.value(name).length;
    }

    QHash<QString, QString> m_values;
    QHash<QString, Measure> m_measures;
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
