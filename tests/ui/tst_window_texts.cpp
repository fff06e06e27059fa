// SPDX-License-Identifier: GPL-3.0-or-later
// Every window's texts in each of the three languages, switched while the
// windows are open as a listener switches them: the Japanese exactly as
// they have always been, no Japanese left in the others (a status shown
// before the change and the fields' contents included), every control
// named, no access key twice in one menu.
#include "core/language.h"
#include "core/single_instance.h"
#include "support/fakes.h"
#include "ui/application.h"
#include "ui/main/main_window.h"
#include "ui/download_band.h"
#include "ui/podcasts/podcasts_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvanir;

namespace {

const QString kJapaneseTexts = QStringLiteral(TOLVANIR_FIXTURES "/japanese_window_texts.txt");

struct Harness {
    Harness() : env(dir.path()), instance(dir.filePath("lock")), app(env.context, instance, dir.path())
    {
        env.context.settings.iniWrite("hozon", dir.path());
        env.context.settings.iniWrite("mes", "1");
        env.disk.info = ClusterInfo{1, 4096, 256 * 1024};
        if (!app.start())
            qFatal("the program did not start");
        app.openFilesScreen();
        app.openPodcastsScreen();
        app.openPlayerScreen();
        QCoreApplication::processEvents();
    }

    QTemporaryDir dir;
    test::FakeEnvironment env;
    SingleInstance instance;
    Application app;
};

QString place(const QObject* object)
{
    QStringList names;
    for (const QObject* o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty())
            names.prepend(o->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// "place<TAB>what<TAB>text" for each text of a widget that a user sees or a
// screen reader reads.
void addWidgetTexts(const QWidget* widget, QStringList& out)
{
    const QString where = place(widget);
    auto add = [&](const char* what, const QString& text) {
        if (!text.isEmpty())
            out.append(where + QLatin1Char('\t') + QLatin1String(what) + QLatin1Char('\t') + text);
    };
    if (widget->isWindow())
        add("title", widget->windowTitle());
    add("name", widget->accessibleName());
    add("description", widget->accessibleDescription());
    add("tip", widget->toolTip());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        add("text", button->text());
    if (auto* label = qobject_cast<const QLabel*>(widget))
        add("text", label->text());
    if (auto* box = qobject_cast<const QGroupBox*>(widget))
        add("title", box->title());
    if (auto* menu = qobject_cast<const QMenu*>(widget))
        add("title", menu->title());
    for (const QAction* action : widget->actions()) {
        if (!action->text().isEmpty() && !action->isSeparator())
            out.append(where + QLatin1Char('/') + action->objectName() + QStringLiteral("\taction\t") + action->text());
    }
}

// The test's own folder, shown as the download folder, written as <folder>.
QStringList windowTexts(const QString& folder)
{
    QCoreApplication::processEvents();
    QStringList out;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        addWidgetTexts(window, out);
        for (const QWidget* widget : window->findChildren<QWidget*>())
            addWidgetTexts(widget, out);
    }
    out.replaceInStrings(folder, QStringLiteral("<folder>"));
    out.sort();
    out.removeDuplicates();
    return out;
}

// The texts that change by themselves while a window is open: the status
// lines, the fields' contents.
QStringList changingTexts()
{
    QStringList out;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        for (const QLabel* label : window->findChildren<QLabel*>(QStringLiteral("LabelJokyo")))
            out << place(label) + QStringLiteral("\tstatus\t") + label->text();
        for (const QPlainTextEdit* field : window->findChildren<QPlainTextEdit*>())
            out << place(field) + QStringLiteral("\tfield\t") + field->toPlainText();
    }
    return out;
}

// Kana, kanji, half- and full-width forms, the ideographic blank.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// The language menu names Japanese in Japanese whatever language is on; its
// item in 設定 carries the menu's title.
bool isLanguageMenu(const QString& line)
{
    return line.contains(QLatin1String("gengoMB")) || line.endsWith(QStringLiteral("\t言語 / Lingvo / Language(&L)"));
}

// The access key of a caption: the letter after a single '&'.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

}  // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void japaneseAsAlways();
    void inEachLanguage_data();
    void inEachLanguage();
    void backToJapanese();

