// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tolvanir {

class Dialogs;

// Message boxes that work reports while it goes on (a page that failed
// during a list building run): shown from the event loop, never from inside
// the handler that reported them, one box at a time, in order.
class Notices : public QObject {
    Q_OBJECT
public:
    explicit Notices(Dialogs* dialogs, QObject* parent = nullptr);

    void show(const QString& text);
    // Runs `then` once every box shown so far has been closed; at once when
    // none is waiting or open.
    void afterShown(std::function<void()> then);

private:
    void schedule();
    void showWaiting();

    Dialogs* m_dialogs;
    QStringList m_waiting;
    std::vector<std::function<void()>> m_after;
    bool m_scheduled = false;
    bool m_showing = false;
};

}  // namespace tolvanir
