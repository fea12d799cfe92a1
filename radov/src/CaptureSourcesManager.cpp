/*
 * Keeps a live list of screens and windows with previews, split between a loop thread and the
 * thread that owns the manager. Each pass of run() lists the sources, compares them with
 * m_sources, and creates or removes preview capturers. A new source needs a round trip:
 * createCapturer asks for a sink, onCreateVideoSink makes it on the owner's thread and queues an
 * event, and the loop attaches it in sinkReady and announces the source. The source and capturer
 * maps belong to the loop and have no lock; the event queue and its flag are shared under
 * m_eventsLock.
 */
#include "radov/src/CaptureSourcesManager.h"

#include "platform/x11/Display.h"
#include "radov/src/CapturerManager.h"
#include "radov/src/VideoDevice.h"
#include "radov/src/VideoSource.h"
#include "radov/src/WebRTCCore.h"
#include "radov/src/capturer/CaptureUtils.h"
#include "radov/src/capturer/CapturerTrackSource.h"
#include "radov/src/capturer/DesktopCapturerTrackSource.h"

#include <QDebug>
#include <QMetaType>

#include "api/scoped_refptr.h"
#include "modules/desktop_capture/desktop_capturer.h"
#include "rtc_base/event.h"

namespace radov {

struct CaptureSourcesManager::Native
{
    // An entry may hold null when no capturer could be made; the key alone marks the source as
    // handled.
    QMap<int, rtc::scoped_refptr<CapturerTrackSource>> capturers;
    // Auto-reset by default: a Set() that comes before the wait is not lost, and it ends one wait
    // only.
    rtc::Event wakeEvent;
};

namespace {

constexpr int kEnumerationIntervalMs = 1000;

// An empty map stands for a failed listing as well as for no sources.
QMap<int, QSharedPointer<CaptureSource>> listSources(bool screens)
{
    platform::x11::installErrorHandler();
    QMap<int, QSharedPointer<CaptureSource>> found;
    const webrtc::DesktopCaptureOptions options = CaptureUtils::DefaultDesktopCapturerOptions();
    const std::unique_ptr<webrtc::DesktopCapturer> capturer =
        screens ? webrtc::DesktopCapturer::CreateScreenCapturer(options)
                : webrtc::DesktopCapturer::CreateWindowCapturer(options);
    if (!capturer)
        return found;
    webrtc::DesktopCapturer::SourceList list;
    if (!capturer->GetSourceList(&list))
        return found;
    int number = 0;
    // Screens are numbered by position, not by id: ids 7 and 9 become "Screen 1" and "Screen 2".
    // If 7 goes away, 9 is "Screen 1" in the next pass and addSourceItems retitles it.
    for (const webrtc::DesktopCapturer::Source &entry : list) {
        ++number;
        QSharedPointer<CaptureSource> source(new CaptureSource());
        source->setId(int(entry.id));
        if (screens) {
            source->setTitle(QStringLiteral("Screen ") + QString::number(number));
            source->setSourceType(CaptureSource::SCREEN);
        } else {
            source->setTitle(QString::fromStdString(entry.title));
            source->setSourceType(CaptureSource::WINDOW);
        }
        found.insert(source->id(), source);
    }
    return found;
}

} // namespace

CaptureSourcesManager::CaptureSourcesManager(QObject *parent)
    : QThread(parent)
    , m_native(std::make_unique<Native>())
{
    // The signals carrying this type are emitted on the loop's thread, and a queued connection
    // needs the type registered to copy the argument.
    if (!QMetaType::type("QSharedPointer<radov::CaptureSource>"))
        qRegisterMetaType<QSharedPointer<radov::CaptureSource>>("QSharedPointer<radov::CaptureSource>");
    // The manager object lives in its creator's thread while the loop emits from its own, so the
    // automatic connection queues the call and the slot runs on the owner's thread.
    connect(this, &CaptureSourcesManager::createVideoSink, this, &CaptureSourcesManager::onCreateVideoSink);
}

CaptureSourcesManager::~CaptureSourcesManager()
{
    // The flag is set before the wake-up; a loop woken first could see no request and go back to
    // waiting.
    requestInterruption();
    m_native->wakeEvent.Set();
    disconnect(this, &CaptureSourcesManager::createVideoSink, this, &CaptureSourcesManager::onCreateVideoSink);
    // The loop uses m_native and the maps, so it must have ended before the members are destroyed.
    wait();
    dropEvents();
}

void CaptureSourcesManager::init()
{
    requestInterruption();
    m_native->wakeEvent.Set();
    // A loop that is still ending would keep the start below from doing anything.
    wait();
    // The wake-up above must not cut the new loop's first wait short.
    m_native->wakeEvent.Reset();
    {
        // Set before start(), so that the dropEvents() ending the new loop comes later. The other
        // order could leave the flag true with no loop running.
        QMutexLocker lock(&m_eventsLock);
        m_takingEvents = true;
    }
    start(QThread::InheritPriority);
}

// Does not wait: the loop finishes its pass first, so removal signals may still be emitted after
// this returns.
void CaptureSourcesManager::release()
{
    requestInterruption();
    m_native->wakeEvent.Set();
}

QMap<int, QSharedPointer<CaptureSource>> CaptureSourcesManager::monitors()
{
    return listSources(true);
}

QMap<int, QSharedPointer<CaptureSource>> CaptureSourcesManager::windows()
{
    return listSources(false);
}

void CaptureSourcesManager::run()
{
    while (!isInterruptionRequested()) {
        // Enumerating first means that a sink whose source has just vanished is discarded by
        // sinkReady instead of being announced.
        processEnumeration();
        processEvent();
        m_native->wakeEvent.Wait(webrtc::TimeDelta::Millis(kEnumerationIntervalMs), rtc::Event::kForever);
    }
    const QList<int> ids = m_sources.keys();
    // m_sources is cleared only afterwards, because removeCapturer takes the source it announces
    // from there.
    for (int id : ids)
        removeCapturer(id);
    m_sources.clear();
    m_native->capturers.clear();
    dropEvents();
}

void CaptureSourcesManager::processEnumeration()
{
    QMap<int, QSharedPointer<CaptureSource>> found = monitors();
    const QMap<int, QSharedPointer<CaptureSource>> foundWindows = windows();
    // Both kinds share one id space; a window with the same id as a screen replaces it in the map.
    for (auto it = foundWindows.cbegin(); it != foundWindows.cend(); ++it)
        found.insert(it.key(), it.value());
    addSourceItems(found);
    removeSourceItems(found);
}

void CaptureSourcesManager::processEvent()
{
    for (;;) {
        QSharedPointer<CaptureSourcesManagerEvent> event;
        {
            // Held only while one event is taken, so onCreateVideoSink is not blocked while
            // sinkReady attaches a sink and emits.
            QMutexLocker lock(&m_eventsLock);
            if (m_events.isEmpty())
                return;
            event = m_events.takeFirst();
        }
        if (event->type != CaptureSourcesManagerEvent::VideoSinkCreated)
            continue;
        qDebug() << Q_FUNC_INFO << this;
        sinkReady(int(event->value), event->sink);
    }
}

void CaptureSourcesManager::addSourceItems(const QMap<int, QSharedPointer<CaptureSource>> &found)
{
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        const QSharedPointer<CaptureSource> stored = m_sources.value(it.key());
        if (stored) {
            // The stored object is kept and only its title copied, so holders of the source keep
            // the same object and preview.
            if (stored->title() != it.value()->title()) {
                stored->setTitle(it.value()->title());
                Q_EMIT updateTitle(stored);
            }
            continue;
        }
        // Read and retitled from the owner's thread (models, views) from now on.
        it.value()->moveToThread(thread());
        m_sources.insert(it.key(), it.value());
        createCapturer(it.key(), it.value()->sourceType());
    }
}

