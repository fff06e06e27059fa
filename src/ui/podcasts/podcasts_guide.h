// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class Dialogs;

// The podcast screen's guide topics, in menu order: how many, and each
// one's caption in the language on.
int podcastsGuideTopicCount();
QString podcastsGuideCaption(int topic);
// The text of each topic in the language on: its heading, an empty line,
// then the body.
QStringList podcastsGuideTexts();
// Shows the podcast screen's guide from topic `first` on; every box but
// the last offers the next topic.
void showPodcastsGuide(Dialogs& dialogs, int first);

}  // namespace tolvanir
