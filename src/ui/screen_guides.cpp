// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_guides.h"

#include "core/program_info.h"

#include <QCoreApplication>

namespace tolvanir {

QString guideTopicCaption(const char* context, std::span<const ScreenGuideTopic> topics, int topic)
{
    // An index below zero or at or past the end, such as 3 among three topics, gives an empty
    // caption.
    if (topic < 0 || size_t(topic) >= topics.size())
        return QString();
    return QCoreApplication::translate(context, topics[size_t(topic)].caption);
}

QStringList guideTopicTexts(const char* context, std::span<const ScreenGuideTopic> topics)
{
    QStringList texts;
    for (const ScreenGuideTopic& topic : topics) {
        const QString body = QCoreApplication::translate(context, topic.body);
        // Each "\n" of the translated body becomes cr, and the two cr after the heading make the
        // empty line between heading and body; the copy is needed because body is const.
        texts.append(QCoreApplication::translate(context, topic.heading) + cr + cr
                     + QString(body).replace(QLatin1Char('\n'), cr));
    }
    return texts;
}

}  // namespace tolvanir
