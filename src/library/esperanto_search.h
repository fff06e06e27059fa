// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct sqlite3;

namespace tolvanir {

// The name of the FTS5 tokenizer the episodes' search index is made with.
constexpr const char* kEsperantoTokenizer = "esperanto";

// Registers the "esperanto" tokenizer with a connection; it must be there
// before the search index is read or written. SQLite's unicode61 tokenizer
// does the work (words split at what is no letter or digit, letter case
// folded, marks removed: ĉ is c, ŭ is u); this one adds the x-system in
// which Esperanto is typed without its letters ("cx", "gx", "hx", "jx",
// "sx" and "ux" inside a word count as c, g, h, j, s and u), and leaves
// out the plural and accusative endings of nouns and adjectives (-j, -n,
// -jn after -o or -a). So "ĉerizo", "cxerizo", "cerizo" and "ĉerizojn"
// are one word to the index and to a query alike. FTS5 offers no such
// folding of its own; the wrapper is a few lines over the tokenizer it
// has. False when FTS5 is missing.
bool registerEsperantoTokenizer(sqlite3* db);

// The FTS5 query for words as a user types them: each word (a run of
// letters and digits) quoted, all of them required. The user's quotes,
// operators and brackets are never FTS5 syntax. Empty when the text holds
// no word; at most 16 words of at most 64 characters are taken.
QString searchQueryOf(const QString& typed);

}  // namespace tolvanir
