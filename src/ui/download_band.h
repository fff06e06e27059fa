// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_view.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace tolvanir {

// The band at the foot of a window that shows the downloads: the URL box
// (Text1, read as "URL") with its label, the status label (LabelJokyo) and
// the progress bar, hidden until a download runs. Both windows that list
// what can be downloaded have one; the controller shows every download in
// the band of the window the listener is in.
class DownloadBand : public QWidget, public DownloadView {
    Q_OBJECT
public:
    enum class UrlBox {
        Editable,  // an address typed and entered, or double-clicked, is opened
        ReadOnly,  // only shows what is downloaded or played
    };

    DownloadBand(UrlBox urlBox, QWidget* parent);

    QLabel* urlLabel() const { return m_urlLabel; }
    QLineEdit* urlBox() const { return m_urlBox; }
    // The label that shows the download folder's free space, elsewhere in
    // the window; none: the band's window does not show it.
    void setFreeSpaceLabel(QLabel* label) { m_freeSpaceLabel = label; }

    void setFreeSpaceText(const QString& text) override;
    // Repainted at once.
    void setUrlText(const QString& text) override;
    // Shown at once, and again in the language chosen whenever it changes;
    // screen readers read it as the label's name.
    void setStatusText(const LiveText& text) override;
    // How much of a download came, in whole percent (its description says
    // it too); hidden while the whole size is not known.
    void setProgress(qint64 received, qint64 total) override;

Q_SIGNALS:
    // An address entered or double-clicked in an editable URL box.
    void addressChosen(const QString& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_urlLabel;
    QLineEdit* m_urlBox;
    QLabel* m_statusLabel;
    QProgressBar* m_progress;
    QLabel* m_freeSpaceLabel = nullptr;
};

}  // namespace tolvanir
