// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of Qt's standard buttons that the program's boxes and dialogs
// show. Qt asks its own catalogue for them under the context QPlatformTheme;
// Qt ships none in Esperanto, so this floor's catalogue carries them (the
// Japanese come from Qt's own catalogue, the English are Qt's source texts).
#include <QtGlobal>

namespace tolvanir {
namespace {

[[maybe_unused]] constexpr const char* kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),     QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),   QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"),   QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
};

}  // namespace
}  // namespace tolvanir
