// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/main_window.h"

#include "core/language.h"

#include "control/app_controller.h"
#include "control/broadcast_downloads.h"
#include "core/access_keys.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/disk_space.h"
#include "core/download_folder.h"
#include "core/free_space.h"
#include "core/language.h"
#include "core/program_info.h"
#include "lists/date_list.h"
#include "lists/station_choice.h"
#include "lists/station_table.h"
#include "playback/latest_broadcasts.h"
#include "playback/web_pages.h"
#include "ui/download_band.h"
#include "ui/enter_presses_buttons.h"
#include "ui/focus_tracker.h"
#include "ui/fonts.h"
#include "ui/main/date_list_keys.h"
#include "ui/main/date_list_view.h"
#include "ui/main/focus_report.h"
#include "ui/main/guide_texts.h"
#include "ui/main/settings_menus.h"
#include "ui/menu_items.h"
#include "ui/translated_texts.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvanir {
namespace {

// The window's tables of captions, translated where they are shown.

const char* const kHomePageCaptions[10] = {
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "中国国際放送(&C)"), "Pola Retradio", "Pola Radio", QT_TRANSLATE_NOOP("tolvanir::MainWindow", "Radio 3ZZZ (英語)"),
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ﾊﾞﾁｶﾝ放送"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ｷｭｰﾊﾞ放送"), "Radio Aktiva", "Esperanta Retradio",
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "エスペラント語放送"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "このソフトのHP")};

