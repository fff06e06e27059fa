// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/download_status.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace tolvanir {

DownloadStatusWidgets addDownloadStatus(QWidget* parent, QHBoxLayout* row)
{
    DownloadStatusWidgets widgets;
    widgets.status = new QLabel(parent);
    widgets.status->setObjectName(QStringLiteral("LabelJokyo"));
    row->addWidget(widgets.status, 1);

    widgets.progress = new QProgressBar(parent);
    widgets.progress->setObjectName(QStringLiteral("progressBar"));
    widgets.progress->setAccessibleName(QStringLiteral("ダウンロードの進み具合"));
    widgets.progress->setRange(0, 100);
    widgets.progress->hide();
    row->addWidget(widgets.progress, 1);
    return widgets;
}

}  // namespace tolvanir
