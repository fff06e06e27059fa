// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>

namespace tolvanir {

// The program's shared variables, one instance for the whole run.
struct SharedState {
    QString focusName;  // tag of the control that last received the focus
    int sortOrder = 0;  // saved-file list: 0 by date, newest first; 1 by name
    bool ended = false; // the program has been told to end
    bool speechFailureTold = false;  // the user was told once that speech cannot start
    QSet<QString> noVoiceTold;       // languages the speech service was found to have no voice for, told once each
};

}  // namespace tolvanir
