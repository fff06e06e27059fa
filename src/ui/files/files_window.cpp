// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/files_window.h"

#include "core/app_context.h"
#include "ui/files/files_guide.h"
#include "ui/files/files_screen.h"
#include "ui/focus_tracker.h"
#include "ui/item_focus.h"
#include "ui/fonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace tolvanir {
namespace {

// Builds an object name from a base and an index, e.g. indexed("OptionF", 2) gives "OptionF_2";
// the options and menu items below are named this way.
QString indexed(const char* name, int index)
{
    return QString::fromLatin1(name) + QLatin1Char('_') + QString::number(index);
}

// Plain keys (no Alt, Ctrl or Shift) go to `keyHook` before the control's own
// handling; the hook returns true when the control must not handle the key.
using KeyHook = std::function<bool(int key)>;

// Only the keypad flag is ignored: an arrow from the number pad still reaches the hook, while
// Shift+Down, for instance, goes straight to the list's own handling.
bool isPlainKey(const QKeyEvent* event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class HookedListView : public QListView {
public:
    explicit HookedListView(QWidget* parent) : QListView(parent)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setUniformItemSizes(true);
    }
    // Type-ahead search is switched off, so a letter key never jumps to an entry whose text starts
    // with it; letters only reach the hook.
    void keyboardSearch(const QString&) override {}
    KeyHook keyHook;

protected:
    // When the hook handles the key, the event is accepted and the base handling skipped, so the
    // list does not act on the same key as well; with no hook set, or with a modified key, the
    // list handles it as usual.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (keyHook && isPlainKey(event) && keyHook(event->key())) {
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListView::focusInEvent(event);
        reportCurrentItemFocus(this);
    }
};

// An option button whose own key handling is framed: `beforeKey` runs
// before it, `afterKey` after it (an arrow key moves to the next option of
// the row and clicks it, then gives it the focus).
class FramedKeysRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void()> beforeKey;
    std::function<void()> afterKey;

protected:
    // Both hooks run around every key the button receives, whether or not the button itself acts
    // on it, so for the options built by makeOption the flag set before the key is cleared after
    // it.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (beforeKey)
            beforeKey();
        QRadioButton::keyPressEvent(event);
        if (afterKey)
            afterKey();
    }
};

// The row of a list view's current item, -1 when it has none.
int currentRow(const QListView* view)
{
    // Uses the current index, not the selection: once setCurrentRow has cleared the selection
    // model, the current index is gone too and this gives -1.
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Does nothing when the view has no model yet. A row outside 0..rowCount()-1 clears both the
// selection and the current item, e.g. row -1, or row 5 in a list of 5 entries; otherwise the row
// becomes the current item and the only selected one, and is scrolled into view. A change of
// current item emits currentRowChanged, which buildLists listens to for the drive list.
void setCurrentRow(QListView* view, int row)
{
    if (!view->model() || !view->selectionModel())
        return;
    if (row < 0 || row >= view->model()->rowCount()) {
        view->selectionModel()->clear();
        return;
    }
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
}

}  // namespace

// m_screen is built in the initializer list, before any control, because buildLists gives the
// views the screen's models and every handler calls into the screen; the screen gets this window
// as its FilesScreenView. All controls exist before buildTabOrder links them.
FilesWindow::FilesWindow(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow,
                         QString programFolder, std::function<void()> back, QWidget* parent)
    : QMainWindow(parent), m_context(context), m_back(std::move(back)),
      m_screen(std::make_unique<FilesScreen>(context, lists, mainWindow, *this, std::move(programFolder))),
      m_focusTracker(new FocusTracker(this))
{
    setObjectName(QStringLiteral("tolvanir0"));
    m_texts.windowTitle(this, QT_TR_NOOP("tolvanir　MP3ファイル画面"));
    m_texts.call([this] { m_screen->languageChanged(); });
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildOptionBand());
    layout->addWidget(buildLists(), 1);
    setCentralWidget(central);
    buildMenus();
    buildTabOrder();
    resize(608, 429);
}

// Defined here rather than in the header, where FilesScreen is only declared, so that the
// unique_ptr deletes a complete type.
FilesWindow::~FilesWindow() = default;

