// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_window.h"

#include "control/app_controller.h"
#include "control/podcast_work.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "podcasts/podcasts.h"
#include "ui/download_status.h"
#include "ui/focus_tracker.h"
#include "ui/fonts.h"
#include "ui/item_focus.h"
#include "ui/main/focus_report.h"
#include "ui/podcasts/podcasts_focus.h"
#include "ui/podcasts/podcasts_guide.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProgressBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <utility>

namespace tolvanir {
namespace {

// Plain keys (no Alt, Ctrl or Shift) go to `keyHook` first; it returns true
// when the list must not handle the key itself.
class KeyedListView : public QListView {
public:
    explicit KeyedListView(QWidget* parent) : QListView(parent)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
    }
    void keyboardSearch(const QString&) override {}
    std::function<bool(int key)> keyHook;
    // Runs as the focus enters, before the view reports its current item.
    std::function<void()> beforeFocusIn;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (keyHook && plain && keyHook(event->key())) {
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (beforeFocusIn)
            beforeFocusIn();
        QListView::focusInEvent(event);
        reportCurrentItemFocus(this);
    }
};

int currentRow(const QListView* view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void setCurrentRow(QListView* view, int row)
{
    if (!view->model() || !view->selectionModel() || row < 0 || row >= view->model()->rowCount())
        return;
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

const QString kOpmlFilter = QStringLiteral("OPML (*.opml *.xml);;すべてのファイル (*)");

}  // namespace

PodcastsWindow::PodcastsWindow(AppContext& context, Podcasts& podcasts, AppController& controller,
                               PodcastWork& work, std::function<void()> back, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_podcasts(podcasts), m_controller(controller), m_work(work),
      m_back(std::move(back)), m_focusTracker(new FocusTracker(this))
{
    setObjectName(QStringLiteral("tolvanirP"));
    setWindowTitle(QStringLiteral("tolvanir　ポッドキャスト画面"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildBottomBand());
    setCentralWidget(central);
    buildMenus();
    setTabOrder(m_showList, m_episodeList);
    setTabOrder(m_episodeList, m_urlBox);
    resize(760, 480);
}

PodcastsWindow::~PodcastsWindow() = default;

QWidget* PodcastsWindow::buildLists()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* shows = new KeyedListView(area);
    shows->setObjectName(QStringLiteral("showList"));
    shows->setAccessibleName(QStringLiteral("番組リスト"));
    shows->setModel(&m_podcasts.shows());
    shows->keyHook = [this](int key) { return showListKey(key); };
    connect(shows->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showChosen(current.isValid() ? current.row() : -1); });
    // A show removed: the list's current row may stay the same number and
    // name another show.
    connect(&m_podcasts.shows(), &QAbstractItemModel::rowsRemoved, this,
            [this] { showChosen(currentRow(m_showList)); });
    connect(shows, &QListView::doubleClicked, this, [this] { focusEpisodeList(); });
    m_focusTracker->track(shows, [this] { m_context.state.focusName = showListTag(); });
    m_showList = shows;
    row->addWidget(shows, 3);

    auto* episodes = new KeyedListView(area);
    episodes->setObjectName(QStringLiteral("episodeList"));
    episodes->setAccessibleName(QStringLiteral("エピソードリスト"));
    episodes->keyHook = [this](int key) { return episodeListKey(key); };
    // The newest episode is selected as the focus comes, not while the
    // listener moves through the shows: a list that changes its selection
    // away from the focus is read out by screen readers all the same.
    episodes->beforeFocusIn = [this] {
        if (selectedEpisode() < 0)
            selectEpisode(0);
    };
    connect(episodes, &QListView::doubleClicked, this, [this] { chooseSelectedEpisode(); });
    m_focusTracker->track(episodes, [this] { m_context.state.focusName = episodeListTag(); });
    m_episodeList = episodes;
    row->addWidget(episodes, 4);
    return area;
}

QWidget* PodcastsWindow::buildBottomBand()
{
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("URL"), band);
    row->addWidget(label);
    m_urlBox = new QLineEdit(band);
    m_urlBox->setObjectName(QStringLiteral("Text1"));
    m_urlBox->setAccessibleName(QStringLiteral("URL"));
    m_urlBox->setReadOnly(true);
    label->setBuddy(m_urlBox);
    m_focusTracker->track(m_urlBox, [this] { m_context.state.focusName = urlBoxTag(); });
    row->addWidget(m_urlBox, 3);
    const DownloadStatusWidgets status = addDownloadStatus(band, row);
    m_statusLabel = status.status;
    m_progress = status.progress;
    return band;
}

void PodcastsWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    QMenu* focusMenu = bar->addMenu(QStringLiteral("ﾌｫｰｶｽ(&F)"));
    focusMenu->setObjectName(QStringLiteral("focusMB"));
    QAction* toShows = focusMenu->addAction(QStringLiteral("番組リストに移動(&0)"));
    toShows->setObjectName(QStringLiteral("focusM_0"));
    connect(toShows, &QAction::triggered, this, &PodcastsWindow::focusShowList);
    QAction* toEpisodes = focusMenu->addAction(QStringLiteral("エピソードリストに移動(&1)"));
    toEpisodes->setObjectName(QStringLiteral("focusM_1"));
    connect(toEpisodes, &QAction::triggered, this, &PodcastsWindow::focusEpisodeList);

