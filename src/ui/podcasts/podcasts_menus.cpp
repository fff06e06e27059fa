// SPDX-License-Identifier: GPL-3.0-or-later
// The podcast screen's menus and the commands that only they give.
#include "control/app_controller.h"
#include "control/podcast_work.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "podcasts/podcasts.h"
#include "ui/podcasts/podcasts_guide.h"
#include "ui/podcasts/podcasts_settings.h"
#include "ui/podcasts/podcasts_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QListView>
#include <QMenuBar>
#include <QShortcut>

namespace tolvanir {
namespace {

// File-dialog filter shared by the OPML import and export dialogs, translated in the
// PodcastsWindow context so it follows the language; its second entry lets any file be picked.
QString opmlFilter()
{
    return QCoreApplication::translate("tolvanir::PodcastsWindow", "OPML (*.opml *.xml);;すべてのファイル (*)");
}

// An item whose caption follows the language.
QAction* addItem(TranslatedTexts& texts, QMenu* menu, const char* caption, const QString& name)
{
    // The action is made with no text; its caption comes only from `texts`, which keeps the
    // untranslated source so the caption can follow the language.
    QAction* item = menu->addAction(QString());
    texts.text(item, caption);
    // The object name is a fixed literal, so it stays the same whatever language the caption is
    // in.
    item->setObjectName(name);
    return item;
}

// Same as addItem, but for a submenu on the bar, whose title goes through `texts`.
QMenu* addMenu(TranslatedTexts& texts, QMenuBar* bar, const char* title, const QString& name)
{
    QMenu* menu = bar->addMenu(QString());
    texts.title(menu, title);
    menu->setObjectName(name);
    return menu;
}

// An action placed straight on the menu bar: a command with no submenu under it.
QAction* addBarItem(TranslatedTexts& texts, QMenuBar* bar, const char* caption, const QString& name)
{
    QAction* item = bar->addAction(QString());
    texts.text(item, caption);
    item->setObjectName(name);
    return item;
}

}  // namespace

void PodcastsWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    // Menus and bar items appear on the bar in the order they are added here; the show, episode
    // and settings menus come from helpers called part-way through, so they fall between the items
    // around those calls.
    QMenu* focusMenu = addMenu(m_texts, bar, QT_TR_NOOP("ﾌｫｰｶｽ(&F)"), QStringLiteral("focusMB"));
    connect(addItem(m_texts, focusMenu, QT_TR_NOOP("番組リストに移動(&0)"), QStringLiteral("focusM_0")),
            &QAction::triggered, this, &PodcastsWindow::focusShowList);
    connect(addItem(m_texts, focusMenu, QT_TR_NOOP("エピソードリストに移動(&1)"), QStringLiteral("focusM_1")),
            &QAction::triggered, this, &PodcastsWindow::focusEpisodeList);

    QAction* refresh = addBarItem(m_texts, bar, QT_TR_NOOP("更新(&U)"), QStringLiteral("refreshMB"));
    // The refresh is handed straight to the podcast work; the window adds nothing of its own.
    connect(refresh, &QAction::triggered, &m_work, &PodcastWork::refresh);

