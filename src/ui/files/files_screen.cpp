// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/files_screen.h"

#include "control/main_window_view.h"
#include "core/announce.h"
#include "core/app_context.h"
#include "core/dialogs.h"
#include "core/disk_space.h"
#include "core/download_folder.h"
#include "core/free_space.h"
#include "core/paths.h"
#include "core/program_info.h"
#include "lists/saved_files.h"
#include "podcasts/podcasts.h"

#include <Qt>

namespace tolvanir {
namespace {

// Counts both Return and the keypad's Enter.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The folder that holds `folder`: the text up to the separator before its
// last name, whether or not it ends in a separator; empty for the root.
QString parentFolder(const QString& folder)
{
    // The search starts at size-2, so one trailing separator is skipped. For "/home/a/b/" or
    // "/home/a/b" it finds index 7 and gives "/home/a/". For "/a" it gives "/", and for "/" it
    // gives empty text.
    const qsizetype at = folder.lastIndexOf(QLatin1Char('/'), folder.size() - 2);
    return folder.size() < 2 || at < 0 ? QString() : folder.left(at + 1);
}

// The label text of a folder: one trailing separator removed, the root kept.
QString folderLabelText(const QString& folder)
{
    // "/home/a/" becomes "/home/a"; "/" stays as it is.
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        return folder.chopped(1);
    return folder;
}

QString driveAnnouncement(const QString& name)
{
    return QCoreApplication::translate("tolvanir::FilesScreen", "%1ﾄﾞﾗｲﾌﾞ").arg(name);
}

}  // namespace

FilesScreen::FilesScreen(AppContext& context, BroadcastLists& lists, MainWindowView& mainWindow,
                         FilesScreenView& view, QString programFolder)
    : m_context(context), m_lists(lists), m_mainWindow(mainWindow), m_view(view),
      m_programFolder(std::move(programFolder))
{
}

void FilesScreen::open()
{
    // Without a disk service the list is empty, so indexOfPath gives -1 and the drive selection is
    // left alone.
    m_drives.reset(m_context.svc.disk ? m_context.svc.disk->volumes() : QList<Volume>());
    m_view.setSortOption(0);
    m_currentFolder = m_context.prefs.downloadFolder();
    const int drive = m_drives.indexOfPath(m_currentFolder);
    if (drive >= 0)
        m_view.setSelectedDrive(drive);
    // If the download folder cannot be opened, its state decides the outcome. If its volume is
    // absent, the setting is kept and the list stays empty. Otherwise the default folder replaces
    // it.
    if (!openFolder(withSeparator(m_currentFolder))) {
        if (downloadFolderState(m_currentFolder, m_drives.volumes()) == DownloadFolderState::VolumeAbsent) {
            keepUnavailableDownloadFolder();
            return;
        }
        replaceMissingDownloadFolder();
    }

    // Read again, because replaceMissingDownloadFolder may have just changed the setting.
    const QString hozon = m_context.prefs.downloadFolder();
    QString parent = parentFolder(hozon);
    // When the download folder is a root, the selected drive's root is opened instead.
    if (parent.isEmpty())
        parent = withSeparator(m_drives.rootPath(m_view.selectedDrive()));
    // The parent is opened so the download folder sits among its subfolders. The match compares
    // withSeparator forms, so a trailing separator on either side does not matter.
    openFolder(parent);
    if (m_folders.subfolderCount() == 0)
        return;
    for (int k = 0; k < m_folders.subfolderCount(); ++k) {
        if (withSeparator(m_folders.entryPath(k)) == withSeparator(hozon)) {
            m_view.setFolderHighlight(m_folders.rowOf(k));
            break;
        }
    }
    // openFolder(parent) made the parent current, so this puts the download folder back as current
    // and lists its files.
    setCurrentFolder(hozon);
}

// The download folder is gone: the default folder takes its place, in the
// settings file too, the main window shows it, and the user is told.
void FilesScreen::replaceMissingDownloadFolder()
{
    // The old path is kept for the message before the setting is overwritten.
    const QString missing = m_context.prefs.downloadFolder();
    const QString folder = defaultDownloadFolder(m_programFolder);
    m_currentFolder = folder;
    // Stored with a separator. The marks of the lists and of the podcasts are then redone against
    // the new folder.
    m_context.prefs.setDownloadFolder(withSeparator(folder));
    remarkAll(m_lists, m_context.prefs.downloadFolder());
    if (m_podcasts)
        m_podcasts->remark(m_context.prefs.downloadFolder());
    m_mainWindow.setFreeSpaceText(freeSpaceText(m_context));
    openFolder(withSeparator(folder));
    m_context.svc.dialogs->message(downloadFolderProblemText(DownloadFolderState::Missing, missing) + cr
                                   + tr("保存先を %1 に変更しました。").arg(m_context.prefs.downloadFolder()));
}

// The download folder's disk is not connected: the setting, the settings
// file and the marks stay as they are until it is, the file list is empty,
// and the user is told.
void FilesScreen::keepUnavailableDownloadFolder()
{
    // The listing runs on the unreachable folder, and the setting is left untouched.
    setCurrentFolder(m_context.prefs.downloadFolder());
    m_context.svc.dialogs->message(
        downloadFolderProblemText(DownloadFolderState::VolumeAbsent, m_context.prefs.downloadFolder()));
}

void FilesScreen::mklist()
{
    // savedEpisodeCheck returns an empty function when there are no podcasts.
    const QList<Mp3File> found = readMp3Files(withSeparator(m_currentFolder), savedEpisodeCheck());
    const bool newestFirst = m_view.isNewestFirstOn();
    // The order is recorded only when files were found: 0 for newest first, 1 for by name.
    if (!found.isEmpty())
        m_context.state.sortOrder = newestFirst ? 0 : 1;
    m_files.reset(sortedLines(found, newestFirst ? FileOrder::NewestFirst : FileOrder::ByName));
    m_view.setFolderLabel(folderLabelText(m_currentFolder));
    m_view.setDeleteEnabled(m_files.count() > 0);
    // The first file is selected, or -1 for none.
    m_view.selectFile(m_files.count() > 0 ? 0 : -1);
}

// The podcast episodes the program saved in the current folder are listed
// whatever their extension (an episode may be Ogg or AAC).
std::function<bool(const QString&)> FilesScreen::savedEpisodeCheck()
{
    if (!m_podcasts)
        return {};
    // The episode record is refilled for the download folder before each listing.
    m_podcasts->fill(m_context.prefs.downloadFolder());  // the record as read ahead at start
    // The check copies the pointer and the folder, so it keeps testing against the folder that was
    // current when the list was made.
    Podcasts* podcasts = m_podcasts;
    const QString folder = m_currentFolder;
    return [podcasts, folder](const QString& name) { return !podcasts->files().episodeOf(folder, name).isEmpty(); };
}

void FilesScreen::setCurrentFolder(const QString& folder)
{
    // Every change of the current folder rebuilds the file list.
    m_currentFolder = folder;
    mklist();
}

// Makes the folder the folder list's open folder, highlighted; as with every
// change of the open folder, it becomes the current folder.
bool FilesScreen::openFolder(const QString& folder)
{
    // If opening fails, the view and the current folder are left unchanged.
    if (!m_folders.open(folder))
        return false;
    m_view.setFolderHighlight(m_folders.rowOf(-1));
    // Uses the folder list's own path, not the argument as given.
    setCurrentFolder(m_folders.path());
    return true;
}

void FilesScreen::openDrive(int index)
{
    // An index outside the list gives an empty root and nothing is opened.
    const QString root = m_drives.rootPath(index);
    if (!root.isEmpty())
        openFolder(root);
}

int FilesScreen::highlightedEntry() const
{
    const int row = m_view.folderHighlight();
    // Turns the view's row into the folder list's entry index; -1 when nothing is highlighted.
    return row < 0 ? -1 : m_folders.relativeOf(row);
}

void FilesScreen::fileListFocused()
{
    // reportFocus matches these tags after lowercasing, so "listDrive" is found as "listdrive".
    m_context.state.focusName = QStringLiteral("list1");
    m_view.showFocusPlace(FilesPlace::FileList);
}

void FilesScreen::folderListFocused()
{
    m_context.state.focusName = QStringLiteral("listdir");
    m_view.showFocusPlace(FilesPlace::FolderList);
    QString text = tr("ﾌｫｰｶｽはﾌｫﾙﾀﾞﾘｽﾄです。");
    if (m_files.count() > 0)
        text += tr("選択されているのは　%1").arg(m_folders.entryPath(highlightedEntry()));
    announce(m_context, text);
}

void FilesScreen::driveListFocused()
{
    m_context.state.focusName = QStringLiteral("listDrive");
    m_view.showFocusPlace(FilesPlace::DriveList);
    QString text = tr("ﾌｫｰｶｽはﾄﾞﾗｲﾌﾞﾘｽﾄです。");
    const int drive = m_view.selectedDrive();
    if (drive > 0)
        text += tr("選択されているﾄﾞﾗｲﾌﾞは%1").arg(driveAnnouncement(m_drives.spokenName(drive)));
    announce(m_context, text);
}

void FilesScreen::sortOptionFocused(int option)
{
    // The lambda is kept in m_focusDescription, so languageChanged can rebuild the text. Option 0
    // names the newest-first order.
    describeFocus(LiveText::made(
        [option] { return tr("並び替えオプションボタン") + cr + (option == 0 ? tr("作成日降順") : tr("名前順")); }));
    m_view.showFocusPlace(FilesPlace::SortOptions);
}

// The focus options record a tag of the sort options' kind, which F1
// reports as it stands.
void FilesScreen::focusOptionFocused(int option)
{
    // Only marked here. tr() translates the chosen entry at call time, and the range check matches
    // the four entries.
    static const char* const kPlaces[] = {QT_TR_NOOP("ファイル"), QT_TR_NOOP("フォルダ"), QT_TR_NOOP("ドライブ"),
                                          QT_TR_NOOP("他")};
    if (option < 0 || option > 3)
        return;
    describeFocus(LiveText::made([option] { return tr("フォーカス移動オプションボタン") + cr + tr(kPlaces[option]); }));
}

void FilesScreen::describeFocus(LiveText description)
{
    m_focusDescription = std::move(description);
    // The text in the current language becomes both the focus tag and the copy that
    // languageChanged compares against.
    m_focusDescriptionTag = m_focusDescription.text();
    m_context.state.focusName = m_focusDescriptionTag;
}

// Only while the tag is still the one made here: a control focused since
// has recorded its own.
void FilesScreen::languageChanged()
{
    // Example: a sort option is focused in Japanese, then the language changes. The tag still
    // equals the Japanese text, so it is rebuilt in the new language. Any other focus since then
    // has replaced focusName, and then nothing happens.
    if (m_focusDescriptionTag.isEmpty() || m_context.state.focusName != m_focusDescriptionTag)
        return;
    m_focusDescriptionTag = m_focusDescription.text();
    m_context.state.focusName = m_focusDescriptionTag;
}

bool FilesScreen::fileListKey(int key)
{
    // Only Left and Enter are consumed; other keys go on to the list.
    if (key == Qt::Key_Left) {
        m_view.moveFocus(FilesPlace::FolderList);
        return true;
    }
    if (isEnter(key)) {
        playSelected();
        return true;
    }
    return false;
}

bool FilesScreen::folderListKey(int key)
{
    const int h = highlightedEntry();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter makes the highlighted entry current without opening it, then moves to the file
        // list.
        m_currentFolder = m_folders.entryPath(h);
        announce(m_context, m_currentFolder);
        mklist();
        m_view.moveFocus(FilesPlace::FileList);
        return true;
    case Qt::Key_Left:
        m_view.moveFocus(FilesPlace::DriveList);
        return true;
    case Qt::Key_Right:
        // Right opens the highlighted entry; if that fails, the key is still consumed. After
        // opening, the first subfolder, if any, becomes current and highlighted.
        if (!openFolder(m_folders.entryPath(h)))
            return true;
        if (m_folders.subfolderCount() > 0) {
            m_currentFolder = m_folders.entryPath(0);
            m_view.setFolderHighlight(m_folders.rowOf(0));
        }
        announce(m_context, m_currentFolder);
        mklist();
        return true;
    case Qt::Key_Down:
        // The current folder moves to the next entry ahead of the list's own move; false lets the
        // list move its highlight. At the last subfolder nothing changes.
        if (h < m_folders.subfolderCount() - 1) {
            m_currentFolder = m_folders.entryPath(h + 1);
            announce(m_context, m_currentFolder);
            mklist();
        }
        return false;
    case Qt::Key_Up: {
        // At the top the entry above is empty, so the highlighted entry itself stays current.
        QString above = m_folders.entryPath(h - 1);
        if (above.isEmpty())
            above = m_folders.entryPath(h);
        m_currentFolder = above;
        announce(m_context, m_currentFolder);
        mklist();
        return false;
    }
    default:
        return false;
    }
}

