// SPDX-License-Identifier: GPL-3.0-or-later
// Menu keys while a screen reader holds key events back. A stand-in of the
// accessibility bridge holds the key events the window system delivers and
// sends them again a moment later, to the object they were meant for, as the
// bridge does while a screen reader listens to the keyboard. With Alt+F the
// bridge only ever gets the Alt: the F is taken by the menu bar's shortcut
// before any key press is delivered, so the menu opens at once and the held
// Alt arrives after it, in the open menu, which closes on Alt.
#include "ui/menu_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace tolvanir;

namespace {

class HoldingBridge : public QObject {
public:
    explicit HoldingBridge(bool altOnly = false) : m_altOnly(altOnly) {}

    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!event->spontaneous() || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_altOnly && key->key() != Qt::Key_Alt)
            return false;
        ++held;
        // The window system delivers key events to the window, which hands
        // them to its focus widget or to an open menu; so does the bridge.
        auto* widget = qobject_cast<QWidget*>(target);
        QPointer<QObject> receiver(widget ? static_cast<QObject*>(widget->window()->windowHandle()) : target);
        auto* copy = new QKeyEvent(key->type(), key->key(), key->modifiers(), key->text());
        QTimer::singleShot(100, this, [receiver, copy] {
            if (receiver)
                QCoreApplication::postEvent(receiver, copy);
            else
                delete copy;
        });
        return true;
    }
    int held = 0;

private:
    bool m_altOnly;
};

struct Window {
    Window()
    {
        QMenu* focus = window.menuBar()->addMenu("ﾌｫｰｶｽ(&F)");
        focus->addAction("中国国際放送(&C)");
        cuba = focus->addAction("ｷｭｰﾊﾞ放送(&K)");
        QObject::connect(cuba, &QAction::triggered, [this] { ++chosen; });
        edit = new QLineEdit(&window);
        window.setCentralWidget(edit);
        window.show();
        QApplication::setActiveWindow(&window);
        edit->setFocus();
    }
    QMainWindow window;
    QLineEdit* edit;
    QAction* cuba;
    int chosen = 0;
};

}  // namespace

class TestMenuKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuKeys_data();
    void menuKeys();
    void mnemonicsWorkWhileKeysAreHeld();
    void otherKeysStillPassTheBridge();
};

void TestMenuKeys::menuKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("menuOpen");
    QTest::addColumn<bool>("menuKey");
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << false << true;
    QTest::newRow("Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier) << false << true;
    QTest::newRow("Alt+Shift+F") << int(Qt::Key_F) << int(Qt::AltModifier | Qt::ShiftModifier) << false << true;
    QTest::newRow("Ctrl+Alt+F") << int(Qt::Key_F) << int(Qt::AltModifier | Qt::ControlModifier) << false << false;
    QTest::newRow("letter") << int(Qt::Key_K) << 0 << false << false;
    QTest::newRow("letter in an open menu") << int(Qt::Key_K) << 0 << true << true;
    QTest::newRow("Escape in an open menu") << int(Qt::Key_Escape) << 0 << true << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << false << false;
}

void TestMenuKeys::menuKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, menuOpen);
    QFETCH(bool, menuKey);
    QCOMPARE(isMenuKey(key, Qt::KeyboardModifiers(modifiers), menuOpen), menuKey);
}

void TestMenuKeys::mnemonicsWorkWhileKeysAreHeld()
{
    HoldingBridge bridge(true);
    qApp->installEventFilter(&bridge);
    Window w;
    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(&w.window, Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QTest::qWait(250);  // what the bridge held comes back meanwhile
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_K);
        QTRY_COMPARE(w.chosen, round + 1);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    qApp->removeEventFilter(&bridge);
}

void TestMenuKeys::otherKeysStillPassTheBridge()
{
    HoldingBridge bridge;
    qApp->installEventFilter(&bridge);
    Window w;
    QTest::keyClick(w.edit, Qt::Key_A);
    QVERIFY(bridge.held >= 1);
    QCOMPARE(w.edit->text(), QString());  // held
    QTRY_COMPARE(w.edit->text(), QString("a"));  // and sent again
    qApp->removeEventFilter(&bridge);
}

int main(int argc, char* argv[])
{
    MenuKeysApplication app(argc, argv);
    TestMenuKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menu_keys.moc"