QWidget* FilesWindow::buildOptionBand()
{
    auto* band = new QWidget(this);
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);

    // Focus option i stands for the FilesPlace with value i (0 file list, 1 folder list, 2 drive
    // list, 3 sort options); showFocusPlace relies on this when it indexes m_focusOptions by the
    // place.
    auto* focusFrame = new QGroupBox(band);
    m_texts.title(focusFrame, QT_TR_NOOP("ﾌｫｰｶｽ"));
    focusFrame->setObjectName(QStringLiteral("Frame1"));
    auto* focusRow = new QHBoxLayout(focusFrame);
    static const char* const focusCaptions[4] = {QT_TR_NOOP("ﾌｧｲﾙ"), QT_TR_NOOP("ﾌｫﾙﾀﾞ"), QT_TR_NOOP("ﾄﾞﾗｲﾌﾞ"),
                                                 QT_TR_NOOP("他")};
    for (int i = 0; i < 4; ++i) {
        m_focusOptions[i] = makeOption(focusCaptions[i], focusFrame);
        m_focusOptions[i]->setObjectName(indexed("OptionF", i));
        connect(m_focusOptions[i], &QRadioButton::clicked, this, [this, i] { m_screen->focusOptionClicked(i); });
        m_focusTracker->track(m_focusOptions[i], [this, i] { m_screen->focusOptionFocused(i); });
        focusRow->addWidget(m_focusOptions[i]);
    }
    row->addWidget(focusFrame);

    // The sort options sit in their own group box, so, being auto-exclusive among siblings, they
    // turn each other off but leave the focus options alone.
    auto* sortFrame = new QGroupBox(band);
    m_texts.title(sortFrame, QT_TR_NOOP("並び替え"));
    sortFrame->setObjectName(QStringLiteral("Frame2"));
    auto* sortRow = new QHBoxLayout(sortFrame);
    static const char* const sortCaptions[2] = {QT_TR_NOOP("作成日 降順(&T)"), QT_TR_NOOP("名前順(&N)")};
    for (int i = 0; i < 2; ++i) {
        m_sortOptions[i] = makeOption(sortCaptions[i], sortFrame);
        m_sortOptions[i]->setObjectName(indexed("OptionS", i));
        connect(m_sortOptions[i], &QRadioButton::clicked, this, [this, i] { m_screen->sortOptionClicked(i); });
        m_focusTracker->track(m_sortOptions[i], [this, i] { m_screen->sortOptionFocused(i); });
        sortRow->addWidget(m_sortOptions[i]);
    }
    // Newest first is on at the start; setChecked emits no clicked signal, so sortOptionClicked
    // does not run here.
    m_sortOptions[0]->setChecked(true);
    row->addWidget(sortFrame);
    return band;
}

// The option buttons act on a click by moving the focus; when the click
// comes from an arrow key, the move waits until the button has handled the
// key, which ends by focusing the option itself.
QRadioButton* FilesWindow::makeOption(const char* caption, QWidget* parent)
{
    auto* option = new FramedKeysRadioButton(parent);
    m_texts.text(option, caption);
    // While the button handles the key, a moveFocus asked for by the click it makes is held in
    // m_waitingFocusMove instead of being done.
    option->beforeKey = [this] { m_focusMoveWaits = true; };
    option->afterKey = [this] {
        m_focusMoveWaits = false;
        // The flag is cleared first so that moveFocus acts at once instead of storing the move
        // again, and std::exchange empties the stored move so it runs once. Example: Right on
        // "ﾌｫﾙﾀﾞ" checks and clicks "ﾄﾞﾗｲﾌﾞ", then focuses it; a move to the drive list asked for
        // during that click is done only now, so the button's final focusing cannot take the focus
        // back.
        if (const std::optional<FilesPlace> place = std::exchange(m_waitingFocusMove, std::nullopt))
            moveFocus(*place);
    };
    return option;
}

