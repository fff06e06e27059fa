// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/web_client.h"

#include <QString>

namespace tolvanir {

struct FailureReason {
    FetchFailure failure = FetchFailure::Other;
    QString text;  // in the language on, for the message boxes and announcements
};

// Why a transfer that libcurl ended with this code failed. A connection
// that could not be made is told apart by the system's error number
// (`osError`, CURLINFO_OS_ERRNO): refused, or not reached.
FailureReason curlFailure(int curlCode, long osError = 0);

// The reason for an answer with an HTTP status of 400 or more.
QString httpStatusText(int status);

// An address as it may be shown: at most 200 characters, control
// characters as blanks.
QString shownAddress(const QString& url);

}  // namespace tolvanir