    QAction* refresh = bar->addAction(QStringLiteral("更新(&U)"));
    refresh->setObjectName(QStringLiteral("refreshMB"));
    connect(refresh, &QAction::triggered, &m_work, &PodcastWork::refresh);

    QAction* add = bar->addAction(QStringLiteral("購読追加(&A)"));
    add->setObjectName(QStringLiteral("addMB"));
    connect(add, &QAction::triggered, this, [this] { m_work.addSubscription(); });
    // The show added is selected, so that Right reads its episodes.
    connect(&m_work, &PodcastWork::subscriptionAdded, this, [this](int show) {
        if (!isVisible())
            return;
        selectShow(show);
        focusShowList();
    });

    QAction* remove = bar->addAction(QStringLiteral("購読解除(&D)"));
    remove->setObjectName(QStringLiteral("removeMB"));
    connect(remove, &QAction::triggered, this, [this] {
        m_work.removeSubscription(selectedShow());
        focusShowList();
    });

    QMenu* opml = bar->addMenu(QStringLiteral("OPML(&O)"));
    opml->setObjectName(QStringLiteral("opmlMB"));
    QAction* in = opml->addAction(QStringLiteral("OPML読み込み"));
    in->setObjectName(QStringLiteral("opml_0"));
    connect(in, &QAction::triggered, this, &PodcastsWindow::importOpml);
    QAction* out = opml->addAction(QStringLiteral("OPML書き出し"));
    out->setObjectName(QStringLiteral("opml_1"));
    connect(out, &QAction::triggered, this, &PodcastsWindow::exportOpml);

    QAction* player = bar->addAction(QStringLiteral("再生画面(&V)"));
    player->setObjectName(QStringLiteral("playerMB"));
    connect(player, &QAction::triggered, this, [this] {
        if (m_openPlayerScreen)
            m_openPlayerScreen();
    });

    QAction* cancel = bar->addAction(QStringLiteral("ﾀﾞｳﾝﾛｰﾄﾞ中止(&Q)"));
    cancel->setObjectName(QStringLiteral("chushiMB"));
    cancel->setEnabled(false);
    connect(cancel, &QAction::triggered, &m_controller, &AppController::cancel);
    connect(&m_controller, &AppController::workStateChanged, cancel,
            [this, cancel] { cancel->setEnabled(m_controller.isDownloadRunning()); });

    QMenu* guide = bar->addMenu(QStringLiteral("ｶﾞｲﾄﾞ(&G)"));
    guide->setObjectName(QStringLiteral("helpMB"));
    const QStringList captions = podcastsGuideCaptions();
    for (int i = 0; i < captions.size(); ++i) {
        QAction* item = guide->addAction(captions[i]);
        item->setObjectName(QStringLiteral("guide_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, i] {
            if (m_context.svc.dialogs)
                showPodcastsGuide(*m_context.svc.dialogs, i);
        });
    }

