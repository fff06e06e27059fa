// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QWidget>

namespace tolvanir {

QFont largerFont(const QWidget* widget)
{
    QFont font = widget->font();
    // Scales by 11.25/9.75, so 9.75 points become 11.25 and 12 points become about 13.85.
    font.setPointSizeF(font.pointSizeF() * 11.25 / 9.75);
    return font;
}

QFont fixedPitchFont(const QWidget* widget)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The named family is preferred, and the system's fixed-pitch family is the fallback.
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP"), font.family()});
    font.setStyleHint(QFont::Monospace);
    // The font takes the widget's size, not the system fixed font's size.
    font.setPointSizeF(widget->font().pointSizeF());
    return font;
}

}  // namespace tolvanir
