// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own file dialog, as the podcasts window opens it to read and to write
// OPML files, with the Esperanto catalogues on: its labels, buttons, tips,
// the names and descriptions a screen reader reads, the views' headers and
// the kinds of entries, its menus and its questions come from the program's
// catalogue, and no English text of Qt's that the catalogue translates is
// left anywhere in it.
#include "core/language.h"
#include "core/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

using namespace tolvanir;

namespace {

// The ui floor's Esperanto catalogue, which carries Qt's texts.
const QString kCatalogue = QDir::cleanPath(QStringLiteral(TOLVANIR_FIXTURES "/../../../translations/ui_eo.ts"));

// The folder the dialog shows holds a folder and two files: the dialog is
// to save over the one, and to open the other, removed just before.
const QString kFolder = QStringLiteral("subujo");
const QString kExisting = QStringLiteral("elsendoj.opml");
const QString kGone = QStringLiteral("forigota.opml");

// A caption without its access-key marks, as a screen reader reads it.
QString plain(QString caption)
{
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    return caption.remove(mark);
}

// "kind<TAB>text" for each text of a widget that a user sees or a screen
// reader reads: a window's title, a tip, the accessible name and
// description, a button's or a label's text, a combo box's items, a
// header's sections, an item view's cells.
void addWidgetTexts(QWidget* widget, QStringList& out)
{
    auto add = [&out](const char* kind, const QString& text) {
        if (!text.isEmpty())
            out.append(QLatin1String(kind) + QLatin1Char('\t') + text);
    };
    if (widget->isWindow())
        add("title", widget->windowTitle());
    add("tip", widget->toolTip());
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
        add("name", accessible->text(QAccessible::Name));
        add("description", accessible->text(QAccessible::Description));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        add("text", button->text());
    if (auto* label = qobject_cast<QLabel*>(widget))
        add("text", label->text());
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            add("item", combo->itemText(i));
    }
    if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        for (int section = 0; header->model() && section < header->count(); ++section)
            add("header", header->model()->headerData(section, header->orientation()).toString());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            for (int column = 0; column < view->model()->columnCount(root); ++column)
                add("cell", view->model()->index(row, column, root).data().toString());
        }
    }
}

void addWindowTexts(QWidget* window, QStringList& out)
{
    addWidgetTexts(window, out);
    for (QWidget* widget : window->findChildren<QWidget*>())
        addWidgetTexts(widget, out);
}

// Calls `found` with the window `find` gives while `act` runs or after it
// (a menu or a message box, which may run its own event loop); `found`
// closes it. False when none came.
template <typename Find, typename Act, typename Found>
bool whileOpen(Find find, Act act, Found found)
{
    bool done = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* window = find(); window && window->isVisible() && !done) {
            done = true;
            poll.stop();
            found(window);
        }
    });
    poll.start();
    act();
    return QTest::qWaitFor([&] { return done; });
}

// "menu<TAB>item" for each item of the menu a widget opens when the menu
// key asks for it at a point of the widget; the menu is closed again.
QStringList menuItems(QWidget* widget, const QPoint& position)
{
    QStringList items;
    const bool opened = whileOpen([] { return QApplication::activePopupWidget(); },
                                  [&] {
                                      QContextMenuEvent event(QContextMenuEvent::Keyboard, position,
                                                              widget->mapToGlobal(position));
                                      QCoreApplication::sendEvent(widget, &event);
                                  },
                                  [&](QWidget* popup) {
                                      for (const QAction* action : popup->actions()) {
                                          // Without the key after the tab.
                                          if (!action->isSeparator())
                                              items.append(QStringLiteral("menu\t")
                                                           + action->text().section(QLatin1Char('\t'), 0, 0));
                                      }
                                      popup->close();
                                  });
    if (!opened)
        items.append(QStringLiteral("no menu\t") + widget->objectName());
    return items;
}

