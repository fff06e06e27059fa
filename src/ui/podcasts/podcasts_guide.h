// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class Dialogs;

// The captions of the podcast screen's guide topics, in menu order.
QStringList podcastsGuideCaptions();
// The text of each topic: its heading, an empty line, then the body.
QStringList podcastsGuideTexts();
// Shows the podcast screen's guide from topic `first` on; every box but
// the last offers the next topic.
void showPodcastsGuide(Dialogs& dialogs, int first);

}  // namespace tolvanir
