// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tolvanir {

class Dialogs;

struct GuideTopic {
    QString heading;
    QStringList lines;
};

// The guide topics of the main window, in menu order, in the language on.
QList<GuideTopic> mainGuideTopics();

// Shows the texts from `first` on, one box each. Every box but the last
// asks whether to go on (question appended after two line breaks); No ends
// the guide. The last box has only an OK button.
void showGuide(Dialogs& dialogs, const QStringList& texts, int first, const QString& question);

// The main window's guide, from topic `first` on.
void showMainGuide(Dialogs& dialogs, int first);

}  // namespace tolvanir
