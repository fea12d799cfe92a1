#pragma once

class QObject;

namespace avcore {
class QTVideoSource;
}

namespace radov {

class Sink;

// The wrapper's video sources for code that sees no WebRTC headers. A source made here
// is a radov::VideoSource: a video item shows it, and its sink side is what the camera
// manager and the calls take.
avcore::QTVideoSource *createVideoSource(QObject *parent = nullptr);
// The sink side of a source createVideoSource made; null for any other source.
Sink *videoSink(avcore::QTVideoSource *source);

} // namespace radov
