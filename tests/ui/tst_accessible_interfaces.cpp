// SPDX-License-Identifier: GPL-3.0-or-later
// The program's accessible interfaces, read as a screen reader reads them:
// every line edit's text whole in one attribute run (Orca split it by the
// runs and lost its last character), Qt's dialogs' line edits included;
// checkable menu items told as check boxes with their state, the menus'
// children and parents as Qt's own.
#include "ui/accessible_interfaces.h"
#include "ui/accessible_line_edit.h"
#include "ui/accessible_menus.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace tolvanir;

namespace {

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What Orca asks of a field: the whole text, then its attribute runs from
// the start to the end, stepping over a run of no length one character at
// a time. Returns the text put together from the runs, and their count.
std::pair<QString, int> readByRuns(QAccessibleTextInterface* text)
{
    const int count = text->characterCount();
    QString read;
    int runs = 0;
    for (int offset = 0; offset < count;) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        ++runs;
        read += text->text(std::max(start, offset), end);
        offset = std::max(end, offset + 1);
    }
    return {read, runs};
}

}  // namespace

class TestAccessibleInterfaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fieldReadWhole_data();
    void fieldReadWhole();
    void placesCountCharacters();
    void fieldFollowsTypingPastingAndTheProgram();
    void fieldKeepsQtsOwnWays();
    void dialogsFieldsAreTheProgramsToo();
    void menuItems_data();
    void menuItems();
    void menuFamily();
};

void TestAccessibleInterfaces::initTestCase()
{
    installAccessibleInterfaces();
    installAccessibleInterfaces();  // once is enough; twice does no harm
}

void TestAccessibleInterfaces::fieldReadWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("an address") << QStringLiteral("https://example.org/abc");
    QTest::newRow("Japanese") << QStringLiteral("エスペラント放送　ﾎﾟｯﾄﾞｷｬｽﾄ");
    QTest::newRow("Esperanto") << QStringLiteral("Ĉu vi aŭdis la elsendon ĵaŭde?");
    QTest::newRow("right to left") << QStringLiteral("שלום עולם مرحبا بالعالم");
    QTest::newRow("combining marks") << QStringLiteral("Cu\u0302 e\u0301 a\u0306\u0301");
    QTest::newRow("emoji") << QStringLiteral("📻 Radio 👍🏽 👨‍👩‍👧");
    QTest::newRow("one character") << QStringLiteral("x");
    QTest::newRow("empty") << QString();
    QTest::newRow("100,000 characters") << QStringLiteral("https://example.org/").repeated(5000);
}

// The field's text comes back whole, in one run, whatever it holds; the
// line it is on is the whole text too.
void TestAccessibleInterfaces::fieldReadWhole()
{
    QFETCH(QString, text);
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.setText(text);
    edit.show();
    QAccessibleInterface* accessible = accessibleOf(&edit);
    QVERIFY(dynamic_cast<AccessibleLineEdit*>(accessible));
    QAccessibleTextInterface* textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    QCOMPARE(textInterface->characterCount(), int(text.toUcs4().size()));
    QElapsedTimer clock;
    clock.start();
    const auto [read, runs] = readByRuns(textInterface);
    QCOMPARE(read, text);
    QCOMPARE(runs, text.isEmpty() ? 0 : 1);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    int start = -1;
    int end = -1;
    const int count = textInterface->characterCount();
    for (int offset : {0, count / 2, count}) {
        const QString line = textInterface->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(line, text);
    }
    // A screen reader asks where every character stands, one after the
    // other: each is one look at a layout made once, not a measure of the
    // whole text again.
    QRect previous;
    for (int offset = 0; offset < count; ++offset) {
        const QRect place = textInterface->characterRect(offset);
        if (QTest::currentDataTag() == QByteArrayLiteral("an address") && offset > 0)
            QVERIFY2(place.left() >= previous.left(), qPrintable(QString::number(offset)));
        previous = place;
    }
    QVERIFY2(clock.elapsed() < 20000, "reading the field hung");
}

// Places are counted in characters, as screen readers count them, an emoji
// one character and not two units: a reader that asks for as many
// characters as it counted gets the whole text.
void TestAccessibleInterfaces::placesCountCharacters()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("a📻b👨‍👩‍👧c"));  // 9 characters, 13 units
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAccessibleTextInterface* text = accessibleOf(&edit)->textInterface();
    QCOMPARE(text->characterCount(), 9);
    QCOMPARE(text->cursorPosition(), 9);
    QCOMPARE(text->text(0, 9), edit.text());
    QCOMPARE(text->text(1, 2), QStringLiteral("📻"));
    QCOMPARE(text->text(7, 9), QStringLiteral("👧c"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end), QStringLiteral("📻"));
    QCOMPARE(std::pair(start, end), std::pair(1, 2));
    QCOMPARE(text->textAtOffset(4, QAccessible::CharBoundary, &start, &end), QStringLiteral("👨‍👩‍👧"));
    QCOMPARE(std::pair(start, end), std::pair(3, 8));
    QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), edit.text());
    QCOMPARE(std::pair(start, end), std::pair(0, 9));
    QCOMPARE(text->textAtOffset(10, QAccessible::CharBoundary, &start, &end), QString());
    text->setCursorPosition(2);
    QCOMPARE(edit.cursorPosition(), 3);
    QCOMPARE(text->cursorPosition(), 2);
    text->setSelection(0, 1, 3);
    QCOMPARE(edit.selectedText(), QStringLiteral("📻b"));
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QVERIFY(!text->characterRect(8).isEmpty());
    QCOMPARE(text->characterRect(9), QRect());
    accessibleOf(&edit)->editableTextInterface()->replaceText(3, 8, QStringLiteral("x"));
    QCOMPARE(edit.text(), QStringLiteral("a📻bxc"));
    QCOMPARE(text->characterCount(), 5);
}

