// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Qt's own file dialog, which the podcasts window opens to read
// and to write OPML files: its labels and buttons, the tool buttons' tips and
// their names and descriptions for the screen reader, the side panel, the
// views' column headers, the kinds of entries the type column names, its
// menus and its messages and questions, and the menus of its name field and
// of its views' scroll bars. Qt asks its own catalogue for them under Qt's
// contexts; Qt ships none in Esperanto, so this floor's catalogue carries
// them (the Japanese come from Qt's own catalogue, which lacks only the
// kinds of entries; the English are Qt's source texts). Only the texts of
// opening and saving a file are here: the program never has the dialog
// choose a folder or filter by MIME type, and always gives it a title. The
// tool buttons' keys are key sequences and stay as they are in every
// language. None of these texts has a plural, and the sizes the dialog shows
// come from the locale, not from a catalogue.
#include <QtGlobal>

namespace tolvanir {
namespace {

// A source text with the comment that tells it from another of the same
// context and words.
struct DisambiguatedText {
    const char* source;
    const char* comment;
};

[[maybe_unused]] constexpr const char* kFileDialogTexts[] = {
    // The dialog itself.
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)"),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    // Its tool buttons: tip and name, description.
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    // The side panel and the views, as the screen reader names them.
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    // The views' menu, the side panel's and the detail view's header's
    // ("Show " comes before a column's name).
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Remove"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show "),
    // The name a new folder has until it is renamed.
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    // Its messages and questions.
    QT_TRANSLATE_NOOP("QFileDialog",
                      "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
};

// The tool buttons' keys: translated as they are.
[[maybe_unused]] constexpr const char* kFileDialogKeys[] = {
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Left"),
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Right"),
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Up"),
};

// The views' column headers and the name of the root of every folder
// ("My Computer" on Windows).
[[maybe_unused]] constexpr const char* kFileSystemModelTexts[] = {
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "My Computer"),
};

// The type column's header ("Kind" on macOS).
[[maybe_unused]] constexpr DisambiguatedText kFileSystemModelTypeHeaders[] = {
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Kind", "Match OS X Finder"),
};

// The kinds of entries the type column names, but files: their kind is the
// MIME database's description of their type.
[[maybe_unused]] constexpr const char* kEntryKinds[] = {
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

// Folders and links, in the words of each platform's own file manager.
[[maybe_unused]] constexpr DisambiguatedText kDisambiguatedEntryKinds[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "File Folder", "Match Windows Explorer"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Alias", "macOS Finder"),
};

// The menu of the file name field, and of the field that renames an entry.
[[maybe_unused]] constexpr const char* kLineEditMenuTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),  QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),   QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
};

// The menu of the views' scroll bars.
[[maybe_unused]] constexpr const char* kScrollBarMenuTexts[] = {
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll here"), QT_TRANSLATE_NOOP("QScrollBar", "Left edge"),
    QT_TRANSLATE_NOOP("QScrollBar", "Top"),         QT_TRANSLATE_NOOP("QScrollBar", "Right edge"),
    QT_TRANSLATE_NOOP("QScrollBar", "Bottom"),      QT_TRANSLATE_NOOP("QScrollBar", "Page left"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page up"),     QT_TRANSLATE_NOOP("QScrollBar", "Page right"),
    QT_TRANSLATE_NOOP("QScrollBar", "Page down"),   QT_TRANSLATE_NOOP("QScrollBar", "Scroll left"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll up"),   QT_TRANSLATE_NOOP("QScrollBar", "Scroll right"),
    QT_TRANSLATE_NOOP("QScrollBar", "Scroll down"),
};

}  // namespace
}  // namespace tolvanir
