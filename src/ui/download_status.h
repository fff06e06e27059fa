// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/live_text.h"

#include <QtGlobal>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QString;
class QWidget;

namespace tolvanir {

// The end of a window's URL row that shows a download: the status label
// (LabelJokyo) and the progress bar, hidden until a download runs.
struct DownloadStatusWidgets {
    QLabel* status = nullptr;
    QProgressBar* progress = nullptr;
};

// Adds the status label and the progress bar to `row`, as children of
// `parent`.
DownloadStatusWidgets addDownloadStatus(QWidget* parent, QHBoxLayout* row);

// Shows a status text at once, and again in the language chosen whenever it
// changes; screen readers read it as the label's name.
void showStatusText(QLabel* status, const LiveText& text);

// Shows how much of a download came, in whole percent (its description
// says it too); hides the bar while the whole size is not known.
void showDownloadProgress(QProgressBar* progress, qint64 received, qint64 total);

}  // namespace tolvanir