void CaptureSourcesManager::removeSourceItems(const QMap<int, QSharedPointer<CaptureSource>> &found)
{
    // keys() returns a copy, so entries can be removed during the walk.
    const QList<int> ids = m_sources.keys();
    for (int id : ids) {
        if (found.contains(id))
            continue;
        removeCapturer(id);
        m_sources.remove(id);
    }
}

void CaptureSourcesManager::createCapturer(int id, int type)
{
    if (id == -1)
        return;
    WebRTCCore *core = WebRTCCore::instance();
    const webrtc::DesktopSize size = core->maxPreviewSize();
    const int kind = type == CaptureSource::WINDOW ? CapturerTrackSource::WINDOW : CapturerTrackSource::DESKTOP;
    const VideoDevice device =
        CapturerManager::inbuiltDevice(id, kind, int(core->maxPreviewCaptureFPS()), size.width(), size.height());
    rtc::scoped_refptr<CapturerTrackSource> preview = kind == CapturerTrackSource::WINDOW
                                                          ? WindowCapturerTrackSource::Create(device)
                                                          : DesktopCapturerTrackSource::Create(device);
    // Stored even when null: sinkReady and removeCapturer both require the key before they
    // announce anything.
    m_native->capturers.insert(id, preview);
    Q_EMIT createVideoSink(id);
}

