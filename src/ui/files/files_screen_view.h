// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// The four places of the saved-file screen that the focus options name.
enum class FilesPlace { FileList = 0, FolderList = 1, DriveList = 2, SortOptions = 3 };

// What the saved-file screen's operations need of its controls. Setting a
// control from here never runs the handlers a user's change would run.
class FilesScreenView {
public:
    virtual ~FilesScreenView() = default;

    // The file list's selected line, -1 when none; select -1 clears it.
    virtual int selectedFile() const = 0;
    virtual void selectFile(int row) = 0;

    // The folder list's highlighted row, -1 when none.
    virtual int folderHighlight() const = 0;
    virtual void setFolderHighlight(int row) = 0;

    // The drive list's selected entry.
    virtual int selectedDrive() const = 0;
    virtual void setSelectedDrive(int index) = 0;

    // The label above the file list.
    virtual QString folderLabel() const = 0;
    virtual void setFolderLabel(const QString& text) = 0;
    virtual void setDeleteEnabled(bool enabled) = 0;

    // The sort options: 0 newest first, 1 by name.
    virtual bool isNewestFirstOn() const = 0;
    virtual void setSortOption(int option) = 0;

    // Turns a focus option on to show where the focus is; the focus stays.
    virtual void showFocusPlace(FilesPlace place) = 0;
    // Moves the focus; for the sort options, to the one that is on.
    virtual void moveFocus(FilesPlace place) = 0;
};

}  // namespace tolvanir