// The texts of the message box the dialog shows when Enter accepts a name
// in the name field, which has the focus as while the name is typed
// (`beforeEnter` runs once the name is in it); Escape closes the box.
QStringList messageTexts(QFileDialog& dialog, const QString& name, const std::function<void()>& beforeEnter)
{
    QStringList texts;
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QApplication::setActiveWindow(&dialog);
    field->setFocus();
    if (!QTest::qWaitFor([field] { return field->hasFocus(); }))
        return {QStringLiteral("no focus\t") + name};
    field->setText(name);
    const bool shown = whileOpen([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                                 [&] {
                                     beforeEnter();
                                     QTest::keyClick(field, Qt::Key_Return);
                                 },
                                 [&](QWidget* box) {
                                     addWindowTexts(box, texts);
                                     QTest::keyClick(box, Qt::Key_Escape);
                                 });
    if (!shown)
        texts.append(QStringLiteral("no message\t") + name);
    return texts;
}

// Qt's texts in the catalogue (not the program's own contexts) whose
// Esperanto is not their English: the English, the Esperanto.
QList<std::pair<QString, QString>> translatedQtTexts()
{
    QList<std::pair<QString, QString>> texts;
    QFile file(kCatalogue);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !context.startsWith(QLatin1String("tolvanir::"))) {
            const QString esperanto = xml.readElementText();
            if (plain(esperanto) != plain(source))
                texts.append({source, esperanto});
        }
    }
    return texts;
}

}  // namespace

class TestFileDialogTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void shownInEsperanto_data();
    void shownInEsperanto();
    void noEnglishLeft();

private:
    QStringList dialogTexts(QFileDialog::AcceptMode mode);

    QTemporaryDir m_home;
    QTemporaryDir m_folder;
    Translations m_translations;
    QMap<QFileDialog::AcceptMode, QStringList> m_texts;
};

void TestFileDialogTexts::initTestCase()
{
    // The dialog keeps its places and history in Qt's settings.
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    QVERIFY(QDir(m_folder.path()).mkdir(kFolder));
    for (const QString& name : {kExisting, kGone}) {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<opml version=\"2.0\"><body/></opml>\n");
    }

    m_translations.apply(Language::Esperanto);
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        m_texts.insert(mode, dialogTexts(mode));
        QVERIFY(!QTest::currentTestFailed());
    }
}

