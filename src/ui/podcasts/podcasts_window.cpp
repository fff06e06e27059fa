// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/podcasts/podcasts_window.h"

#include "control/app_controller.h"
#include "control/episode_downloads.h"
#include "control/podcast_work.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "podcasts/notes_page.h"
#include "podcasts/podcasts.h"
#include "podcasts/search_results.h"
#include "ui/download_band.h"
#include "ui/focus_tracker.h"
#include "ui/item_focus.h"
#include "ui/main/focus_report.h"
#include "ui/podcasts/notes_window.h"
#include "ui/podcasts/podcasts_focus.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace tolvanir {
namespace {

// The most episodes a search lists.
constexpr int kMostResults = 1000;

// Plain keys (no Alt, Ctrl or Shift) go to `keyHook` first; it returns true
// when the list must not handle the key itself.
class KeyedListView : public QListView {
public:
    // One row selected at a time, no editing in place, and rows of one height.
    explicit KeyedListView(QWidget* parent) : QListView(parent)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
    }
    // Empty, so typed letters never jump to a row that starts with them, including letters the
    // hook does not take.
    void keyboardSearch(const QString&) override {}
    std::function<bool(int key)> keyHook;
    // Runs as the focus enters, before the view reports its current item.
    std::function<void()> beforeFocusIn;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The keypad modifier is masked out, so keypad Enter and keypad arrows still count as
        // plain keys.
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Keys the hook turns down go on to the ordinary list handling, such as the arrows and
        // Home.
        if (keyHook && plain && keyHook(event->key())) {
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        // Runs before the base handler, so a row it selects is the one reported as the focus
        // arrives.
        if (beforeFocusIn)
            beforeFocusIn();
        QListView::focusInEvent(event);
        reportCurrentItemFocus(this);
    }
};