    QAction* back = bar->addAction(QStringLiteral("戻る(&R)"));
    back->setObjectName(QStringLiteral("modoru"));
    connect(back, &QAction::triggered, this, [this] { close(); });

    QAction* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("kie"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &PodcastsWindow::reportFocus);

    // Esc cancels the download that runs, as in the main window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, &m_controller, &AppController::cancel);
}

void PodcastsWindow::open()
{
    m_work.open();
    if (selectedShow() < 0 && m_podcasts.shows().count() > 0)
        selectShow(0);
    focusShowList();
}

// The episode list shows the selected show's episodes.
void PodcastsWindow::showChosen(int row)
{
    EpisodeList* episodes = row >= 0 && row < m_podcasts.shows().count() ? &m_podcasts.shows().episodes(row) : nullptr;
    if (m_episodeList->model() != episodes)
        m_episodeList->setModel(episodes);
}

bool PodcastsWindow::showListKey(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        focusEpisodeList();
        return true;
    default:
        return false;
    }
}

bool PodcastsWindow::episodeListKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        focusShowList();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseSelectedEpisode();
        return true;
    case Qt::Key_S:
        m_controller.reserveEpisode(selectedShow(), selectedEpisode());
        return true;
    case Qt::Key_Space:
        m_controller.unreserveEpisode(selectedShow(), selectedEpisode());
        return true;
    default:
        return false;
    }
}

void PodcastsWindow::chooseSelectedEpisode()
{
    const int episode = selectedEpisode();
    if (episode >= 0)
        m_controller.chooseEpisode(selectedShow(), episode);
}

void PodcastsWindow::reportFocus()
{
    const int show = selectedShow();
    const int episode = selectedEpisode();
    const QString showText = show >= 0 ? m_podcasts.shows().text(show) : QString();
    const QString episodeText = show >= 0 && episode >= 0 ? m_podcasts.shows().episodes(show).text(episode) : QString();
    const PodcastsFocusReport report = podcastsFocusReport(m_context.state.focusName, showText, episodeText);
    announce(m_context, report.text);
    if (report.target == PodcastsFocusReport::ShowList)
        focusShowList();
    else if (report.target == PodcastsFocusReport::EpisodeList)
        focusEpisodeList();
    else if (report.target == PodcastsFocusReport::UrlBox)
        m_urlBox->setFocus(Qt::OtherFocusReason);
}

void PodcastsWindow::importOpml()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("OPML読み込み"), QString(), kOpmlFilter);
    if (!path.isEmpty())
        m_work.importOpml(path);
}

void PodcastsWindow::exportOpml()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("OPML書き出し"),
                                                      QStringLiteral("tolvanir-subscriptions.opml"), kOpmlFilter);
    if (!path.isEmpty())
        m_work.exportOpml(path);
}

int PodcastsWindow::selectedShow() const
{
    return m_showList->selectionModel() && m_showList->selectionModel()->hasSelection() ? currentRow(m_showList) : -1;
}

int PodcastsWindow::selectedEpisode() const
{
    if (!m_episodeList->model() || !m_episodeList->selectionModel()
        || !m_episodeList->selectionModel()->hasSelection())
        return -1;
    return currentRow(m_episodeList);
}

void PodcastsWindow::selectShow(int row)
{
    setCurrentRow(m_showList, row);
}

void PodcastsWindow::selectEpisode(int row)
{
    setCurrentRow(m_episodeList, row);
}

void PodcastsWindow::focusShowList()
{
    m_showList->setFocus(Qt::OtherFocusReason);
}

void PodcastsWindow::focusEpisodeList()
{
    m_episodeList->setFocus(Qt::OtherFocusReason);
}

void PodcastsWindow::setFreeSpaceText(const QString&) {}

void PodcastsWindow::setUrlText(const QString& text)
{
    m_urlBox->setText(text);
    m_urlBox->repaint();
}

void PodcastsWindow::setStatusText(const QString& text)
{
    showStatusText(m_statusLabel, text);
}

void PodcastsWindow::setProgress(qint64 received, qint64 total)
{
    showDownloadProgress(m_progress, received, total);
}

void PodcastsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (m_back)
        m_back();
}

}  // namespace tolvanir
