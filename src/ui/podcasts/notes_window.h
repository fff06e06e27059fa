// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/live_text.h"
#include "ui/translated_texts.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;

namespace tolvanir {

struct AppContext;

// An episode's notes in a read-only text that a screen reader reads line
// by line with the arrow keys (the caret moves, nothing can be changed):
// the title, the date and duration, the notes, the chapters, the links.
// Esc closes it; F1 tells where the focus is. Shown without a nested event
// loop; `closed` runs when it is closed, so that the focus can go back. A
// change of language makes the page again (its headings, dates), the caret
// staying on its line.
class NotesWindow : public QDialog {
    Q_OBJECT
public:
    NotesWindow(AppContext& context, QWidget* parent);

    void showNotes(const QString& title, const LiveText& page, std::function<void()> closed);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void reportFocus();
    void showPage();

    AppContext& m_context;
    TranslatedTexts m_texts{staticMetaObject.className()};
    QPlainTextEdit* m_text;
    QString m_title;
    LiveText m_page;
    std::function<void()> m_closed;
};

}  // namespace tolvanir