// Guide item i starts showMainGuide at topic i, so these eight captions must stand in the same
// order as the eight topics in guide_texts.
const char* const kGuideCaptions[8] = {
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "概要"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "MP3による放送"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "　ダウンロードして保存だけの場合"),
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "　保存したファイルを聞く場合"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "　保存したファイルの削除方法"),
    QT_TRANSLATE_NOOP("tolvanir::MainWindow", "　保存先の変更方法"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ﾘｱﾙｵｰﾃﾞｨｵによる放送"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "視覚障害者用")};

// Option i stores DownloadMode(i), and load() clicks the option at int(mode), so this order must
// follow the enum's values.
const char* const kModeOptionCaptions[3] = {QT_TRANSLATE_NOOP("tolvanir::MainWindow", "しない"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "temp.mp3に保存"),
                                            QT_TRANSLATE_NOOP("tolvanir::MainWindow", "個別名で保存")};

// Menu item i clicks radio option i, so the two tables keep the same order.
const char* const kModeItemCaptions[3] = {QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ﾀﾞｳﾝﾛｰﾄﾞしない"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "temp.mp3に保存"),
                                          QT_TRANSLATE_NOOP("tolvanir::MainWindow", "固有名で保存")};

// Item i stores AnnouncementMode(i), so this order must follow that enum's values.
const char* const kAnnouncementCaptions[4] = {QT_TRANSLATE_NOOP("tolvanir::MainWindow", "出力しない(&0)"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞ(&1)"),
                                              QT_TRANSLATE_NOOP("tolvanir::MainWindow", "ﾒｯｾｰｼﾞﾎﾞｯｸｽ(&2)"), QT_TRANSLATE_NOOP("tolvanir::MainWindow", "音声読み上げ(&3)")};

// Each item's object name carries int(value) of its method, not its position in this table.
const std::pair<const char*, PlaybackMethod> kPlaybackMethods[] = {
    {QT_TRANSLATE_NOOP("tolvanir::MainWindow", "内蔵プレーヤー(&N)"), PlaybackMethod::BuiltIn},
    {QT_TRANSLATE_NOOP("tolvanir::MainWindow", "システムのプレーヤー(&S)"), PlaybackMethod::System},
};

// For example, indexed("Option1", 2) gives "Option1_2".
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

}  // namespace

// `m_broadcasts` reads `m_controller->downloads()`, so the controller must already exist when the
// broadcast downloads are built.
MainWindow::MainWindow(AppContext& context, BroadcastLists& lists, QString programFolder, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      m_context(context), m_lists(lists), m_programFolder(std::move(programFolder)),
      m_focusTracker(new FocusTracker(this)), m_controller(new AppController(context, lists, *this, this)),
      m_broadcasts(new BroadcastDownloads(context, lists, *this, m_controller->downloads(), m_controller))
{
    // The broadcast downloads are added as a source of the controller's downloads, which they were
    // also built from.
    m_controller->downloads().addSource(m_broadcasts);
    setObjectName(QStringLiteral("tolvanirJ"));
    setWindowTitle(QStringLiteral("Tolvanir "));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The top band must be built before the bottom band, because buildBottomBand hands the band
    // the free-space label created here.
    layout->addWidget(buildTopBand());
    layout->addWidget(buildStationArea(), 1);
    layout->addWidget(buildBottomBand());
    setCentralWidget(central);
    // The menus connect to the mode options and show station state on the station buttons and
    // lists, so they come after all widgets are built.
    buildMenus();
    // The tab order needs every control, the URL box of the bottom band included.
    buildTabOrder();
    letEnterPressButtons(this);
    resize(861, 525);
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::buildTopBand()
{
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);

    m_buildButton = new QPushButton(band);
    // Captions go through `m_texts`, so they are set again on every language change.
    m_texts.text(m_buildButton, QT_TR_NOOP("放送リスト作成（&L)"));
    m_buildButton->setObjectName(QStringLiteral("CommandL"));
    connect(m_buildButton, &QPushButton::clicked, m_controller, &AppController::buildLists);
    // The tag function is stored and called on each focus, so the tag is built fresh every time.
    trackFocus(m_buildButton, buildButtonTag, [this] { buildButtonFocused(); });
    row->addWidget(m_buildButton);

    m_reserveButton = new QPushButton(band);
    m_texts.text(m_reserveButton, QT_TR_NOOP("#を付ける"));
    m_reserveButton->setObjectName(QStringLiteral("CommandDL_0"));
    // Hidden until showListsBuilt shows it in the build button's place.
    m_reserveButton->hide();
    trackFocus(m_reserveButton, reserveButtonTag);
    // Reserves for the station whose date list last had the focus, because pressing the button has
    // moved the focus away from that list.
    connect(m_reserveButton, &QPushButton::clicked, this, [this] { m_broadcasts->reserveFromButton(m_lastListStation); });
    row->addWidget(m_reserveButton);

    m_modeFrame = new QGroupBox(band);
    m_texts.title(m_modeFrame, QT_TR_NOOP("ﾀﾞｳﾝﾛｰﾄﾞ"));
    m_modeFrame->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QHBoxLayout(m_modeFrame);
    for (int i = 0; i < 3; ++i) {
        m_modeOptions[i] = new QRadioButton(m_modeFrame);
        m_texts.text(m_modeOptions[i], kModeOptionCaptions[i]);
        m_modeOptions[i]->setObjectName(indexed("Option1", i));
        // The handler is tied to clicked and not toggled, so the mode is stored on a user click or
        // a click() call, and load() uses click() for that reason.
        connect(m_modeOptions[i], &QRadioButton::clicked, this,
                [this, i] { m_context.prefs.setDownloadMode(DownloadMode(i)); });
        options->addWidget(m_modeOptions[i]);
    }
    row->addWidget(m_modeFrame);

    m_freeSpaceLabel = new QLabel(QStringLiteral("Label1"), band);
    m_freeSpaceLabel->setObjectName(QStringLiteral("LabelSV"));
    m_freeSpaceLabel->setFont(largerFont(m_freeSpaceLabel));
    // Before load() there is no loaded time and no folder read, so a language change leaves the
    // label alone until then.
    m_texts.call([this] {
        if (m_loadedAt.isValid())
            setFreeSpaceText(freeSpaceText(m_context));
    });
    row->addWidget(m_freeSpaceLabel, 1);

    m_exitButton = new QPushButton(band);
    m_texts.text(m_exitButton, QT_TR_NOOP("終了(&X)"));
    m_exitButton->setObjectName(QStringLiteral("Commandx"));
    connect(m_exitButton, &QPushButton::clicked, m_controller, &AppController::requestExit);
    row->addWidget(m_exitButton);
    return band;
}

QWidget* MainWindow::buildStationArea()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int s = 0; s < kStationCount; ++s) {
        // Stations run in rows of seven, each button above its list: station 9 goes to column 2,
        // button on grid row 2, list on row 3.
        const int column = s % 7;
        const int row = s < 7 ? 0 : 2;
        auto* button = new QPushButton(area);
        button->setObjectName(stationObjectName("Commandc", s));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, s] { m_controller->openAddress(stationPageUrl(m_context.net, s)); });
        // Each button's tag carries its station number.
        trackFocus(button, [s] { return stationButtonTag(s); });
        m_stationButtons[s] = button;
        grid->addWidget(button, row, column);

        auto* list = new DateListView(s, area);
        list->setObjectName(stationObjectName("list1", s));
        // The list shows the station's model from `m_lists` and stays disabled until its list is
        // opened and the station is read.
        list->setModel(&m_lists[s]);
        list->setEnabled(false);
        // The signal is emitted from the list's keyPressEvent in the same thread, so the lambda
        // runs before the emit returns, and `handled` is set when the list reads it.
        connect(list, &DateListView::specialKey, this,
                [this](int station, int key, Qt::KeyboardModifiers modifiers, bool* handled) {
                    *handled = dateListKeyPressed(station, key, modifiers);
                });
        connect(list, &QListView::doubleClicked, this, [this, s] { chooseSelectedEntry(s); });
        trackFocus(list, [s] { return dateListTag(s); }, [this, s] { dateListFocused(s); });
        m_dateLists[s] = list;
        m_texts.call([button, list, s] {
            button->setText(stationButtonCaption(s));
            list->setAccessibleName(stationName(s));
        });
        grid->addWidget(list, row + 1, column);
        grid->setColumnStretch(column, 1);
    }
    // Only the list rows (1 and 3) take spare height; the button rows keep their natural size.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(3, 1);
    // Esc anywhere in the window cancels the download that runs; with none
    // running it works as station 12's button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (m_controller->isDownloadRunning())
            m_controller->cancel();
        else
            m_stationButtons[12]->click();
    });
    return area;
}

