// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <span>

namespace tolvanir {

// A topic of a screen's guide: its menu caption, heading and body, each
// marked for the catalogues under the screen's context; the body's lines are
// parted by "\n" in the catalogues and by the program's line break when shown.
struct ScreenGuideTopic {
    const char* caption;
    const char* heading;
    const char* body;
};

// A topic's caption in the language on; nothing for a topic out of range.
QString guideTopicCaption(const char* context, std::span<const ScreenGuideTopic> topics, int topic);

// Each topic as its box shows it: the heading, an empty line, the body.
QStringList guideTopicTexts(const char* context, std::span<const ScreenGuideTopic> topics);

}  // namespace tolvanir
