// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tolvanir {

class DateList;

// S in a date list: reserves an entry that carries no marker and has a
// text; true when it did.
bool reserveEntry(DateList& list, int index);

// Space in a date list: takes the reservation off; true when there was one.
bool unreserveEntry(DateList& list, int index);

// The reserve button: reserves an entry that carries no marker, its text
// without blanks around it; an entry saved, reserved or being downloaded is
// refused. True when it reserved.
bool reserveFromButton(DateList& list, int index);

}  // namespace tolvanir