QWidget* MainWindow::buildBottomBand()
{
    m_band = new DownloadBand(DownloadBand::UrlBox::Editable, this);
    m_band->urlLabel()->setObjectName(QStringLiteral("LabelU"));
    m_band->urlLabel()->setFont(largerFont(m_band->urlLabel()));
    // The band shares the free-space label of the top band and does not make its own.
    m_band->setFreeSpaceLabel(m_freeSpaceLabel);
    connect(m_band, &DownloadBand::addressChosen, m_controller, &AppController::openAddress);
    trackFocus(m_band->urlBox(), urlBoxTag);
    return m_band;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* latest = bar->addMenu(QString());
    m_texts.title(latest, QT_TR_NOOP("ﾘｱﾙｵｰﾃﾞｨｵ(&R)"));
    latest->setObjectName(QStringLiteral("saisinMB"));
    // The ten items get their captions from showLatestCaptions, here and on each language change.
    for (int i = 0; i < 10; ++i) {
        m_latest[i] = latest->addAction(QString());
        m_latest[i]->setObjectName(indexed("saishin", i));
        connect(m_latest[i], &QAction::triggered, this, [this, i] { latestBroadcastChosen(i); });
    }
    m_texts.call([this] { showLatestCaptions(); });

    QMenu* focusMenu = bar->addMenu(QString());
    m_texts.title(focusMenu, QT_TR_NOOP("ﾌｫｰｶｽ(&F)"));
    focusMenu->setObjectName(QStringLiteral("listMB"));
    m_focusMenu = focusMenu;
    // Its station items are disabled until their lists are made, or for good
    // when a station is left out: the keys stop on them, and F1 says why.
    letKeysReachDisabledItems(focusMenu);
    // Lets eventFilter see F1 while this menu is open, before the menu handles it.
    focusMenu->installEventFilter(this);
    for (int s = 0; s < kStationCount; ++s) {
        m_stationItems[s] = focusMenu->addAction(QString());
        m_texts.call([item = m_stationItems[s], s] { item->setText(stationMenuCaption(s)); });
        m_stationItems[s]->setObjectName(stationObjectName("stacioMB", s));
        // Enabled only through showStationState, once the station's list is opened and the station
        // is read.
        m_stationItems[s]->setEnabled(false);
        connect(m_stationItems[s], &QAction::triggered, this, [this, s] { focusDateList(s); });
    }
    focusMenu->addSeparator();
    m_buildItem = focusMenu->addAction(QString());
    m_texts.text(m_buildItem, QT_TR_NOOP("放送リスト作成(&L)"));
    m_buildItem->setObjectName(QStringLiteral("hizukeMP"));
    connect(m_buildItem, &QAction::triggered, this, [this] {
        // After the lists are built the button is hidden, so the item then does nothing.
        if (m_buildButton->isEnabled() && m_buildButton->isVisible())
            m_buildButton->setFocus(Qt::ShortcutFocusReason);
    });

    QMenu* settings = bar->addMenu(QString());
    m_texts.title(settings, QT_TR_NOOP("設定(&S)"));
    QMenu* download = settings->addMenu(QString());
    m_texts.title(download, QT_TR_NOOP("ﾀﾞｳﾝﾛｰﾄﾞ設定"));
    for (int i = 0; i < 3; ++i) {
        QAction* item = download->addAction(QString());
        m_texts.text(item, kModeItemCaptions[i]);
        item->setObjectName(indexed("mp3setteiMP", i));
        // The menu item clicks the radio option, so both paths store the mode through the same
        // handler and keep the option checked.
        connect(item, &QAction::triggered, m_modeOptions[i], &QRadioButton::click);
    }
    QMenu* messages = settings->addMenu(QString());
    m_texts.title(messages, QT_TR_NOOP("視覚障害者用ﾒｯｾｰｼﾞ"));
    for (int i = 0; i < 4; ++i) {
        QAction* item = messages->addAction(QString());
        m_texts.text(item, kAnnouncementCaptions[i]);
        item->setObjectName(indexed("mesMP", i));
        connect(item, &QAction::triggered, this,
                [this, i] { m_context.prefs.setAnnouncementMode(AnnouncementMode(i)); });
    }
    buildStationChoiceMenu(settings);
    addPlayerSettings(settings);
    buildLanguageMenu(settings);
    settings->addSeparator();
    QAction* space = settings->addAction(QString());
    m_texts.text(space, QT_TR_NOOP("保存先と空き容量"));
    space->setObjectName(QStringLiteral("akiMP"));
    connect(space, &QAction::triggered, this, [this] {
        m_context.svc.dialogs->message(freeSpaceReport(m_context.prefs.downloadFolder(), freeMegabytes(m_context)));
    });

    QMenu* homePages = bar->addMenu(QString());
    m_texts.title(homePages, QT_TR_NOOP("HP(&H)"));
    homePages->setObjectName(QStringLiteral("BMh"));
    for (int i = 0; i < 10; ++i) {
        QAction* item = homePages->addAction(QString());
        m_texts.text(item, kHomePageCaptions[i]);
        item->setObjectName(indexed("hp", i));
        connect(item, &QAction::triggered, this, [this, i] {
            // An empty address means the item has no page, and nothing is opened.
            const QString url = homePageUrl(m_context.net, i);
            if (!url.isEmpty())
                m_controller->openAddress(url);
        });
    }

    QAction* files = bar->addAction(QString());
    m_texts.text(files, QT_TR_NOOP("MP3(&M)"));
    files->setObjectName(QStringLiteral("mp3MB"));
    connect(files, &QAction::triggered, this, [this] {
        // The screen-opening callbacks may be unset; the item then does nothing.
        if (m_openFilesScreen)
            m_openFilesScreen();
    });

    QAction* podcasts = bar->addAction(QString());
    m_texts.text(podcasts, QT_TR_NOOP("ﾎﾟｯﾄﾞｷｬｽﾄ(&P)"));
    podcasts->setObjectName(QStringLiteral("podcastMB"));
    connect(podcasts, &QAction::triggered, this, [this] {
        if (m_openPodcastsScreen)
            m_openPodcastsScreen();
    });

    QAction* player = bar->addAction(QString());
    m_texts.text(player, QT_TR_NOOP("再生画面(&V)"));
    player->setObjectName(QStringLiteral("playerMB"));
    connect(player, &QAction::triggered, this, [this] {
        if (m_openPlayerScreen)
            m_openPlayerScreen();
    });

    // Stops the download that runs (as Esc does); there only while one runs.
    m_cancelItem = bar->addAction(QString());
    m_texts.text(m_cancelItem, QT_TR_NOOP("ﾀﾞｳﾝﾛｰﾄﾞ中止(&Q)"));
    m_cancelItem->setObjectName(QStringLiteral("chushiMB"));
    m_cancelItem->setEnabled(false);
    connect(m_cancelItem, &QAction::triggered, m_controller, &AppController::cancel);
    // The item's enabled state follows every change of the controller's work state.
    connect(m_controller, &AppController::workStateChanged, this,
            [this] { m_cancelItem->setEnabled(m_controller->isDownloadRunning()); });

    QMenu* guide = bar->addMenu(QString());
    m_texts.title(guide, QT_TR_NOOP("ｶﾞｲﾄﾞ(&G)"));
    guide->setObjectName(QStringLiteral("helpMB"));
    for (int i = 0; i < 8; ++i) {
        QAction* item = guide->addAction(QString());
        m_texts.text(item, kGuideCaptions[i]);
        item->setObjectName(indexed("sousa", i));
        // Item i starts the guide at topic i.
        connect(item, &QAction::triggered, this, [this, i] { showMainGuide(*m_context.svc.dialogs, i); });
    }

    // F1: an item of a menu with an empty caption that is not shown in the
    // bar; the window carries its shortcut.
    auto* hidden = new QMenu(this);
    hidden->setObjectName(QStringLiteral("FKMN"));
    QAction* f1 = hidden->addAction(QString());
    f1->setObjectName(QStringLiteral("kie"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    // The hidden menu is never shown, so the action is added to the window, and its window-wide
    // shortcut lets F1 work from any control.
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, [this] { reportFocus(); });
}

// "再生方法" (the built-in player or the system's) and "続けて再生", each
// showing its state as a check mark.
void MainWindow::addPlayerSettings(QMenu* settings)
{
    QMenu* method = settings->addMenu(QString());
    m_texts.title(method, QT_TR_NOOP("再生方法"));
    method->setObjectName(QStringLiteral("saiseiMB"));
    auto* methods = new QActionGroup(method);
    for (const auto& [caption, value] : kPlaybackMethods) {
        QAction* item = method->addAction(QString());
        m_texts.text(item, caption);
        // The object name carries the method's value, matching kPlaybackMethods.
        item->setObjectName(indexed("saiseiMP", int(value)));
        item->setCheckable(true);
        item->setActionGroup(methods);
        const PlaybackMethod chosen = value;
        // Said, since a menu tells a screen reader nothing of a check mark changed.
        connect(item, &QAction::triggered, this, [this, chosen, item] {
            // The check mark is not set here; the action group and the refresh on opening keep it.
            m_context.prefs.setPlaybackMethod(chosen);
            announce(m_context, tr("再生方法：") + withoutAccessKey(item->text()));
        });
        // The check marks are refreshed from the preferences each time the menu opens, so a method
        // stored elsewhere shows correctly.
        connect(method, &QMenu::aboutToShow, item,
                [this, item, chosen] { item->setChecked(m_context.prefs.playbackMethod() == chosen); });
    }
    QAction* continuous = settings->addAction(QString());
    m_texts.text(continuous, QT_TR_NOOP("続けて再生(&T)"));
    continuous->setObjectName(QStringLiteral("tsuzukeMP"));
    continuous->setCheckable(true);
    connect(continuous, &QAction::triggered, this, [this](bool on) {
        m_context.prefs.setContinuousPlay(on);
        announce(m_context, on ? tr("続けて再生：オン") : tr("続けて再生：オフ"));
    });
    // The check mark is read from the preferences each time the settings menu opens.
    connect(settings, &QMenu::aboutToShow, continuous,
            [this, continuous] { continuous->setChecked(m_context.prefs.continuousPlay()); });
}

// "言語 / Lingvo / Language": the three languages, each named in itself,
// under a title that reads the same in all three, so that a listener who
// cannot read the language on still finds it. The choice applies at once to
// every window and is kept.
void MainWindow::buildLanguageMenu(QMenu* settings)
{
    QMenu* languages = settings->addMenu(QStringLiteral("言語 / Lingvo / Language(&L)"));
    languages->setObjectName(QStringLiteral("gengoMB"));
    auto* group = new QActionGroup(languages);
    const QString captions[] = {QStringLiteral("日本語(&J)"), QStringLiteral("&Esperanto"), QStringLiteral("E&nglish")};
    for (Language language : kLanguages) {
        // Captions are looked up by int(language), so the languages in kLanguages must have the
        // values 0 to 2.
        QAction* item = languages->addAction(captions[int(language)]);
        item->setObjectName(indexed("gengoMP", int(language)));
        item->setCheckable(true);
        item->setActionGroup(group);
        connect(item, &QAction::triggered, this, [this, language] {
            // Choosing the language already on does nothing and announces nothing.
            if (language == m_context.translations.language())
                return;
            // The language is applied, then stored, then announced by its own name, so the
            // announcement is the same in every language.
            m_context.translations.apply(language);
            storeLanguage(m_context.settings, language);
            announce(m_context, languageOwnName(language));
        });
        connect(languages, &QMenu::aboutToShow, item,
                [this, item, language] { item->setChecked(m_context.translations.language() == language); });
    }
}

// "放送局の選択": one checkable item per station, checked when the list
// building run reads it.
void MainWindow::buildStationChoiceMenu(QMenu* settings)
{
    QMenu* stations = settings->addMenu(QString());
    m_texts.title(stations, QT_TR_NOOP("放送局の選択(&E)"));
    stations->setObjectName(QStringLiteral("kyokuMB"));
    letSpaceSwitchItems(stations);
    for (int s = 0; s < kStationCount; ++s) {
        QAction* item = stations->addAction(QString());
        m_texts.call([item, s] { item->setText(stationMenuCaption(s)); });
        item->setObjectName(stationObjectName("kyokuMP", s));
        item->setCheckable(true);
        m_stationChoiceItems[s] = item;
        // Checking or clearing an item, by the user or by showStationState, passes the new state
        // to the controller.
        connect(item, &QAction::toggled, this, [this, s](bool read) { m_controller->setStationRead(s, read); });
    }
    // The controller reports each station whose choice changed, and that station's controls are
    // updated.
    connect(m_controller, &AppController::stationChoiceChanged, this, &MainWindow::showStationState);
    // The reason a station is left out is said in the language on.
    m_texts.call([this] {
        for (int s = 0; s < kStationCount; ++s)
            showStationState(s);
    });
}

void MainWindow::showStationState(int station)
{
    const bool read = m_controller->stationChoice().isRead(station);
    // When the station is read, the reason is empty, which clears any reason shown before.
    const QString leftOut = read ? QString() : stationLeftOutText();
    m_stationChoiceItems[station]->setChecked(read);
    // The station button needs only the station to be read.
    m_stationButtons[station]->setEnabled(read);
    m_stationButtons[station]->setAccessibleDescription(leftOut);
    // The list and its focus-menu item need both: the station read and its list opened by
    // enableDateList.
    m_dateLists[station]->setEnabled(read && m_listOpened[station]);
    m_dateLists[station]->setAccessibleDescription(leftOut);
    m_stationItems[station]->setEnabled(read && m_listOpened[station]);
}

bool MainWindow::reportFocusMenuItem()
{
    const QAction* item = m_focusMenu->activeAction();
    const auto found = std::find(m_stationItems.begin(), m_stationItems.end(), item);
    // Returns false for items that are not station items and for empty highlights, so F1 goes on
    // to the menu's own handling.
    if (!item || found == m_stationItems.end())
        return false;
    // An item's position in `m_stationItems` is its station number.
    const int station = int(found - m_stationItems.begin());
    // A read station's item is not reported here; only a left-out station's item tells why it is
    // disabled.
    if (m_controller->stationChoice().isRead(station))
        return false;
    announce(m_context, stationMenuName(station) + cr + stationLeftOutText());
    return true;
}

void MainWindow::buildTabOrder()
{
    // Order: build and reserve buttons, the three mode options, exit, then each station's button
    // followed by its list, and last the URL box.
    QList<QWidget*> order{m_buildButton, m_reserveButton};
    for (QRadioButton* option : m_modeOptions)
        order.append(option);
    order.append(m_exitButton);
    for (int s = 0; s < kStationCount; ++s) {
        order.append(m_stationButtons[s]);
        order.append(m_dateLists[s]);
    }
    order.append(m_band->urlBox());
    // Chains neighbours pairwise, so each control tabs to the next in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// A control that records its tag when it gets the focus, then runs its own
// focus handling.
void MainWindow::trackFocus(QWidget* widget, std::function<QString()> tag, std::function<void()> onFocus)
{
    // The tag function is kept per widget, so recordReturningFocus can rebuild the tag of
    // whichever tracked widget holds the focus.
    m_focusTags.insert(widget, tag);
    m_focusTracker->track(widget, [this, tag = std::move(tag), onFocus = std::move(onFocus)] {
        m_context.state.focusName = tag();
        // Keeps the last tag this window set, for use when the focus returns to a control that is
        // not tracked.
        m_ownFocusName = m_context.state.focusName;
        if (onFocus)
            onFocus();
    });
}

void MainWindow::recordReturningFocus()
{
    // A focus widget that is not tracked, or no focus widget, falls back to the last tag this
    // window recorded.
    const auto tag = m_focusTags.constFind(focusWidget());
    m_context.state.focusName = tag != m_focusTags.constEnd() ? (*tag)() : m_ownFocusName;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F1 is swallowed only when reportFocusMenuItem has announced something.
    if (watched == m_focusMenu && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 && reportFocusMenuItem())
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::load()
{
    m_band->urlBox()->clear();
    setWindowTitle(programTitle());
    // The download folder is read before the free-space text, which depends on it.
    m_context.prefs.readDownloadFolder(m_programFolder);
    // The loaded time must be set before showLatestCaptions, which shows the dated items only once
    // it is valid.
    m_loadedAt = m_context.svc.clock->now();
    setFreeSpaceText(freeSpaceText(m_context));
    showLatestCaptions();
    // Clicking the stored mode's option checks it and runs its handler, which stores the mode
    // again.
    m_modeOptions[int(m_context.prefs.downloadMode())]->click();
}

// The latest-broadcast items: the fixed ones, and once loaded the seven
// dated ones, in the language on.
void MainWindow::showLatestCaptions()
{
    // Items 0, 8 and 9 have fixed captions.
    for (int i : {0, 8, 9})
        m_latest[i]->setText(fixedLatestCaption(i));
    if (!m_loadedAt.isValid())
        return;
    const QStringList captions = latestBroadcastCaptions(m_loadedAt);
    // Items 1 to 7 take the first seven captions in order, so latestBroadcastCaptions must give at
    // least seven.
    for (int k = 1; k <= 7; ++k)
        m_latest[k]->setText(captions[k - 1]);
}

void MainWindow::tellDownloadFolderProblem()
{
    // Without a disk service the volume list is empty and the folder state is judged against no
    // volumes.
    const QList<Volume> volumes = m_context.svc.disk ? m_context.svc.disk->volumes() : QList<Volume>();
    const QString& folder = m_context.prefs.downloadFolder();
    const QString problem = downloadFolderProblemText(downloadFolderState(folder, volumes), folder);
    // An empty problem text means the folder is usable, and no box is shown.
    if (!problem.isEmpty())
        m_context.svc.dialogs->message(problem);
}

void MainWindow::dateListFocused(int station)
{
    // The station is remembered even when nothing is announced, for the reserve button and Shift
    // with Left or Right.
    m_lastListStation = station;
    if (!m_focusMovedByReport)
        announce(m_context, dateListFocusText(station));
}

void MainWindow::buildButtonFocused()
{
    // Announced only in clipboard mode, and not when the focus report itself moved the focus here.
    if (m_context.prefs.announcementMode() == AnnouncementMode::Clipboard && !m_focusMovedByReport)
        announce(m_context, tr("ﾌｫｰｶｽは日付作成ボタン"));
}

void MainWindow::reportFocus()
{
    const FocusReport report = focusReport(
        m_context.state.focusName,
        [this](int station) -> std::optional<QString> {
            // A list with no selected entry counts as no entry, and the report then says no date
            // is selected.
            const int row = selectedEntry(station);
            if (row < 0)
                return std::nullopt;
            return m_lists[station].shownText(row);
        },
        m_controller->stationChoice());
    announce(m_context, report.text);
    QWidget* target = nullptr;
    switch (report.target) {
    case FocusReport::DateList:
        // An out-of-range station number moves no focus.
        target = isStation(report.station) ? m_dateLists[report.station] : nullptr;
        break;
    case FocusReport::BuildButton:
        target = m_buildButton;
        break;
    case FocusReport::ReserveButton:
        target = m_reserveButton;
        break;
    case FocusReport::StationButton:
        target = isStation(report.station) ? m_stationButtons[report.station] : nullptr;
        break;
    case FocusReport::UrlBox:
        target = m_band->urlBox();
        break;
    case FocusReport::Unchanged:
        break;
    }
    // A control that cannot take the focus (a list not yet enabled) keeps none.
    // The focus that the report itself moves announces nothing, lest it
    // replace the report the user asked for.
    if (target && target->isEnabled() && target->isVisible()) {
        // The flag is set only while setFocus runs, so only focus handlers called within that call
        // stay quiet.
        m_focusMovedByReport = true;
        target->setFocus(Qt::OtherFocusReason);
        m_focusMovedByReport = false;
    }
}

void MainWindow::latestBroadcastChosen(int index)
{
    // The address is worked out from the item's index together with its current caption.
    const QString url = latestBroadcastAddress(m_context.net, index, m_latest[index]->text());
    if (!url.isEmpty())
        m_controller->openAddress(url);
}

void MainWindow::setFreeSpaceText(const QString& text)
{
    m_band->setFreeSpaceText(text);
}

void MainWindow::setUrlText(const QString& text)
{
    m_band->setUrlText(text);
}

void MainWindow::setStatusText(const LiveText& text)
{
    m_band->setStatusText(text);
}

void MainWindow::setProgress(qint64 received, qint64 total)
{
    m_band->setProgress(received, total);
}

int MainWindow::selectedEntry(int station) const
{
    return isStation(station) ? m_dateLists[station]->selectedRow() : -1;
}

void MainWindow::selectEntry(int station, int index)
{
    if (isStation(station))
        m_dateLists[station]->selectRow(index);
}

void MainWindow::focusDateList(int station)
{
    if (isStation(station))
        m_dateLists[station]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setBuildButtonEnabled(bool enabled)
{
    if (!enabled) {
        // Records whether the build button had the focus before it is disabled.
        m_buildHadFocus = m_buildButton->hasFocus();
        m_buildButton->setEnabled(false);
        // After the button is disabled the focus moves elsewhere; that widget is kept to tell
        // later whether the user has moved on.
        m_focusAfterDisable = focusWidget();
        return;
    }
    m_buildButton->setEnabled(true);
    // The focus returns to the button only if it had it and nothing has moved the focus since it
    // was disabled.
    if (m_buildHadFocus && focusWidget() == m_focusAfterDisable)
        m_buildButton->setFocus(Qt::OtherFocusReason);
}

void MainWindow::enableDateList(int station)
{
    if (!isStation(station))
        return;
    // Marks the list as opened; showStationState then enables it only when the station is also
    // read.
    m_listOpened[station] = true;
    showStationState(station);
}

void MainWindow::showListsBuilt()
{
    // The build menu item is disabled for good once the lists are built.
    m_buildItem->setEnabled(false);
    // The reserve button is shown before the build button is hidden, so the focus can move
    // straight to it.
    m_reserveButton->show();
    // The reserve button takes the build button's place, and its focus.
    if (m_buildHadFocus && focusWidget() == m_focusAfterDisable)
        m_reserveButton->setFocus(Qt::OtherFocusReason);
    m_buildButton->hide();
}

bool MainWindow::dateListKeyPressed(int station, int key, Qt::KeyboardModifiers modifiers)
{
    const DateListKey asked = dateListKey(key, modifiers);
    // Other keys return false and go to QListView's own handling.
    if (asked == DateListKey::Other)
        return false;
    if (asked == DateListKey::ReserveButton) {
        // Works without a selected entry, for the station whose list last had the focus.
        m_broadcasts->reserveFromButton(m_lastListStation);
        return true;
    }
    const int index = selectedEntry(station);
    // With no selected entry, Enter, S and Space are still consumed and do nothing.
    if (index < 0)
        return true;
    // The remaining case after Choose and Reserve is Unreserve.
    if (asked == DateListKey::Choose)
        m_broadcasts->choose(station, index);
    else if (asked == DateListKey::Reserve)
        m_broadcasts->reserve(station, index);
    else
        m_broadcasts->unreserve(station, index);
    return true;
}

void MainWindow::chooseSelectedEntry(int station)
{
    const int index = selectedEntry(station);
    if (index >= 0)
        m_broadcasts->choose(station, index);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_texts.retranslate();
        // The date lists are retranslated too, because their lines hold weekday names.
        m_lists.retranslate();  // the date lines' weekdays
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing goes through the same exit request as the exit button.
    m_controller->requestExit();
    // The window closes only if the request has marked the program ended by the time it returns;
    // otherwise the close is ignored and the window stays open.
    if (m_context.state.ended)
        event->accept();
    else
        event->ignore();
}

}  // namespace tolvanir
