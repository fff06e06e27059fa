// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace tolvanir {

// One start or end tag of an HTML text: its name in lower case and its
// attributes (names in lower case, values with their references replaced).
struct HtmlTag {
    QString name;
    bool closing = false;
    QList<std::pair<QString, QString>> attributes;

    // The first attribute of that name; empty when there is none.
    QString attribute(const QString& name) const;
};

// Walks the tags of an HTML text by index, skipping comments, scripts'
// and styles' contents and anything that is not a tag. Forgiving as
// browsers are: unquoted values, missing values, a tag cut off at the end.
class HtmlTagScanner {
public:
    // Decides from a tag's name (as written) and its whole text whether the
    // tag is wanted, before any of its attributes is read. It is asked first
    // with the name alone (a null tag text): a tag it refuses then is passed
    // over without looking at its attributes.
    using Filter = bool (*)(QStringView name, QStringView tagText);

    // With a filter, only the tags it wants are given. With first letters,
    // a tag whose name starts with none of them is passed over at once.
    explicit HtmlTagScanner(QStringView html, Filter filter = nullptr, QStringView firstLetters = {})
        : m_html(html), m_filter(filter), m_firstLetters(firstLetters)
    {
    }

    // The next tag; false at the end of the text.
    bool next(HtmlTag& tag);

private:
    bool startsWanted(QChar first) const;
    bool isWanted(QStringView name, bool closing, qsizetype open);
    void skipRawText(QStringView name);
    void readAttributes(HtmlTag& tag);
    void skipAttributes();
    void skipPast(QStringView marker);

    QStringView m_html;
    Filter m_filter;
    QStringView m_firstLetters;
    qsizetype m_pos = 0;
};

// Whether a name as written is the given lower-case ASCII name, in any case.
bool isTagName(QStringView name, QLatin1String lower);

}  // namespace tolvanir