// The drive list sits top left above the folder list, which spans rows 1 and 2; on the right the
// folder label spans rows 0 and 1 above the file list in row 2. The columns share the width 3 to
// 5, and row 2 takes the spare height.
QWidget* FilesWindow::buildLists()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    // A list rather than a drop-down: a screen reader reads a list by its
    // name, a drop-down by its current entry.
    auto* drives = new HookedListView(area);
    drives->setObjectName(QStringLiteral("Drive1"));
    m_texts.accessibleName(drives, QT_TR_NOOP("ドライブリスト"));
    drives->setModel(&m_screen->drives());
    // The height limit is five text lines of the view's font, with no frame or spacing counted.
    drives->setMaximumHeight(drives->fontMetrics().height() * 5);
    drives->keyHook = [this](int key) { return m_screen->driveListKey(key); };
    // Connected after setModel, because setting a model gives the view a new selection model.
    // Changes made through setSelectedDrive raise m_settingDrive and so never reach driveChosen;
    // the user's moves do.
    connect(drives->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_settingDrive)
            m_screen->driveChosen();
    });
    m_focusTracker->track(drives, [this] { m_screen->driveListFocused(); });
    m_driveList = drives;
    grid->addWidget(drives, 0, 0);

    auto* folders = new HookedListView(area);
    folders->setObjectName(QStringLiteral("Dir1"));
    m_texts.accessibleName(folders, QT_TR_NOOP("フォルダリスト"));
    folders->setModel(&m_screen->folders());
    folders->keyHook = [this](int key) { return m_screen->folderListKey(key); };
    // pressed comes with a mouse press on an entry and doubleClicked with a double click; keys
    // reach the screen only through folderListKey.
    connect(folders, &QListView::pressed, this, [this](const QModelIndex& index) {
        m_screen->folderPressed(index.row());
    });
    connect(folders, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        m_screen->folderOpened(index.row());
    });
    m_focusTracker->track(folders, [this] { m_screen->folderListFocused(); });
    m_folderList = folders;
    grid->addWidget(folders, 1, 0, 2, 1);

    // "folder" is only a first text; the screen replaces it through setFolderLabel.
    m_folderLabel = new QLabel(QStringLiteral("folder"), area);
    m_folderLabel->setObjectName(QStringLiteral("LabelF"));
    m_folderLabel->setFont(largerFont(m_folderLabel));
    grid->addWidget(m_folderLabel, 0, 1, 2, 1);

    auto* files = new HookedListView(area);
    files->setObjectName(QStringLiteral("list1"));
    m_texts.accessibleName(files, QT_TR_NOOP("ファイルリスト"));
    files->setFont(fixedPitchFont(files));
    files->setModel(&m_screen->files());
    files->keyHook = [this](int key) { return m_screen->fileListKey(key); };
    // A double click is preceded by the press that selects the line, so playSelected finds that
    // line selected.
    connect(files, &QListView::doubleClicked, this, [this] { m_screen->playSelected(); });
    m_focusTracker->track(files, [this] { m_screen->fileListFocused(); });
    m_fileList = files;
    grid->addWidget(files, 2, 1);

    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 5);
    grid->setRowStretch(2, 1);
    return area;
}

void FilesWindow::buildMenus()
{
    QMenuBar* bar = menuBar();

    // Menus and items are made with empty text, which the m_texts calls that follow supply.
    QMenu* focusMenu = bar->addMenu(QString());
    m_texts.title(focusMenu, QT_TR_NOOP("フォーカス(&F)"));
    focusMenu->setObjectName(QStringLiteral("focusMB"));
    static const char* const focusCaptions[3] = {QT_TR_NOOP("ﾌｧｲﾙに移動(&0)"), QT_TR_NOOP("ﾌｫﾙﾀﾞに移動(&1)"),
                                                 QT_TR_NOOP("ﾄﾞﾗｲﾌﾞに移動(&2)")};
    for (int i = 0; i < 3; ++i) {
        QAction* item = focusMenu->addAction(QString());
        m_texts.text(item, focusCaptions[i]);
        item->setObjectName(indexed("focusM", i));
        // setChecked emits no clicked signal, so the item calls focusOptionClicked itself and does
        // what a click on option i does. Items exist for the first three places only; the sort
        // options have none.
        connect(item, &QAction::triggered, this, [this, i] {
            m_focusOptions[i]->setChecked(true);
            m_screen->focusOptionClicked(i);
        });
    }

    QAction* change = bar->addAction(QString());
    m_texts.text(change, QT_TR_NOOP("保存先変更(&C)"));
    change->setObjectName(QStringLiteral("downMB"));
    connect(change, &QAction::triggered, this, [this] { m_screen->changeDownloadFolder(); });

    QAction* make = bar->addAction(QString());
    m_texts.text(make, QT_TR_NOOP("ﾌｫﾙﾀﾞ作成(&M)"));
    make->setObjectName(QStringLiteral("Foldermk"));
    connect(make, &QAction::triggered, this, [this] { m_screen->makeFolder(); });

    m_deleteItem = bar->addAction(QString());
    m_texts.text(m_deleteItem, QT_TR_NOOP("削除(&D)"));
    m_deleteItem->setObjectName(QStringLiteral("delMB"));
    // Stays disabled until the screen calls setDeleteEnabled.
    m_deleteItem->setEnabled(false);
    connect(m_deleteItem, &QAction::triggered, this, [this] { m_screen->deleteSelected(); });

    QMenu* sortMenu = bar->addMenu(QString());
    m_texts.title(sortMenu, QT_TR_NOOP("並び替え(&S)"));
    sortMenu->setObjectName(QStringLiteral("sortMB"));
    static const char* const sortCaptions[2] = {QT_TR_NOOP("作成日順"), QT_TR_NOOP("名前順")};
    for (int i = 0; i < 2; ++i) {
        QAction* item = sortMenu->addAction(QString());
        m_texts.text(item, sortCaptions[i]);
        item->setObjectName(indexed("sort", i));
        // sortChosen gets the item's index, 0 for creation date and 1 for name, the same numbering
        // as the sort options.
        connect(item, &QAction::triggered, this, [this, i] { m_screen->sortChosen(i); });
    }

    QMenu* guide = bar->addMenu(QString());
    m_texts.title(guide, QT_TR_NOOP("ｶﾞｲﾄﾞ(&G)"));
    guide->setObjectName(QStringLiteral("helpbar"));
    for (int i = 0; i < filesGuideTopicCount(); ++i) {
        QAction* item = guide->addAction(QString());
        m_texts.call([item, i] { item->setText(filesGuideCaption(i)); }, item);
        item->setObjectName(indexed("helpm", i));
        connect(item, &QAction::triggered, this, [this, i] { m_screen->showGuide(i); });
    }

    QAction* back = bar->addAction(QString());
    m_texts.text(back, QT_TR_NOOP("戻る(&R)"));
    back->setObjectName(QStringLiteral("modoru"));
    // close() runs closeEvent, which calls m_back.
    connect(back, &QAction::triggered, this, [this] { close(); });

    // F1: carried by the window, not shown as an empty menu item that a
    // screen reader would read as blank.
    QAction* f1 = new QAction(this);
    f1->setObjectName(QStringLiteral("kie"));
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    // The shortcut works while the focus is anywhere in this window, the lists and options
    // included.
    f1->setShortcutContext(Qt::WindowShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, [this] { m_screen->reportFocus(); });
}