    QAction* find = addBarItem(m_texts, bar, QT_TR_NOOP("検索(&K)"), QStringLiteral("searchMB"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // Window-wide, so Ctrl+F works whichever list or box inside the window has the focus.
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, &PodcastsWindow::search);

    buildShowMenu();
    buildEpisodeMenu();

    QAction* add = addBarItem(m_texts, bar, QT_TR_NOOP("購読追加(&A)"), QStringLiteral("addMB"));
    connect(add, &QAction::triggered, this, [this] { m_work.addSubscription(); });
    // The show added is selected, so that Right reads its episodes.
    connect(&m_work, &PodcastWork::subscriptionAdded, this, [this](int show) {
        // The signal can come while this screen is hidden; then the selection and focus are left
        // as they are.
        if (!isVisible())
            return;
        selectShow(show);
        focusShowList();
    });

    QAction* remove = addBarItem(m_texts, bar, QT_TR_NOOP("購読解除(&D)"), QStringLiteral("removeMB"));
    connect(remove, &QAction::triggered, this, [this] {
        // selectedShow() is -1 when no show is selected and is passed on as it is; focusShowList
        // then also leaves the search results if they were shown.
        m_work.removeSubscription(selectedShow());
        focusShowList();
    });

    QMenu* opml = addMenu(m_texts, bar, QT_TR_NOOP("OPML(&O)"), QStringLiteral("opmlMB"));
    connect(addItem(m_texts, opml, QT_TR_NOOP("OPML読み込み"), QStringLiteral("opml_0")), &QAction::triggered, this,
            &PodcastsWindow::importOpml);
    connect(addItem(m_texts, opml, QT_TR_NOOP("OPML書き出し"), QStringLiteral("opml_1")), &QAction::triggered, this,
            &PodcastsWindow::exportOpml);

    buildSettingsMenu();

    QAction* player = addBarItem(m_texts, bar, QT_TR_NOOP("再生画面(&V)"), QStringLiteral("playerMB"));
    connect(player, &QAction::triggered, this, [this] {
        // Stays empty until setPlayerScreenOpener is called; until then the item does nothing.
        if (m_openPlayerScreen)
            m_openPlayerScreen();
    });

    QAction* cancel = addBarItem(m_texts, bar, QT_TR_NOOP("ﾀﾞｳﾝﾛｰﾄﾞ中止(&Q)"), QStringLiteral("chushiMB"));
    // Disabled from the start; each workStateChanged re-reads isDownloadRunning, so the item is
    // only usable while a download runs.
    cancel->setEnabled(false);
    connect(cancel, &QAction::triggered, &m_controller, &AppController::cancel);
    connect(&m_controller, &AppController::workStateChanged, cancel,
            [this, cancel] { cancel->setEnabled(m_controller.isDownloadRunning()); });

    QMenu* guide = addMenu(m_texts, bar, QT_TR_NOOP("ｶﾞｲﾄﾞ(&G)"), QStringLiteral("helpMB"));
    // One item per guide topic, named guide_0, guide_1 and so on; the captions come from
    // podcastsGuideCaption rather than a source string, so m_texts is given a lambda that sets the
    // caption.
    for (int i = 0; i < podcastsGuideTopicCount(); ++i) {
        QAction* item = guide->addAction(QString());
        item->setObjectName(QStringLiteral("guide_%1").arg(i));
        m_texts.call([item, i] { item->setText(podcastsGuideCaption(i)); }, item);
        connect(item, &QAction::triggered, this, [this, i] {
            // Without a dialogs service the guide items do nothing; `i` is the topic the guide
            // starts from.
            if (m_context.svc.dialogs)
                showPodcastsGuide(*m_context.svc.dialogs, i);
        });
    }

    QAction* back = addBarItem(m_texts, bar, QT_TR_NOOP("戻る(&R)"), QStringLiteral("modoru"));
    // close() ends in closeEvent, which runs m_back.
    connect(back, &QAction::triggered, this, [this] { close(); });

    // F1 has no menu item; the action is added to the window itself so that its shortcut still
    // works.
    QAction* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("kie"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &PodcastsWindow::reportFocus);

    // Esc leaves the search results, or cancels the download that runs.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // escape() leaves the search results when they are shown, and only otherwise cancels.
    connect(escape, &QShortcut::activated, this, &PodcastsWindow::escape);
}

// The commands on the selected show: its marks, whether it downloads by
// itself, and the order of the shows.
void PodcastsWindow::buildShowMenu()
{
    QMenu* menu = addMenu(m_texts, menuBar(), QT_TR_NOOP("番組(&B)"), QStringLiteral("showMB"));
    // Row -1 stands for the whole show, as the "すべて" captions say; the bool says whether the mark
    // is set or cleared.
    connect(addItem(m_texts, menu, QT_TR_NOOP("すべての新着の印を消す(&N)"), QStringLiteral("show_0")), &QAction::triggered,
            this, [this] { m_work.markFresh(selectedShow(), -1, false); });
    connect(addItem(m_texts, menu, QT_TR_NOOP("すべてに済の印を付ける(&H)"), QStringLiteral("show_1")), &QAction::triggered,
            this, [this] { m_work.markHeard(selectedShow(), -1, true); });
    connect(addItem(m_texts, menu, QT_TR_NOOP("すべての済の印を消す(&J)"), QStringLiteral("show_2")), &QAction::triggered,
            this, [this] { m_work.markHeard(selectedShow(), -1, false); });
    menu->addSeparator();
    // Kept as a member so that showChosen can update its check mark whenever another show is
    // chosen.
    m_autoDownload = addItem(m_texts, menu, QT_TR_NOOP("新しいエピソードを自動でダウンロード(&T)"), QStringLiteral("show_3"));
    m_autoDownload->setCheckable(true);
    connect(m_autoDownload, &QAction::triggered, this, [this](bool on) {
        m_work.setAutoDownload(selectedShow(), on);
        // The check is read back from the model after the change, so it shows what the model
        // holds, not just what was clicked.
        m_autoDownload->setChecked(m_podcasts.shows().autoDownload(selectedShow()));
    });
    m_newsFirst = addItem(m_texts, menu, QT_TR_NOOP("新着のある番組を先に並べる(&S)"), QStringLiteral("show_4"));
    m_newsFirst->setCheckable(true);
    connect(m_newsFirst, &QAction::triggered, this, [this](bool on) { m_work.setNewsFirst(on); });
    // Both check marks are refreshed each time the menu opens, and the automatic download item is
    // disabled while no show is selected.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        m_autoDownload->setChecked(m_podcasts.shows().autoDownload(selectedShow()));
        m_autoDownload->setEnabled(selectedShow() >= 0);
        m_newsFirst->setChecked(m_podcasts.shows().isNewsFirst());
    });
}

