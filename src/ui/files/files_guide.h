// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace tolvanir {

class Dialogs;

// The captions of the saved-file screen's guide topics, in menu order.
QStringList filesGuideCaptions();

// The text of each topic: its heading, an empty line, then the body.
QStringList filesGuideTexts();

// Shows the saved-file screen's guide from topic `first` on; every box but
// the last offers the next topic.
void showFilesGuide(Dialogs& dialogs, int first);

}  // namespace tolvanir