// Everything the dialog shows, opened as QFileDialog::getOpenFileName and
// getSaveFileName open it (the open one without a filter, so as to show
// Qt's own): its widgets' texts, its menus (the view's on a folder, the
// places' on the first place, the column header's, the name field's and a
// scroll bar's) and its message on accepting a file to open that was
// removed after the dialog listed it, or one to save over. The file names
// are written %1.
QStringList TestFileDialogTexts::dialogTexts(QFileDialog::AcceptMode mode)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog(nullptr, QStringLiteral("OPML"), m_folder.path(),
                       open ? QString() : QStringLiteral("OPML (*.opml *.xml)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    [&] { QVERIFY(QTest::qWaitForWindowActive(&dialog)); }();

    // The folder is read in another thread, the kinds of its entries last.
    auto* view = dialog.findChild<QAbstractItemView*>(
        dialog.viewMode() == QFileDialog::Detail ? QStringLiteral("treeView") : QStringLiteral("listView"));
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = tree->model();
    const auto folderRow = [&]() -> QModelIndex {
        for (int row = 0; row < model->rowCount(tree->rootIndex()); ++row) {
            const QModelIndex name = model->index(row, 0, tree->rootIndex());
            if (name.data().toString() == kFolder && !name.siblingAtColumn(2).data().toString().isEmpty())
                return name;
        }
        return {};
    };
    [&] { QTRY_VERIFY(folderRow().isValid() && model->rowCount(tree->rootIndex()) == (open ? 3 : 2)); }();
    if (QTest::currentTestFailed())
        return {};

    QStringList texts;
    addWindowTexts(&dialog, texts);
    view->setCurrentIndex(folderRow());
    texts += menuItems(view, view->visualRect(folderRow()).center());
    auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    texts += menuItems(places, places->visualRect(places->model()->index(0, 0)).center());
    texts += menuItems(tree->header(), tree->header()->rect().center());
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    texts += menuItems(field, field->rect().center());
    texts += menuItems(tree->verticalScrollBar(), QPoint(1, 1));
    const QString name = open ? kGone : kExisting;
    texts += messageTexts(dialog, name, [&] {
        if (open)
            QFile::remove(m_folder.filePath(name));
    });

    texts.replaceInStrings(kExisting, QStringLiteral("%1"));
    texts.replaceInStrings(kGone, QStringLiteral("%1"));
    texts.sort();
    texts.removeDuplicates();
    return texts;
}

void TestFileDialogTexts::shownInEsperanto_data()
{
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("context");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QString>("esperanto");
    const auto row = [](const char* name, QFileDialog::AcceptMode mode, const char* kind, const char* context,
                        const char* source, const char* comment, const char* esperanto) {
        QTest::newRow(name) << mode << QString::fromUtf8(kind) << QByteArray(context) << QByteArray(source)
                            << QByteArray(comment) << QString::fromUtf8(esperanto);
    };
    const auto open = QFileDialog::AcceptOpen;
    const auto save = QFileDialog::AcceptSave;
    const char* others = "All other platforms";

    row("name label", open, "text", "QFileDialog", "File &name:", "", "Dosier&nomo:");
    row("accept button", save, "text", "QFileDialog", "&Save", "", "&Konservi");
    row("default filter", open, "item", "QFileDialog", "All Files (*)", "", "Ĉiuj dosieroj (*)");
    row("tool button tip", open, "tip", "QFileDialog", "Parent Directory", "", "Supra dosierujo");
    row("tool button description", save, "description", "QFileDialog", "Change to detail view mode", "",
        "Ŝanĝi al detala vido");
    row("places' name", open, "name", "QFileDialog", "Sidebar", "", "Flanka panelo");
    row("type header", save, "header", "QFileSystemModel", "Type", others, "Tipo");
    row("date header", open, "header", "QFileSystemModel", "Date Modified", "", "Dato de ŝanĝo");
    row("folder's kind", open, "cell", "QAbstractFileIconProvider", "Folder", others, "Dosierujo");
    row("computer place", open, "cell", "QFileSystemModel", "Computer", "", "Komputilo");
    row("view menu", save, "menu", "QFileDialog", "Show &hidden files", "", "Montri kaŝi&tajn dosierojn");
    row("header menu", open, "menu", "QFileDialog", "Show ", "", "Montri kolumnon ");
    row("places menu", open, "menu", "QFileDialog", "Remove", "", "Forigi el la listo");
    row("name field menu", save, "menu", "QLineEdit", "&Paste", "", "&Alglui");
    row("scroll bar menu", open, "menu", "QScrollBar", "Scroll here", "", "Rulumi ĝis ĉi tie");
    row("file not found", open, "text", "QFileDialog",
        "%1\nFile not found.\nPlease verify the correct file name was given.", "",
        "%1\nLa dosiero ne troviĝis.\nBonvolu kontroli, ĉu la dosiernomo estas ĝusta.");
    row("replace question", save, "text", "QFileDialog", "%1 already exists.\nDo you want to replace it?", "",
        "%1 jam ekzistas.\nĈu anstataŭigi ĝin?");
}

// The catalogue's Esperanto, shown where the dialog shows the text; the
// English catalogue gives Qt's source back.
void TestFileDialogTexts::shownInEsperanto()
{
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QString, kind);
    QFETCH(QByteArray, context);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, comment);
    QFETCH(QString, esperanto);
    const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();

    QCOMPARE(QCoreApplication::translate(context, source, disambiguation), esperanto);
    m_translations.apply(Language::English);
    const QString english = QCoreApplication::translate(context, source, disambiguation);
    m_translations.apply(Language::Esperanto);
    QCOMPARE(english, QString::fromUtf8(source));

    const QStringList& texts = m_texts.value(mode);
    const QString line = kind + QLatin1Char('\t') + esperanto;
    // A text Qt puts before another ends in a blank and begins the shown one.
    const auto shows = [&](const QString& text) {
        return esperanto.endsWith(QLatin1Char(' ')) ? text.startsWith(line) : text == line;
    };
    const bool shown = std::any_of(texts.begin(), texts.end(), shows);
    QVERIFY2(shown, qPrintable(line + QStringLiteral("\nnot among:\n") + texts.join(QLatin1Char('\n'))));
}

// No text of the dialog, in either form, is one of Qt's English texts that
// the catalogue translates (nor begins with one that goes before another).
void TestFileDialogTexts::noEnglishLeft()
{
    const auto translated = translatedQtTexts();
    QVERIFY2(translated.size() >= 60, qPrintable(kCatalogue));
    QStringList english;
    for (QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        const QStringList& texts = m_texts.value(mode);
        QVERIFY(texts.size() >= 50);
        const QString form = mode == QFileDialog::AcceptOpen ? QStringLiteral("open\t") : QStringLiteral("save\t");
        for (const QString& line : texts) {
            const QString text = plain(line.section(QLatin1Char('\t'), 1));
            for (const auto& [source, esperanto] : translated) {
                const QString qt = plain(source);
                if (text == qt || (qt.endsWith(QLatin1Char(' ')) && text.startsWith(qt)))
                    english.append(form + line + QStringLiteral("  (Esperanto: ") + esperanto + QLatin1Char(')'));
            }
        }
    }
    QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("English left:\n") + english.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFileDialogTexts)
#include "tst_file_dialog_texts.moc"