bool FilesScreen::driveListKey(int key)
{
    const int d = m_view.selectedDrive();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openDrive(d);
        m_view.moveFocus(FilesPlace::FolderList);
        return true;
    case Qt::Key_Down: {
        // At the last drive the same drive is announced again.
        const int e = d < m_drives.count() - 1 ? d + 1 : d;
        announce(m_context, driveAnnouncement(m_drives.spokenName(e)));
        return false;
    }
    case Qt::Key_Up:
        // At the first drive nothing is announced.
        if (d > 0)
            announce(m_context, driveAnnouncement(m_drives.spokenName(d - 1)));
        return false;
    default:
        return false;
    }
}

void FilesScreen::folderPressed(int row)
{
    // A single press makes the folder current without reopening the folder list.
    setCurrentFolder(m_folders.entryPath(m_folders.relativeOf(row)));
}

void FilesScreen::folderOpened(int row)
{
    // A double-click opens the folder, which refills the folder list around it.
    openFolder(m_folders.entryPath(m_folders.relativeOf(row)));
}

void FilesScreen::driveChosen()
{
    openDrive(m_view.selectedDrive());
}

void FilesScreen::focusOptionClicked(int place)
{
    // The four focus options map directly onto FilesPlace values 0 to 3.
    if (place >= 0 && place <= 3)
        m_view.moveFocus(FilesPlace(place));
}

