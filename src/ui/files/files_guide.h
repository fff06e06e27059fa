// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class Dialogs;

// The saved-file screen's guide topics, in menu order: how many, and each
// one's caption in the language on.
int filesGuideTopicCount();
QString filesGuideCaption(int topic);

// The text of each topic in the language on: its heading, an empty line,
// then the body.
QStringList filesGuideTexts();

// Shows the saved-file screen's guide from topic `first` on; every box but
// the last offers the next topic.
void showFilesGuide(Dialogs& dialogs, int first);

}  // namespace tolvanir
