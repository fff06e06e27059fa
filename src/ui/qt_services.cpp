// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_services.h"

#include "core/program_info.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace tolvanir {
namespace {

// Dialogs are parented to an open modal dialog first, so a box raised from inside that dialog
// stacks above it, and otherwise to the active window; with neither, the result is null and the
// box opens as a top-level window.
QWidget* ownerWindow()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w)
        w = QApplication::activeWindow();
    return w;
}

QUrl urlOf(const QString& target)
{
    if (target.contains(QLatin1String("://")))
        return QUrl(target, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

}  // namespace

void WidgetDialogs::message(const QString& text)
{
    // The program title serves both as caption and as accessible name, and the text is repeated as
    // accessible description so a screen reader announces the message with the box.
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, ownerWindow());
    box.setAccessibleName(programTitle());
    box.setAccessibleDescription(text);
    box.exec();
}

bool WidgetDialogs::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Yes | QMessageBox::No, ownerWindow());
    // Yes is the default button, so Enter answers yes; any other way of closing the box returns
    // false.
    box.setDefaultButton(QMessageBox::Yes);
    box.setAccessibleName(programTitle());
    box.setAccessibleDescription(text);
    return box.exec() == QMessageBox::Yes;
}

QString WidgetDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(ownerWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancelling returns an empty QString rather than whatever was typed.
    return ok ? text : QString();
}

int WidgetDialogs::choose(const QString& prompt, const QString& title, const QStringList& items, int current)
{
    bool ok = false;
    const QString item = QInputDialog::getItem(ownerWindow(), title, prompt, items, current, false, &ok);
    // The list is not editable, so the text returned is one of items; indexOf gives the first
    // match, so with two equal captions the first one's index comes back. Cancelling gives -1.
    return ok ? int(items.indexOf(item)) : -1;
}

void SystemClipboard::setText(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->clear();
    clipboard->setText(text);
}

WidgetFeedback::~WidgetFeedback()
{
    // A feedback object destroyed while busy restores the cursor, so the wait cursor does not
    // outlive it.
    setBusyPointer(false);
}

void WidgetFeedback::beep()
{
    QApplication::beep();
}

void WidgetFeedback::setBusyPointer(bool busy)
{
    // Qt keeps override cursors on a stack and each set needs its own restore; remembering m_busy
    // makes repeated calls with the same value do nothing, so this object never pushes more than
    // one entry. Without a QGuiApplication nothing is touched.
    if (busy == m_busy || !qGuiApp)
        return;
    m_busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void DesktopOpener::open(const QString& target)
{
    QDesktopServices::openUrl(urlOf(target));
}

void ApplicationControl::endProgram()
{
    // Asks the event loop to end with code 0; control comes back here first, and the program ends
    // only when the loop returns.
    QCoreApplication::exit(0);
}

}  // namespace tolvanir