void FilesScreen::sortOptionClicked(int option)
{
    // The list is rebuilt only when the order changed. mklist reads the order from the view, so
    // sortChosen sets the view's option first.
    if (m_context.state.sortOrder != option) {
        m_context.state.sortOrder = option;
        mklist();
    }
    m_view.moveFocus(FilesPlace::FileList);
}

void FilesScreen::sortChosen(int option)
{
    m_view.setSortOption(option);
    sortOptionClicked(option);
}

void FilesScreen::reportFocus()
{
    // Lowercased so that "listDrive" matches.
    const QString tag = m_context.state.focusName.toLower();
    QString text;
    if (tag == QLatin1String("list1")) {
        text = tr("フォーカスはファイルリスト") + cr + cr;
        if (m_files.count() == 0) {
            text += tr("MP３ファイルはありません。 ");
        } else {
            // The blank before the number stands where a minus sign would.
            text += tr("MP３ファイルの数は  %n。", nullptr, m_files.count()) + cr
                + cr + tr("選択されているファイルは ") + cr + m_files.fileName(m_view.selectedFile());
        }
        m_context.svc.dialogs->message(text + cr);
        m_view.moveFocus(FilesPlace::FileList);
    } else if (tag == QLatin1String("listdir")) {
        text = tr("フォーカスはフォルダリストです。") + cr + cr;
        const QString path = m_folders.entryPath(highlightedEntry());
        if (!path.isEmpty())
            text += tr("選択されているフォルダは ") + cr + path + cr;
        m_context.svc.dialogs->message(text);
        m_view.moveFocus(FilesPlace::FolderList);
    } else if (tag == QLatin1String("listdrive")) {
        text = tr("フォーカスはドライブリストです。") + cr + cr + tr("選択されているドライブは ")
            + m_drives.entryText(m_view.selectedDrive()) + cr + cr;
        m_context.svc.dialogs->message(text);
        m_view.moveFocus(FilesPlace::DriveList);
    } else {
        // Any other tag, such as a description set by describeFocus, is reported as stored.
        m_context.svc.dialogs->message(tr("フォーカスは%1").arg(m_context.state.focusName));
    }
}

}  // namespace tolvanir
