// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace tolvanir {

enum class AddressUse { Open, Download };

// An address found on a page, made absolute against the page it was found
// on, when its scheme is one the program may hand on: http, https, mms or
// rtsp for opening, http or https for downloading. Nothing otherwise, so a
// page can never make the program open a local file or program.
std::optional<QString> checkedAddress(const QString& address, const QString& pageUrl, AddressUse use);

// The refusal shown for an address that fails the check.
QString refusedAddressText(const QString& address);

}  // namespace tolvanir
