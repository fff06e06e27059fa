// SPDX-License-Identifier: GPL-3.0-or-later
// The file operations of the saved-file screen: play, delete, change the
// download folder, make a folder, and the guide.
#include "ui/files/files_screen.h"

#include "control/main_window_view.h"
#include "core/app_context.h"
#include "core/desktop_services.h"
#include "core/dialogs.h"
#include "core/disk_space.h"
#include "core/folders.h"
#include "core/free_space.h"
#include "core/paths.h"
#include "core/program_info.h"
#include "core/text_numbers.h"
#include "lists/saved_files.h"
#include "podcasts/podcasts.h"
#include "ui/files/files_guide.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace tolvanir {

void FilesScreen::playSelected()
{
    const int row = m_view.selectedFile();
    if (row < 0 || m_files.count() == 0)
        return;
    m_view.selectFile(row);
    const QString name = m_files.fileName(row);
    if (name.isEmpty())
        return;
    if (m_play)
        m_play(withSeparator(m_currentFolder) + name);
    else if (m_context.svc.opener)
        m_context.svc.opener->open(withSeparator(m_currentFolder) + name);
}

void FilesScreen::deleteSelected()
{
    const int row = m_view.selectedFile();
    const QString name = m_files.fileName(row);
    if (row < 0 || name.isEmpty())
        return;
    if (!m_context.svc.dialogs->askYesNo(tr("%1を削除しますか").arg(name)))
        return;
    // Exactly the listed file: a link is removed, not what it points to, and
    // a folder that took the file's name since is never removed.
    if (!QFile::remove(withSeparator(m_currentFolder) + name)) {
        m_context.svc.dialogs->message(tr("削除できません"));
        return;
    }
    m_mainWindow.setFreeSpaceText(freeSpaceText(m_context));
    mklist();
    if (m_files.count() > 1 && row >= 1)
        m_view.selectFile(std::min(row - 1, m_files.count() - 1));
    // A file of the same name may still be saved in the download folder
    // (the one deleted was elsewhere): its entry keeps its mark then.
    if (fileFound(name, m_context.prefs.downloadFolder()) == 0)
        markSaved(m_lists, name, false);
    if (m_podcasts)
        m_podcasts->fileDeleted(m_currentFolder, name, m_context.prefs.downloadFolder());
}


void FilesScreen::changeDownloadFolder()
{
    const QString folder = m_currentFolder;
    if (!QFileInfo(folder).isDir()) {
        m_context.svc.dialogs->message(tr("フォルダがありません。保存先は変更できません。") + cr + folder);
        return;
    }
    const double megabytes =
        m_context.svc.disk ? freeMegabytesWithFraction(m_context.svc.disk->clusters(folder)) : 0.0;
    QString drive = m_drives.rootPath(m_drives.indexOfPath(folder));
    if (drive.isEmpty())
        drive = QStringLiteral("/");
    const QString line = tr("%1ﾄﾞﾗｲﾌﾞの空容量は %2MBです。").arg(drive, groupThousands(std::llround(megabytes))) + cr;
    if (megabytes < 100.0) {
        m_context.svc.dialogs->message(line + tr("空き容量が不足のため変更できません。"));
        return;
    }
    if (samePath(folder, m_context.prefs.downloadFolder())) {
        m_context.svc.dialogs->message(tr("変更先は現在と同じです "));
        return;
    }
    if (!m_context.svc.dialogs->askYesNo(tr("ﾀﾞｳﾝﾛｰﾄﾞ先を %1 に変更しますか？").arg(folder)))
        return;
    m_context.prefs.setDownloadFolder(folder);
    remarkAll(m_lists, folder);
    if (m_podcasts)
        m_podcasts->remark(folder);
    m_mainWindow.setFreeSpaceText(freeSpaceText(m_context));
}

void FilesScreen::makeFolder()
{
    const QString shown = m_view.folderLabel();
    const QString answer =
        m_context.svc.dialogs->input(tr("ﾌｫﾙﾀﾞ名を入力してください"), shown, QString());
    if (answer.isEmpty())
        return;
    const QString name = answer.trimmed();
    const QString path = withSeparator(shown) + name;
    const QString error = makeSubfolder(shown, name);
    if (error.isEmpty())
        openFolder(path);
    setCurrentFolder(path);
    if (!error.isEmpty())
        m_context.svc.dialogs->message(error);
}

void FilesScreen::showGuide(int first)
{
    showFilesGuide(*m_context.svc.dialogs, first);
}

}  // namespace tolvanir
