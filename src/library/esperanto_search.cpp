// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/esperanto_search.h"

#include <QStringList>

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace tolvanir {
namespace {

// The first two limit searchQueryOf; the last is the longest token foldToken folds.
constexpr int kMostWords = 16;
constexpr qsizetype kLongestWord = 64;
constexpr int kLongestToken = 1024;

// The tokenizer an "esperanto" tokenizer wraps: unicode61 with marks removed.
struct EsperantoTokenizer {
    // unicode61's callbacks and its instance, made with the folding arguments; deleteTokenizer
    // frees both.
    fts5_tokenizer parent{};
    Fts5Tokenizer* parentInstance = nullptr;
};

// Handed to unicode61 in place of FTS5's context, so each token passes through foldToken; the
// buffer is reused from token to token.
struct TokenContext {
    void* outerContext;
    int (*outerToken)(void*, int, const char*, int, int, int);
    std::string buffer;
};

bool isXSystemLetter(char c)
{
    return c == 'c' || c == 'g' || c == 'h' || c == 'j' || c == 's' || c == 'u';
}

// The plural and accusative endings of nouns and adjectives, -j, -n and
// -jn after -o or -a, are left out: "cerbon", "cerboj" and "cerbo" are one
// word; the root needs at least two letters.
void foldEnding(std::string& word)
{
    std::size_t size = word.size();
    if (size >= 2 && word[size - 1] == 'n')
        --size;
    if (size >= 2 && word[size - 1] == 'j')
        --size;
    // The ending goes only when something was cut and an o or a remains after a root of at least
    // two letters: "cerbojn" becomes "cerbo", while "kaj" stays, since only two letters remain
    // after its j.
    if (size < word.size() && size >= 3 && (word[size - 1] == 'o' || word[size - 1] == 'a'))
        word.resize(size);
}

// The token with its x-system pairs and its endings folded; unicode61 has
// folded the case and the marks.
int foldToken(void* context, int flags, const char* token, int size, int start, int end)
{
    auto* c = static_cast<TokenContext*>(context);
    // Tokens this long are passed on unfolded.
    if (size > kLongestToken)
        return c->outerToken(c->outerContext, flags, token, size, start, end);
    c->buffer.clear();
    for (int i = 0; i < size; ++i) {
        // An 'x' is dropped only after an x-system letter that was itself kept, so "cxerizo"
        // becomes "cerizo" and "cxx" becomes "cx".
        if (token[i] == 'x' && !c->buffer.empty() && isXSystemLetter(c->buffer.back()) && i > 0
            && token[i - 1] == c->buffer.back())
            continue;
        c->buffer.push_back(token[i]);
    }
    foldEnding(c->buffer);
    // start and end keep the original offsets, so positions still refer to the text as stored.
    return c->outerToken(c->outerContext, flags, c->buffer.data(), int(c->buffer.size()), start, end);
}

fts5_api* fts5Of(sqlite3* db)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    // FTS5 hands out its api pointer through "SELECT fts5(?1)" with a pointer bound as
    // "fts5_api_ptr"; without FTS5 the prepare fails and null is returned.
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, static_cast<void*>(&api), "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

int createTokenizer(void* context, const char** arguments, int count, Fts5Tokenizer** out)
{
    auto* api = static_cast<fts5_api*>(context);
    auto* tokenizer = new EsperantoTokenizer;
    void* parentContext = nullptr;
    // unicode61's callbacks are copied into the wrapper, which then acts as its parent.
    int result = api->xFindTokenizer(api, "unicode61", &parentContext, &tokenizer->parent);
    if (result == SQLITE_OK) {
        // The table's own arguments come after the ones that make the folding.
        std::vector<const char*> all{"remove_diacritics", "2"};
        all.insert(all.end(), arguments, arguments + count);
        result = tokenizer->parent.xCreate(parentContext, all.data(), int(all.size()), &tokenizer->parentInstance);
    }
    if (result != SQLITE_OK) {
        // FTS5 gets no instance on failure, so the wrapper is freed here.
        delete tokenizer;
        return result;
    }
    *out = reinterpret_cast<Fts5Tokenizer*>(tokenizer);
    return SQLITE_OK;
}

void deleteTokenizer(Fts5Tokenizer* instance)
{
    auto* tokenizer = reinterpret_cast<EsperantoTokenizer*>(instance);
    // The parent's instance goes first, then the wrapper holding its callbacks.
    tokenizer->parent.xDelete(tokenizer->parentInstance);
    delete tokenizer;
}

int tokenize(Fts5Tokenizer* instance, void* context, int flags, const char* text, int size,
             int (*token)(void*, int, const char*, int, int, int))
{
    auto* tokenizer = reinterpret_cast<EsperantoTokenizer*>(instance);
    // The folding context lives on the stack, which is enough because unicode61 calls foldToken
    // only during this call.
    TokenContext folding{context, token, {}};
    return tokenizer->parent.xTokenize(tokenizer->parentInstance, &folding, flags, text, size, foldToken);
}

}  // namespace

bool registerEsperantoTokenizer(sqlite3* db)
{
    fts5_api* api = fts5Of(db);
    if (!api || api->iVersion < 2)
        return false;
    fts5_tokenizer tokenizer{createTokenizer, deleteTokenizer, tokenize};
    // The api itself is the context handed back to createTokenizer, which uses it to find
    // unicode61.
    return api->xCreateTokenizer(api, kEsperantoTokenizer, api, &tokenizer, nullptr) == SQLITE_OK;
}

QString searchQueryOf(const QString& typed)
{
    QStringList words;
    qsizetype i = 0;
    // Only the first 4096 characters are looked at.
    const qsizetype size = std::min<qsizetype>(typed.size(), 4096);
    while (i < size && words.size() < kMostWords) {
        // Quotes, operators and brackets are skipped like spaces; a mark cannot begin a word.
        while (i < size && !typed[i].isLetterOrNumber())
            ++i;
        const qsizetype start = i;
        while (i < size && (typed[i].isLetterOrNumber() || typed[i].isMark()))
            ++i;
        // A quoted word holds only letters, digits and marks, so no quote can close it early; for
        // example `foo-bar "x"` gives "foo" AND "bar" AND "x".
        if (i > start)
            words.append(QLatin1Char('"') + typed.mid(start, std::min(i - start, kLongestWord)) + QLatin1Char('"'));
    }
    // No words join to an empty string.
    return words.join(QStringLiteral(" AND "));
}

}  // namespace tolvanir
