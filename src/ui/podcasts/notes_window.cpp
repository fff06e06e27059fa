// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/notes_window.h"

#include "core/announce.h"
#include "core/app_context.h"
#include "core/program_info.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tolvanir {

NotesWindow::NotesWindow(AppContext& context, QWidget* parent) : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("notesWindow"));
    m_texts.windowTitle(this, QT_TR_NOOP("tolvanir　内容"));
    // The dialog is modal only to its parent window. Because it is shown with open(), no nested
    // event loop runs.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("notesText"));
    m_texts.accessibleName(m_text, QT_TR_NOOP("内容"));
    // showPage is handed to m_texts, the same object whose retranslate() runs on a change of
    // language.
    m_texts.call([this] { showPage(); });
    m_text->setReadOnly(true);
    // Read-only, yet with a caret: the arrow keys move it line by line and
    // a screen reader reads the line it comes to.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab leaves the text instead of inserting a tab character.
    m_text->setTabChangesFocus(true);
    layout->addWidget(m_text);
    resize(640, 480);

    auto* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("notesF1"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &NotesWindow::reportFocus);
    // `finished` is emitted however the dialog closes. The callback is moved out with
    // std::exchange before it runs, so it runs at most once per showNotes, and a callback that
    // calls showNotes again keeps its new callback.
    connect(this, &QDialog::finished, this, [this] {
        if (auto closed = std::exchange(m_closed, {}))
            closed();
    });
}

void NotesWindow::showNotes(const QString& title, const LiveText& page, std::function<void()> closed)
{
    m_title = title;
    // The LiveText is kept so that showPage can make the page again in another language.
    m_page = page;
    m_closed = std::move(closed);
    m_text->setPlainText(m_page.text());
    m_text->moveCursor(QTextCursor::Start);
    // open() returns at once, so the focus is set after the dialog is shown.
    open();
    m_text->setFocus(Qt::OtherFocusReason);
}

QString NotesWindow::text() const
{
    return m_text->toPlainText();
}

void NotesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.retranslate();
    QDialog::changeEvent(event);
}

// The page in the language on, the caret on the line it was on.
void NotesWindow::showPage()
{
    const QString page = m_page.text();
    // An unchanged page is left alone, so the caret keeps its exact place.
    if (page == m_text->toPlainText())
        return;
    const int line = m_text->textCursor().blockNumber();
    m_text->setPlainText(page);
    const QTextBlock block = m_text->document()->findBlockByNumber(line);
    // The cursor is placed at the start of the chosen line.
    QTextCursor cursor(block.isValid() ? block : m_text->document()->lastBlock());
    m_text->setTextCursor(cursor);
}

void NotesWindow::reportFocus()
{
    // The place and the episode title are on separate lines, joined by cr.
    announce(m_context, tr("フォーカスはエピソードの内容") + cr + m_title);
}

}  // namespace tolvanir
