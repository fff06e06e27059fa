// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/download_target.h"
#include "lists/marker.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace tolvanir::test {

// A source of downloads from a third place, as a new one joins the queue:
// clips on a list of its own, each an address with its marker, saved in
// the download folder under a name of its own. An address that is empty is
// refused; a clip removed from the list is gone.
class StandInSource : public DownloadSource {
public:
    struct Clip {
        QString address;
        QString name;
        Marker marker = Marker::None;
        QString savedAs;  // the path it was saved at
    };

    explicit StandInSource(QString folder) : m_folder(std::move(folder)) {}

    // Appends a clip; returns its place.
    int add(const QString& address, const QString& name, Marker marker = Marker::None)
    {
        clips.append({address, name, marker, QString()});
        return int(clips.size()) - 1;
    }

    std::unique_ptr<DownloadTarget> target(int clip) { return std::make_unique<Target>(*this, clips[clip].name); }

    std::unique_ptr<ReservedScan> scanReserved() override { return std::make_unique<Scan>(*this); }

    QList<Clip> clips;
    QStringList opened;  // the clips played without a download
    QStringList reached; // the clips the batch came to

private:
    Clip* find(const QString& name)
    {
        for (Clip& clip : clips) {
            if (clip.name == name)
                return &clip;
        }
        return nullptr;
    }

    // A clip, found by its name each time.
    class Target : public DownloadTarget {
    public:
        Target(StandInSource& source, QString name) : m_source(source), m_name(std::move(name)) {}

        Marker marker() const override
        {
            const Clip* clip = m_source.find(m_name);
            return clip ? clip->marker : Marker::None;
        }
        void setMarker(Marker marker) override
        {
            if (Clip* clip = m_source.find(m_name))
                clip->marker = marker;
        }
        Choice choice(DownloadMode mode, bool workRunning) const override
        {
            return chooseByMarker(marker(), mode, workRunning);
        }
        QString open(ChoiceAction, Listening&) override
        {
            m_source.opened.append(m_name);
            return QString();
        }
        DownloadOrder order(bool toTemporaryFile) override
        {
            const Clip* clip = m_source.find(m_name);
            if (!clip)
                return {};
            if (clip->address.isEmpty())
                return {std::nullopt, QStringLiteral("no address: ") + m_name};
            const QString destination =
                toTemporaryFile ? QStringLiteral("temp.mp3") : QDir(m_source.m_folder).filePath(m_name);
            return {DownloadJob::Request{clip->address, destination}, QString()};
        }
        void reached() override { m_source.reached.append(m_name); }
        void saved(const QString& path) override
        {
            if (Clip* clip = m_source.find(m_name)) {
                clip->savedAs = path;
                clip->marker = Marker::Saved;
            }
        }

    private:
        StandInSource& m_source;
        QString m_name;
    };

    // Every reserved clip, in list order, each once.
    class Scan : public ReservedScan {
    public:
        explicit Scan(StandInSource& source) : m_source(source) {}
        std::unique_ptr<DownloadTarget> next() override
        {
            for (; m_next < m_source.clips.size(); ++m_next) {
                if (m_source.clips[m_next].marker == Marker::Reserved)
                    return m_source.target(int(m_next++));
            }
            return nullptr;
        }

    private:
        StandInSource& m_source;
        qsizetype m_next = 0;
    };

    QString m_folder;
};

}  // namespace tolvanir::test