// -1 when the view has no current index.
int currentRow(const QListView* view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// A current index without a selection counts as none; so does a view with no model, like the
// episode list before any show is chosen.
int selectedRow(const QListView* view)
{
    if (!view->model() || !view->selectionModel() || !view->selectionModel()->hasSelection())
        return -1;
    return currentRow(view);
}

void setCurrentRow(QListView* view, int row)
{
    // No model, a negative row or a row past the end does nothing.
    if (!view->model() || !view->selectionModel() || row < 0 || row >= view->model()->rowCount())
        return;
    const QModelIndex index = view->model()->index(row, 0);
    // ClearAndSelect makes the row current and the only selected one, so selectedRow then finds
    // it.
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

}  // namespace

PodcastsWindow::PodcastsWindow(AppContext& context, Podcasts& podcasts, AppController& controller,
                               EpisodeDownloads& episodes, PodcastWork& work, std::function<void()> back,
                               QWidget* parent)
    : QMainWindow(parent), m_context(context), m_podcasts(podcasts), m_controller(controller), m_episodes(episodes),
      m_work(work),
      m_back(std::move(back)), m_focusTracker(new FocusTracker(this)),
      m_results(new SearchResults(podcasts.shows(), this))
{
    setObjectName(QStringLiteral("tolvanirP"));
    m_texts.windowTitle(this, QT_TR_NOOP("tolvanir　ポッドキャスト画面"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // The lists take all the spare height; the band keeps its natural height.
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildBottomBand());
    setCentralWidget(central);
    buildMenus();
    // Needs both lists and the band built; Tab goes show list, episode list, URL box.
    setTabOrder(m_showList, m_episodeList);
    setTabOrder(m_episodeList, m_band->urlBox());
    resize(760, 480);
    m_notes = new NotesWindow(m_context, this);
    connect(&m_work, &PodcastWork::opened, this, &PodcastsWindow::opened);
    connect(&m_podcasts, &Podcasts::readingProgress, this, &PodcastsWindow::showReadingProgress);
}

PodcastsWindow::~PodcastsWindow() = default;

QWidget* PodcastsWindow::buildLists()
{
    // Page 0 holds the show and episode lists and page 1 the search results; leaveResults relies
    // on index 0.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildEpisodeLists());
    m_pages->addWidget(buildResultList());
    return m_pages;
}

QWidget* PodcastsWindow::buildEpisodeLists()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    auto* shows = new KeyedListView(area);
    shows->setObjectName(QStringLiteral("showList"));
    m_texts.accessibleName(shows, QT_TR_NOOP("番組リスト"));
    // The show list keeps one model; the episode list's model is swapped per show by showChosen.
    shows->setModel(&m_podcasts.shows());
    shows->keyHook = [this](int key) { return showListKey(key); };
    // Moving through the shows swaps the episode list's model at once.
    connect(shows->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { showChosen(current.isValid() ? current.row() : -1); });
    // A show removed or moved: the list's current row may stay the same
    // number and name another show.
    connect(&m_podcasts.shows(), &QAbstractItemModel::rowsRemoved, this,
            [this] { showChosen(currentRow(m_showList)); });
    connect(&m_podcasts.shows(), &QAbstractItemModel::layoutChanged, this,
            [this] { showChosen(currentRow(m_showList)); });
    // A double click on a show moves the focus to its episodes.
    connect(shows, &QListView::doubleClicked, this, [this] { focusEpisodeList(); });
    // The name set here is what reportFocus later reads from m_context.state.focusName.
    m_focusTracker->track(shows, [this] { m_context.state.focusName = showListTag(); });
    m_showList = shows;
    // The width is shared 3 to 4 between the show list and the episode list.
    row->addWidget(shows, 3);

    auto* episodes = new KeyedListView(area);
    episodes->setObjectName(QStringLiteral("episodeList"));
    m_texts.accessibleName(episodes, QT_TR_NOOP("エピソードリスト"));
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

QWidget* PodcastsWindow::buildResultList()
{
    auto* results = new KeyedListView(this);
    results->setObjectName(QStringLiteral("searchList"));
    m_texts.accessibleName(results, QT_TR_NOOP("検索結果"));
    results->setModel(m_results);
    results->keyHook = [this](int key) { return episodeKey(key); };
    // As in the episode list: the first found episode is selected as the focus comes, when none
    // is.
    results->beforeFocusIn = [this] {
        if (selectedResult() < 0)
            setCurrentRow(m_resultList, 0);
    };
    connect(results, &QListView::doubleClicked, this, [this] { chooseSelectedEpisode(); });
    m_focusTracker->track(results, [this] { m_context.state.focusName = searchListTag(); });
    m_resultList = results;
    return results;
}

QWidget* PodcastsWindow::buildBottomBand()
{
    // The URL box here is read-only.
    m_band = new DownloadBand(DownloadBand::UrlBox::ReadOnly, this);
    m_focusTracker->track(m_band->urlBox(), [this] { m_context.state.focusName = urlBoxTag(); });
    return m_band;
}

void PodcastsWindow::open()
{
    m_work.open();
    // While the library is still being read, the status says so and the focus goes to the show
    // list now; opened() selects a show later.
    if (m_work.isWaitingForTheLibrary()) {
        m_band->setStatusText(LiveText::translated(staticMetaObject.className(), QT_TR_NOOP("エピソードを読み込んでいます")));
        focusShowList();
    }
}

// The lists are filled: the first show selected when none is.
void PodcastsWindow::opened()
{
    // A hidden screen is left alone.
    if (!isVisible())
        return;
    if (selectedShow() < 0 && m_podcasts.shows().count() > 0)
        selectShow(0);
    // The focus goes to the show list unless the listener is in a list already.
    QWidget* focus = focusWidget();
    // Focus already in the episode list or the results stays there.
    if (focus != m_episodeList && focus != m_resultList)
        focusShowList();
}

void PodcastsWindow::showReadingProgress(int done, int total)
{
    // While done < total the status text and the bar are shown, for example 30 of 100; at done ==
    // total both are cleared, the bar to 0 of 0.
    m_band->setStatusText(done < total ? LiveText::translated(staticMetaObject.className(),
                                                      QT_TR_NOOP("エピソードの記録をデータベースに移しています"))
                               : LiveText());
    m_band->setProgress(done < total ? done : 0, done < total ? total : 0);
}

// The episode list shows the selected show's episodes.
void PodcastsWindow::showChosen(int row)
{
    // A row of -1, or one past the last show, leaves the episode list with no model, so it is
    // empty.
    EpisodeList* episodes = row >= 0 && row < m_podcasts.shows().count() ? &m_podcasts.shows().episodes(row) : nullptr;
    // The model is set only when it differs, so a signal that leaves the same show at the row
    // keeps the episode selection.
    if (m_episodeList->model() != episodes)
        m_episodeList->setModel(episodes);
    // m_autoDownload is still null until buildMenus has run, which comes after the lists are
    // built.
    if (m_autoDownload)
        m_autoDownload->setChecked(m_podcasts.shows().autoDownload(row));
}

bool PodcastsWindow::showListKey(int key)
{
    // Right, Return and Enter go to the episodes; other keys stay with the list.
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
    // Left goes back to the shows; every other key is handled as an episode key.
    if (key != Qt::Key_Left)
        return episodeKey(key);
    focusShowList();
    return true;
}

// The keys an episode's line takes, in the episode list and in the search
// results alike.
bool PodcastsWindow::episodeKey(int key)
{
    // Read once before the switch; S and Space pass the pair to m_episodes as it is.
    const auto [show, row] = currentEpisode();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseSelectedEpisode();
        return true;
    case Qt::Key_S:
        m_episodes.reserve(show, row);
        return true;
    case Qt::Key_Space:
        m_episodes.unreserve(show, row);
        return true;
    case Qt::Key_I:
        showNotes();
        return true;
    default:
        return false;
    }
}

std::pair<int, int> PodcastsWindow::currentEpisode() const
{
    // place() turns a result row into its (show, episode) pair; selectedResult() is -1 when no
    // result is selected.
    if (isShowingResults())
        return m_results->place(selectedResult());
    const int show = selectedShow();
    const int episode = selectedEpisode();
    // Both a show and an episode must be selected; a show alone gives (-1, -1).
    return show >= 0 && episode >= 0 ? std::pair{show, episode} : std::pair{-1, -1};
}

void PodcastsWindow::chooseSelectedEpisode()
{
    const auto [show, row] = currentEpisode();
    if (row >= 0)
        m_episodes.choose(show, row);
}

// ---- the notes ----

void PodcastsWindow::showNotes()
{
    const auto [show, row] = currentEpisode();
    // Nothing comes back when the episode has no notes to show, and then no notes window opens.
    const auto episode = m_podcasts.withNotes(show, row);
    if (!episode)
        return;
    // The same line again when the notes close, wherever a refresh moved it.
    QListView* list = isShowingResults() ? m_resultList : m_episodeList;
    const QPersistentModelIndex line = list->currentIndex();
    // Its headings and dates are the language's.
    const LiveText page = LiveText::made([episode = *episode] { return notesPageText(episode); });
    // Run as the notes close: the row is set again only if the list still shows the same model
    // (another show chosen meanwhile changes it), then the window and list take the focus.
    m_notes->showNotes(episode->title, page, [this, list, line] {
        if (line.isValid() && list->model() == line.model())
            setCurrentRow(list, line.row());
        activateWindow();
        list->setFocus(Qt::OtherFocusReason);
    });
}

// ---- the search ----

void PodcastsWindow::search()
{
    if (!m_context.svc.dialogs)
        return;
    const QString typed = m_context.svc.dialogs->input(tr("探す言葉を入力してください。"), tr("検索"), QString());
    // A blank answer searches nothing.
    if (typed.trimmed().isEmpty())
        return;
    // The podcasts are opened first when they are not open yet.
    if (!m_podcasts.isOpen())
        m_work.open();
    bool ok = true;
    // At most kMostResults hits; ok turns false when the search fails.
    QList<SearchHit> hits = m_podcasts.search(typed, kMostResults, &ok);
    if (!ok) {
        m_context.svc.dialogs->message(tr("検索できませんでした"));
        return;
    }
    if (hits.isEmpty()) {
        announce(m_context, tr("「%1」は見つかりませんでした").arg(typed.trimmed()));
        return;
    }
    // Recorded only when coming from the lists, so a search made from the results keeps the list
    // from before: the episode list if it had the focus, else the show list.
    if (!isShowingResults())
        m_beforeResults = focusWidget() == m_episodeList ? static_cast<QWidget*>(m_episodeList) : m_showList;
    m_results->setHits(std::move(hits));
    m_pages->setCurrentWidget(m_resultList);
    // The first hit is selected and focused, then the count is announced.
    setCurrentRow(m_resultList, 0);
    m_resultList->setFocus(Qt::OtherFocusReason);
    announce(m_context, tr("検索結果 %n 件", nullptr, m_results->count()));
}

bool PodcastsWindow::isShowingResults() const
{
    return m_pages->currentWidget() == m_resultList;
}

// Esc: back from the search results; otherwise it stops the download that
// runs, as in the main window.
void PodcastsWindow::escape()
{
    if (isShowingResults()) {
        leaveResults();
        return;
    }
    // Out of the results, Esc cancels the download that runs.
    m_controller.cancel();
}

void PodcastsWindow::leaveResults()
{
    m_pages->setCurrentIndex(0);
    // Without a recorded list the focus goes to the show list.
    QWidget* back = m_beforeResults ? m_beforeResults : m_showList;
    back->setFocus(Qt::OtherFocusReason);
}

// ---- F1 ----

void PodcastsWindow::reportFocus()
{
    const int show = selectedShow();
    const int episode = selectedEpisode();
    // Empty texts stand for no show or no episode selected.
    const QString showText = show >= 0 ? m_podcasts.shows().text(show) : QString();
    const QString episodeText = show >= 0 && episode >= 0 ? m_podcasts.shows().episodes(show).text(episode) : QString();
    const QString resultText = m_results->text(selectedResult());
    // podcastsFocusReport decides from focusName what is read out and which widget the focus goes
    // back to.
    const PodcastsFocusReport report =
        podcastsFocusReport(m_context.state.focusName, showText, episodeText, resultText);
    announce(m_context, report.text);
    if (report.target == PodcastsFocusReport::ShowList)
        focusShowList();
    else if (report.target == PodcastsFocusReport::EpisodeList)
        focusEpisodeList();
    else if (report.target == PodcastsFocusReport::SearchList)
        m_resultList->setFocus(Qt::OtherFocusReason);
    else if (report.target == PodcastsFocusReport::UrlBox)
        m_band->urlBox()->setFocus(Qt::OtherFocusReason);
}

// ---- selections and focus ----

int PodcastsWindow::selectedShow() const
{
    // Like selectedRow, but without the model check.
    return m_showList->selectionModel() && m_showList->selectionModel()->hasSelection() ? currentRow(m_showList) : -1;
}

int PodcastsWindow::selectedEpisode() const
{
    return selectedRow(m_episodeList);
}

int PodcastsWindow::selectedResult() const
{
    return isShowingResults() ? selectedRow(m_resultList) : -1;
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
    // The lists are on the page the results hide, so the results are left first.
    if (isShowingResults())
        leaveResults();
    m_showList->setFocus(Qt::OtherFocusReason);
}

void PodcastsWindow::focusEpisodeList()
{
    if (isShowingResults())
        leaveResults();
    m_episodeList->setFocus(Qt::OtherFocusReason);
}

void PodcastsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The lists' own lines are built again too, with the window's texts.
        m_texts.retranslate();
        // The lists' lines (dates, counts, marks) are made again too.
        m_podcasts.shows().retranslate();
        m_results->retranslate();
    }
    QMainWindow::changeEvent(event);
}

void PodcastsWindow::closeEvent(QCloseEvent* event)
{
    // Closing is always accepted, and m_back runs each time.
    event->accept();
    if (m_back)
        m_back();
}

}  // namespace tolvanir