// The commands on the selected episode (in the search results while they
// are shown).
void PodcastsWindow::buildEpisodeMenu()
{
    QMenu* menu = addMenu(m_texts, menuBar(), QT_TR_NOOP("ｴﾋﾟｿｰﾄﾞ(&E)"), QStringLiteral("episodeMB"));
    connect(addItem(m_texts, menu, QT_TR_NOOP("内容(&I)"), QStringLiteral("episode_0")), &QAction::triggered, this,
            &PodcastsWindow::showNotes);
    connect(addItem(m_texts, menu, QT_TR_NOOP("新着の印を消す(&N)"), QStringLiteral("episode_1")), &QAction::triggered, this,
            [this] {
                // currentEpisode() gives (-1, -1) when nothing is selected, and row < 0 skips the
                // command; in the search results the pair is the found episode's show and row.
                const auto [show, row] = currentEpisode();
                if (row >= 0)
                    m_work.markFresh(show, row, false);
            });
    connect(addItem(m_texts, menu, QT_TR_NOOP("済の印を付ける(&H)"), QStringLiteral("episode_2")), &QAction::triggered, this,
            [this] {
                const auto [show, row] = currentEpisode();
                if (row >= 0)
                    m_work.markHeard(show, row, true);
            });
    connect(addItem(m_texts, menu, QT_TR_NOOP("済の印を消す(&J)"), QStringLiteral("episode_3")), &QAction::triggered, this,
            [this] {
                const auto [show, row] = currentEpisode();
                if (row >= 0)
                    m_work.markHeard(show, row, false);
            });
}

void PodcastsWindow::buildSettingsMenu()
{
    QMenu* menu = addMenu(m_texts, menuBar(), QT_TR_NOOP("設定(&S)"), QStringLiteral("settingsMB"));
    connect(addItem(m_texts, menu, QT_TR_NOOP("自動更新の間隔(&1)"), QStringLiteral("settings_0")), &QAction::triggered,
            this, &PodcastsWindow::askRefreshHours);
    connect(addItem(m_texts, menu, QT_TR_NOOP("自動ダウンロードで残す空き容量(&2)"), QStringLiteral("settings_1")),
            &QAction::triggered, this, &PodcastsWindow::askFreeSpace);
}

void PodcastsWindow::askRefreshHours()
{
    // Without a dialogs service the setting cannot be asked, so nothing changes.
    Dialogs* dialogs = m_context.svc.dialogs;
    if (!dialogs)
        return;
    // The box starts with the hours stored now.
    const QString typed =
        dialogs->input(tr("番組を自動で更新する間隔を、時間で入力してください（0 から 168。0 は自動で更新しません）。"),
                       tr("自動更新の間隔"), QString::number(m_context.prefs.refreshHours()));
    // A blank answer leaves the setting as it is, with no message.
    if (typed.trimmed().isEmpty())
        return;
    // Accepts 0 to 168 in half- or full-width digits; anything else gets the message, and the
    // stored value stays.
    const auto hours = typedRefreshHours(typed);
    if (!hours) {
        dialogs->message(tr("0 から 168 までの数を入力してください"));
        return;
    }
    m_context.prefs.setRefreshHours(*hours);
    // Called only after the new hours are stored.
    m_work.startPeriodicRefresh();
    // For example, 6 announces "自動更新の間隔を 6 時間にしました", and 0 announces that there is no automatic
    // refresh.
    announce(m_context, refreshHoursText(*hours));
}

void PodcastsWindow::askFreeSpace()
{
    Dialogs* dialogs = m_context.svc.dialogs;
    if (!dialogs)
        return;
    // The stored megabytes are shown as GB, for example 512 as "0.5".
    const QString typed =
        dialogs->input(tr("自動ダウンロードのときに保存先に残す空き容量を、GB で入力してください（例: 1、0.5）。"),
                       tr("自動ダウンロードで残す空き容量"), gigabytesText(m_context.prefs.freeSpaceMegabytes()));
    if (typed.trimmed().isEmpty())
        return;
    // For example, "0.5" gives 512 and "2" gives 2048; a rejected text gets the message and the
    // stored value stays.
    const auto megabytes = typedFreeSpaceMegabytes(typed);
    if (!megabytes) {
        dialogs->message(tr("GB の数を入力してください（例: 1、0.5）"));
        return;
    }
    m_context.prefs.setFreeSpaceMegabytes(*megabytes);
    announce(m_context, tr("自動ダウンロードで残す空き容量を %1 GB にしました").arg(gigabytesText(*megabytes)));
}

void PodcastsWindow::importOpml()
{
    // A cancelled dialog gives an empty path, and then nothing is read.
    const QString path = QFileDialog::getOpenFileName(this, tr("OPML読み込み"), QString(), opmlFilter());
    if (!path.isEmpty())
        m_work.importOpml(path);
}

void PodcastsWindow::exportOpml()
{
    // A file name is suggested; an empty path from a cancelled dialog writes nothing.
    const QString path = QFileDialog::getSaveFileName(this, tr("OPML書き出し"),
                                                      QStringLiteral("tolvanir-subscriptions.opml"), opmlFilter());
    if (!path.isEmpty())
        m_work.exportOpml(path);
}

}  // namespace tolvanir
