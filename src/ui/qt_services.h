// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/desktop_services.h"
#include "core/dialogs.h"

namespace tolvanir {

// Message and input boxes over QMessageBox and QInputDialog, owned by the
// active window.
class WidgetDialogs : public Dialogs {
public:
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    int choose(const QString& prompt, const QString& title, const QStringList& items, int current) override;
};

class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

class WidgetFeedback : public UserFeedback {
public:
    ~WidgetFeedback() override;
    void beep() override;
    void setBusyPointer(bool busy) override;

private:
    bool m_busy = false;
};

// QDesktopServices: xdg-open on Linux, the shell on Windows.
class DesktopOpener : public Opener {
public:
    void open(const QString& target) override;
};

class ApplicationControl : public ProgramControl {
public:
    void endProgram() override;
};

}  // namespace tolvanir
