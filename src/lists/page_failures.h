// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace tolvanir {

// A page of a station that could not be fetched.
struct PageFailure {
    int station = 0;
    QString url;     // the page asked for
    QString reason;  // why, in words
};

// The host (and port, where the address names one) a page was asked from,
// as it may be shown.
QString pageHost(const QString& url);

// The box of a failed page: the station's name as its focus-menu item gives
// it, the page's host and the reason, each on a line of its own.
QString pageFailureText(const PageFailure& failure);

// The same as one line for standard error: name, host and reason separated
// by ": ", with line breaks and other control characters escaped.
QString pageFailureLine(const PageFailure& failure);

// Said once after a run in which every page of these stations failed: their
// names, and where they can be left out.
QString unreachedStationsText(const QList<int>& stations);

}  // namespace tolvanir

Q_DECLARE_METATYPE(tolvanir::PageFailure)