// Typed, pasted or set by the program, the text is read whole each time.
void TestAccessibleInterfaces::fieldFollowsTypingPastingAndTheProgram()
{
    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAccessibleTextInterface* text = accessibleOf(&edit)->textInterface();
    QTest::keyClicks(&edit, QStringLiteral("https://example.org/abc"));
    QCOMPARE(readByRuns(text).first, QStringLiteral("https://example.org/abc"));
    QCOMPARE(text->cursorPosition(), 23);
    QApplication::clipboard()->setText(QStringLiteral("/def"));
    edit.paste();
    QCOMPARE(readByRuns(text).first, QStringLiteral("https://example.org/abc/def"));
    edit.setText(QStringLiteral("https://eo.example.net/x.mp3"));
    QCOMPARE(readByRuns(text).first, QStringLiteral("https://eo.example.net/x.mp3"));
    edit.selectAll();
    int start = -1;
    int end = -1;
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 28));
}

// Everything but the runs as Qt's own: hidden texts stay hidden, the state
// tells what can be done, the editing calls go through the validator, a
// character's place is inside the field.
void TestAccessibleInterfaces::fieldKeepsQtsOwnWays()
{
    QLineEdit edit;
    edit.setText(QStringLiteral("sekreto"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QAccessibleInterface* accessible = accessibleOf(&edit);
    QAccessibleTextInterface* text = accessible->textInterface();
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable && !accessible->state().readOnly);
    const QRect field(edit.mapToGlobal(QPoint(0, 0)), edit.size());
    QVERIFY2(field.intersects(text->characterRect(0)), "the first character lies outside the field");
    QCOMPARE(text->characterRect(7), QRect());

    edit.setEchoMode(QLineEdit::Password);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("*******"));
    QCOMPARE(text->text(0, 7), QString());
    QVERIFY(accessible->state().passwordEdit);

    edit.setEchoMode(QLineEdit::Normal);
    edit.setReadOnly(true);
    QVERIFY(accessible->state().readOnly);
    edit.setReadOnly(false);
    accessible->editableTextInterface()->replaceText(0, 7, QStringLiteral("Tolvanir"));
    QCOMPARE(edit.text(), QStringLiteral("Tolvanir"));
    edit.setValidator(new QIntValidator(0, 99, &edit));
    accessible->setText(QAccessible::Value, QStringLiteral("abc"));
    QCOMPARE(edit.text(), QStringLiteral("Tolvanir"));
    accessible->setText(QAccessible::Value, QStringLiteral("42"));
    QCOMPARE(edit.text(), QStringLiteral("42"));

    // A spin box reads its editor as its own value, as Qt made it.
    QSpinBox spin;
    QVERIFY(!dynamic_cast<AccessibleLineEdit*>(accessibleOf(spin.findChild<QLineEdit*>())));
}

// The input dialog (an address, search words, a folder's name, hours) and
// the file dialog type into line edits made by Qt: they are read whole too.
void TestAccessibleInterfaces::dialogsFieldsAreTheProgramsToo()
{
    QInputDialog input;
    input.setTextValue(QStringLiteral("https://example.org/feed.xml"));
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    auto* inputField = input.findChild<QLineEdit*>();
    QVERIFY(inputField);
    QVERIFY(dynamic_cast<AccessibleLineEdit*>(accessibleOf(inputField)));
    QCOMPARE(readByRuns(accessibleOf(inputField)->textInterface()).first, QStringLiteral("https://example.org/feed.xml"));

    QFileDialog files(nullptr, QString(), QDir::tempPath());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.selectFile(QStringLiteral("tolvanir-abonoj.opml"));
    files.show();
    QVERIFY(QTest::qWaitForWindowExposed(&files));
    auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QVERIFY(dynamic_cast<AccessibleLineEdit*>(accessibleOf(name)));
    QCOMPARE(readByRuns(accessibleOf(name)->textInterface()).first, QStringLiteral("tolvanir-abonoj.opml"));
}

