// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/playback_store.h"