void FilesWindow::buildTabOrder()
{
    // Tab goes file list, folder list, drive list, the two sort options, then the four focus
    // options; each setTabOrder call links one pair, so the nine widgets take eight calls.
    const QList<QWidget*> order{m_fileList,        m_folderList,      m_driveList,      m_sortOptions[0],
                                m_sortOptions[1], m_focusOptions[0], m_focusOptions[1], m_focusOptions[2],
                                m_focusOptions[3]};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FilesWindow::load()
{
    m_screen->open();
}

void FilesWindow::focusFileList()
{
    m_fileList->setFocus(Qt::OtherFocusReason);
}

// Reads the selection rather than the current item, unlike folderHighlight and selectedDrive, so a
// current line that is not selected counts as no file.
int FilesWindow::selectedFile() const
{
    const QModelIndexList rows = m_fileList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FilesWindow::selectFile(int row)
{
    setCurrentRow(m_fileList, row);
}

int FilesWindow::folderHighlight() const
{
    return currentRow(m_folderList);
}

void FilesWindow::setFolderHighlight(int row)
{
    setCurrentRow(m_folderList, row);
}

int FilesWindow::selectedDrive() const
{
    return currentRow(m_driveList);
}

void FilesWindow::setSelectedDrive(int index)
{
    // The flag is raised only while the row is set, so the currentRowChanged this may cause does
    // not call driveChosen; setting the row that is already current emits nothing.
    m_settingDrive = true;
    setCurrentRow(m_driveList, index);
    m_settingDrive = false;
}

QString FilesWindow::folderLabel() const
{
    return m_folderLabel->text();
}

void FilesWindow::setFolderLabel(const QString& text)
{
    m_folderLabel->setText(text);
}

void FilesWindow::setDeleteEnabled(bool enabled)
{
    m_deleteItem->setEnabled(enabled);
}

bool FilesWindow::isNewestFirstOn() const
{
    return m_sortOptions[0]->isChecked();
}

void FilesWindow::setSortOption(int option)
{
    // Any option other than 0 means by name, e.g. 1 or 7. setChecked emits no clicked signal, and
    // the buttons' auto-exclusivity turns the other option off.
    m_sortOptions[option == 0 ? 0 : 1]->setChecked(true);
}

void FilesWindow::showFocusPlace(FilesPlace place)
{
    // The place's value is the option's index, as laid out in buildOptionBand; the focus itself
    // does not move.
    m_focusOptions[int(place)]->setChecked(true);
}

void FilesWindow::moveFocus(FilesPlace place)
{
    // While an option button is handling a key, the move is kept for that button's afterKey in
    // makeOption; a later move asked for meanwhile replaces an earlier one.
    if (m_focusMoveWaits) {
        m_waitingFocusMove = place;
        return;
    }
    QWidget* target = nullptr;
    switch (place) {
    case FilesPlace::FileList:
        target = m_fileList;
        break;
    case FilesPlace::FolderList:
        target = m_folderList;
        break;
    case FilesPlace::DriveList:
        target = m_driveList;
        break;
    case FilesPlace::SortOptions:
        // For the sort options the focus goes to whichever of the two is on.
        target = m_sortOptions[0]->isChecked() ? m_sortOptions[0] : m_sortOptions[1];
        break;
    }
    target->setFocus(Qt::OtherFocusReason);
}

void FilesWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_texts.retranslate();
    QMainWindow::changeEvent(event);
}

void FilesWindow::closeEvent(QCloseEvent* event)
{
    // The file list becomes the window's focus widget before the window goes. The close is always
    // accepted, and m_back then runs if it is set.
    focusFileList();
    event->accept();
    if (m_back)
        m_back();
}

}  // namespace tolvanir
