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
    QString focusName;  // tag of the control that last received the focus
    int busy = kIdle;
    int saving = 0;     // 1 while a downloaded file is being written
    int listsMade = 0;  // 1 once a list building run found at least one list
    int sortOrder = 0;  // saved-file list: 0 by date, newest first; 1 by name
    bool ended = false; // the program has been told to end
    bool speechFailureTold = false;  // the user was told once that speech cannot start
};

}  // namespace tolvanir
