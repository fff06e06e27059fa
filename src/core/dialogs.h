// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tolvanir {

// Modal boxes; the caption of each is the program's title.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with the text and an OK button; returns when it is closed.
    virtual void message(const QString& text) = 0;
    // A box with Yes and No buttons; true when Yes was pressed.
    virtual bool askYesNo(const QString& text) = 0;
    // A prompt with a caption and a default text; the text entered, or empty
    // text when cancelled.
    virtual QString input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A list to choose one line from, `current` chosen at first; the index
    // of the line chosen, or -1 when cancelled.
    virtual int choose(const QString& prompt, const QString& title, const QStringList& items, int current) = 0;
};

}  // namespace tolvanir
