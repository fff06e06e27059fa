// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QHBoxLayout;
class QLabel;
class QProgressBar;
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

}  // namespace tolvanir
