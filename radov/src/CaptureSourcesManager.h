#pragma once

#include "radov/src/CaptureSource.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QThread>

#include <memory>

namespace radov {

// Something handed from the owner's thread to the manager's thread.
class CaptureSourcesManagerEvent : public QObject
{
public:
    enum Type {
        None = 0,
        // sink: the new VideoSource; value: the source id.
        VideoSinkCreated = 1,
    };

    void *sink = nullptr;
    double value = 0;
    int type = None;
};

// The live list of everything that can be presented: every screen (RandR monitor) and
// every window, enumerated about once a second on the manager's own thread, each with a
// small live preview. A source is announced (sourceChanged(source, true)) once its
// preview sink, made in the owner's thread, is attached; a source that is gone is
// announced as removed; a changed title is announced with updateTitle.
class CaptureSourcesManager : public QThread
{
    Q_OBJECT

public:
    explicit CaptureSourcesManager(QObject *parent = nullptr);
    // Ends the loop and waits for it.
    ~CaptureSourcesManager() override;

    // Starts enumerating from nothing. A loop still ending after release() is waited
    // for first, so a quick reopening finds every source again.
    void init();
    // Ends the loop: every source with a preview is announced as removed.
    void release();

    // The screens now, titled "Screen 1", "Screen 2", ... in the library's order.
    static QMap<int, QSharedPointer<CaptureSource>> monitors();
    // The windows now, with their titles.
    static QMap<int, QSharedPointer<CaptureSource>> windows();

Q_SIGNALS:
    void sourceChanged(QSharedPointer<radov::CaptureSource> source, bool isAdded);
    void updateTitle(QSharedPointer<radov::CaptureSource> source);
    void createVideoSink(int id);

protected:
    void run() override;

private Q_SLOTS:
    void onCreateVideoSink(int id);

private:
    void processEnumeration();
    void processEvent();
    void addSourceItems(const QMap<int, QSharedPointer<CaptureSource>> &found);
    void removeSourceItems(const QMap<int, QSharedPointer<CaptureSource>> &found);
    void createCapturer(int id, int type);
    void removeCapturer(const int id);
    void sinkReady(const int id, void *sink);
    void dropEvents();

    // The previews' capturers and the loop's wake-up, kept out of this header so that
    // code without the WebRTC headers can own a manager.
    struct Native;
    std::unique_ptr<Native> m_native;
    QMutex m_eventsLock;
    QMap<int, QSharedPointer<CaptureSource>> m_sources;
    QList<QSharedPointer<CaptureSourcesManagerEvent>> m_events;
    // Whether a loop will still take m_events (guarded by m_eventsLock): a sink asked for
    // by a loop that has since ended would otherwise wait there for good.
    bool m_takingEvents = false;
};

} // namespace radov
