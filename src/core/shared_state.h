// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvanir {

// Values of the work flag `busy`.
enum Busy : int {
    kIdle = 0,
    kWorking = 1,        // a list building run or a download is in progress
    kReceiving = 2,      // a download is being received
    kExitRequested = 9,  // the user asked to exit while work was in progress
};

// The program's shared variables, one instance for the whole run.
struct SharedState {
    int mp3 = 0;        // download mode: 0 open, 1 temp.mp3, 2 individual names
    QString mes;        // announcement mode as read or set; compared as a number
    QString hozon;      // the download folder
    QString focusName;  // tag of the control that last received the focus
    int busy = kIdle;
    int saving = 0;     // 1 while a downloaded file is being written
    int listsMade = 0;  // 1 once a list building run found at least one list
    int sortOrder = 0;  // saved-file list: 0 by date, newest first; 1 by name
    bool ended = false; // the program has been told to end
    bool speechFailureTold = false;  // the user was told once that speech cannot start

    // `mes` compared as a number: 0 none, 1 clipboard, 2 message box,
    // 3 speech.
    double mesNumber() const;
};

// The download mode stored as text: a leading number, values above 2 become
// 1, negative values 0.
int downloadModeFromText(const QString& text);

}  // namespace tolvanir