private:
    void switchTo(Language language);

    QTemporaryDir m_home;
    std::unique_ptr<Harness> m_harness;
};

void TestWindowTexts::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    qputenv("XDG_CACHE_HOME", m_home.filePath("cache").toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    m_harness = std::make_unique<Harness>();
}

void TestWindowTexts::switchTo(Language language)
{
    m_harness->env.context.translations.apply(language);
    QCoreApplication::processEvents();
}

// The Japanese windows' texts against those kept from before the program
// spoke other languages. TOLVANIR_WRITE_TEXTS=1 writes them anew (only when
// a change to the Japanese is meant).
void TestWindowTexts::japaneseAsAlways()
{
    switchTo(Language::Japanese);
    const QStringList texts = windowTexts(m_harness->dir.path());
    if (qEnvironmentVariableIsSet("TOLVANIR_WRITE_TEXTS")) {
        QFile out(kJapaneseTexts);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(texts.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    QFile in(kJapaneseTexts);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QStringList kept = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList missing;
    for (const QString& line : kept) {
        if (!texts.contains(line))
            missing.append(line);
    }
    QStringList added;
    for (const QString& line : texts) {
        if (!kept.contains(line))
            added.append(line);
    }
    QVERIFY2(missing.isEmpty() && added.isEmpty(),
             qPrintable(QStringLiteral("changed:\n- ") + missing.join(QStringLiteral("\n- ")) + QStringLiteral("\nnew:\n+ ")
                        + added.join(QStringLiteral("\n+ "))));
}

void TestWindowTexts::inEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    for (Language language : kLanguages)
        QTest::newRow(qPrintable(languageCode(language))) << language;
}

void TestWindowTexts::inEachLanguage()
{
    QFETCH(Language, language);
    // A download's status shown in both windows in Japanese, then the
    // language changes.
    switchTo(Language::Japanese);
    const LiveText receiving = LiveText::translated("tolvanir::EntryDownload", "ダウンロード中．．．");
    m_harness->app.mainWindow()->setStatusText(receiving);
    m_harness->app.podcastsWindow()->downloadBand().setStatusText(receiving);
    switchTo(language);
    const QStringList changing = changingTexts();
    m_harness->app.mainWindow()->setStatusText(LiveText());
    m_harness->app.podcastsWindow()->downloadBand().setStatusText(LiveText());
    QVERIFY(changing.filter(QStringLiteral("\tstatus\t") + receiving.text()).size() == 2);

    if (language != Language::Japanese) {
        QStringList japanese;
        for (const QString& line : windowTexts(m_harness->dir.path()) + changing) {
            if (!isLanguageMenu(line) && line.section(QLatin1Char('\t'), 2).contains(kJapanese))
                japanese.append(line);
        }
        QVERIFY2(japanese.isEmpty(), qPrintable(QStringLiteral("Japanese left:\n") + japanese.join(QLatin1Char('\n'))));
    }

    QStringList unnamed;
    QStringList repeated;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window)) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                if (accessible && accessible->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed.append(place(widget));
            }
            if (!qobject_cast<QMenu*>(widget) && !qobject_cast<QMenuBar*>(widget))
                continue;
            QHash<QChar, QString> keys;
            for (const QAction* action : widget->actions()) {
                if (!action->isVisible() || action->isSeparator())
                    continue;
                const QString caption = action->menu() ? action->menu()->title() : action->text();
                const QChar key = accessKey(caption);
                if (key.isNull())
                    continue;
                if (keys.contains(key))
                    repeated.append(place(widget) + QStringLiteral(": ") + keys.value(key) + QStringLiteral(" / ") + caption);
                keys.insert(key, caption);
            }
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") + unnamed.join(QStringLiteral(", "))));
    // The Japanese focus menu has always had V twice (ﾊﾞﾁｶﾝ放送 and Radio
    // Verda); its texts stay as they are.
    if (language == Language::Japanese)
        return;
    QVERIFY2(repeated.isEmpty(), qPrintable(QStringLiteral("access keys twice: ") + repeated.join(QStringLiteral(", "))));
}

// After another language, Japanese again is exactly the Japanese.
void TestWindowTexts::backToJapanese()
{
    switchTo(Language::English);
    switchTo(Language::Japanese);
    japaneseAsAlways();
}

QTEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