void TestAccessibleInterfaces::menuItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("a station left out") << "ｷｭｰﾊﾞ放送(&K)" << true << false << false << int(QAccessible::CheckBox)
                                       << "ｷｭｰﾊﾞ放送(K)";
    QTest::newRow("a station read") << "Radio &Aktiva" << true << true << false << int(QAccessible::CheckBox)
                                   << "Radio Aktiva";
    QTest::newRow("a language not on") << "E&nglish" << true << false << true << int(QAccessible::CheckBox)
                                      << "English";
    QTest::newRow("the language on") << "&Esperanto" << true << true << true << int(QAccessible::CheckBox)
                                    << "Esperanto";
    QTest::newRow("a command") << "内容(&I)\tI" << false << false << false << int(QAccessible::MenuItem)
                              << "内容(I)\tI";
    QTest::newRow("an ampersand itself") << "R&&D &Radio" << false << false << false << int(QAccessible::MenuItem)
                                        << "R&D Radio";
}

// A checkable item is a check box with its state, checked or not, so that
// a screen reader says "not checked" as well as "checked"; the others are
// as Qt tells them.
void TestAccessibleInterfaces::menuItems()
{
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(bool, inGroup);
    QFETCH(int, role);
    QFETCH(QString, name);
    QMenu menu;
    menu.addAction(QStringLiteral("before"));
    QAction* action = menu.addAction(caption);
    action->setCheckable(checkable);
    if (inGroup)
        (new QActionGroup(&menu))->addAction(action);
    action->setChecked(checked);
    QAccessibleInterface* item = accessibleOf(&menu)->child(1);
    QVERIFY(item);
    QCOMPARE(item->object(), action);
    QCOMPARE(int(item->role()), role);
    QCOMPARE(item->text(QAccessible::Name), name);
    QCOMPARE(item->state().checkable, checkable);
    QCOMPARE(item->state().checked, checked);
    QCOMPARE(accessibleOf(&menu)->indexOfChild(item), 1);
    QCOMPARE(item->parent()->object(), &menu);
    if (checkable) {
        action->toggle();
        QCOMPARE(item->state().checked, !checked);
    }
    action->setEnabled(false);
    QVERIFY(item->state().disabled);
    QVERIFY(item->actionInterface());
    QCOMPARE(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

// Bar, menu, item, submenu: each one's children and parent as Qt has them,
// the focused item told, separators as separators, an item whose action
// goes away gone from its menu.
void TestAccessibleInterfaces::menuFamily()
{
    QMainWindow window;
    QMenu* settings = window.menuBar()->addMenu(QStringLiteral("設定(&S)"));
    QAction* continuous = settings->addAction(QStringLiteral("続けて再生(&T)"));
    continuous->setCheckable(true);
    settings->addSeparator();
    QMenu* stations = settings->addMenu(QStringLiteral("放送局の選択(&E)"));
    QAction* station = stations->addAction(QStringLiteral("Pola Retradio(&P)"));
    station->setCheckable(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* bar = accessibleOf(window.menuBar());
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QCOMPARE(bar->childCount(), 1);
    QAccessibleInterface* settingsItem = bar->child(0);
    QCOMPARE(settingsItem->role(), QAccessible::MenuItem);
    QCOMPARE(settingsItem->text(QAccessible::Name), QStringLiteral("設定(S)"));
    QCOMPARE(settingsItem->text(QAccessible::Accelerator), QStringLiteral("Alt+S"));
    QCOMPARE(settingsItem->childCount(), 1);
    QAccessibleInterface* settingsMenu = settingsItem->child(0);
    QCOMPARE(settingsMenu->object(), settings);
    QCOMPARE(settingsMenu->role(), QAccessible::PopupMenu);
    QCOMPARE(settingsItem->indexOfChild(settingsMenu), 0);
    QCOMPARE(settingsMenu->parent(), settingsItem);
    QCOMPARE(settingsItem->parent(), bar);
    QCOMPARE(bar->indexOfChild(settingsItem), 0);

    QCOMPARE(settingsMenu->childCount(), 3);
    QCOMPARE(settingsMenu->child(0)->role(), QAccessible::CheckBox);
    QCOMPARE(settingsMenu->child(1)->role(), QAccessible::Separator);
    QAccessibleInterface* stationsItem = settingsMenu->child(2);
    QCOMPARE(stationsItem->role(), QAccessible::MenuItem);
    QCOMPARE(stationsItem->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    QAccessibleInterface* stationsMenu = stationsItem->child(0);
    QCOMPARE(stationsMenu->parent(), stationsItem);
    QCOMPARE(settingsMenu->indexOfChild(settingsMenu->child(0)), 0);
    QCOMPARE(stationsMenu->child(0)->role(), QAccessible::CheckBox);
    QVERIFY(!stationsMenu->child(5));

    // The item the keys are on is the focused one.
    settings->popup(window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    settings->setActiveAction(continuous);
    QVERIFY(settingsMenu->child(0)->state().focused);
    QVERIFY(!stationsItem->state().focused);
    QVERIFY(settingsMenu->child(0)->rect().intersects(QRect(settings->mapToGlobal(QPoint(0, 0)), settings->size())));
    settings->hide();

    // An item whose action is gone is no child any more.
    delete station;
    QCOMPARE(stationsMenu->childCount(), 0);
}

QTEST_MAIN(TestAccessibleInterfaces)
#include "tst_accessible_interfaces.moc"