void CaptureSourcesManager::onCreateVideoSink(int id)
{
    {
        QMutexLocker lock(&m_eventsLock);
        // Asked for by a loop that has ended since: nobody would take the sink.
        if (!m_takingEvents)
            return;
        auto event = QSharedPointer<CaptureSourcesManagerEvent>::create();
        event->type = CaptureSourcesManagerEvent::VideoSinkCreated;
        // Created here so that the sink belongs to the owner's thread. The event carries it as a
        // raw pointer until sinkReady or dropEvents deals with it.
        event->sink = new VideoSource();
        event->value = id;
        m_events.append(event);
    }
    // Cuts the loop's wait short, so the sink need not wait out the full interval.
    m_native->wakeEvent.Set();
}

void CaptureSourcesManager::sinkReady(const int id, void *sink)
{
    auto *videoSource = static_cast<VideoSource *>(sink);
    if (!m_native->capturers.contains(id) || !m_sources.contains(id)) {
        qDebug() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        // Made for a source that is gone: nobody else will take it.
        videoSource->deleteLater();
        return;
    }
    const QSharedPointer<CaptureSource> source = m_sources.value(id);
    if (source->snapshot()) {
        // A late sink made for an earlier run of the loop; this source has its own.
        videoSource->deleteLater();
        return;
    }
    source->setSnapshot(videoSource);
    // A source whose preview could not be made is still listed, without a picture.
    if (const rtc::scoped_refptr<CapturerTrackSource> &preview = m_native->capturers[id])
        preview->AddOrUpdateSink(videoSource, rtc::VideoSinkWants());
    // Emitted after the sink is set, so receivers find the preview in place.
    Q_EMIT sourceChanged(source, true);
}

void CaptureSourcesManager::removeCapturer(const int id)
{
    if (!m_native->capturers.contains(id) || !m_sources.contains(id)) {
        qDebug() << Q_FUNC_INFO << "FATAL: Cannot find capturer with id" << id;
        return;
    }
    const QSharedPointer<CaptureSource> source = m_sources.value(id);
    if (rtc::scoped_refptr<CapturerTrackSource> preview = m_native->capturers.value(id)) {
        preview->Stop();
        // There is no sink yet if the source vanished before sinkReady ran.
        if (VideoSource *sink = source->snapshot())
            preview->RemoveSink(sink);
    }
    m_native->capturers[id] = nullptr;
    m_native->capturers.remove(id);
    // Also sent for a source that was never announced as added, so receivers must accept a removal
    // they cannot match.
    Q_EMIT sourceChanged(source, false);
}

void CaptureSourcesManager::dropEvents()
{
    QList<QSharedPointer<CaptureSourcesManagerEvent>> dropped;
    {
        QMutexLocker lock(&m_eventsLock);
        // Flag and queue change under one lock: a concurrent onCreateVideoSink either gets its
        // event into the dropped list or sees false and makes no sink.
        m_takingEvents = false;
        dropped.swap(m_events);
    }
    // Their sinks were attached to nothing and belong to nobody.
    for (const auto &event : dropped) {
        if (event->type == CaptureSourcesManagerEvent::VideoSinkCreated)
            static_cast<VideoSource *>(event->sink)->deleteLater();
    }
}

} // namespace radov
