// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled catalogues are this library's resources; the library has no
// code of its own but this anchor.
namespace tolvanir {
int catalogueLibraryAnchor = 0;
}
