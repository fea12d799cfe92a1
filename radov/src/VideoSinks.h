#pragma once

class QObject;

namespace avcore {
class QTVideoSource;
}

namespace radov {

class Call;
class Sink;
class TrackConfig;

// The wrapper's video sources for code that sees no WebRTC headers. A source made here
// is a radov::VideoSource: a video item shows it, and its sink side is what the camera
// manager and the calls take.
avcore::QTVideoSource *createVideoSource(QObject *parent = nullptr);
// The sink side of a source createVideoSource made; null for any other source.
Sink *videoSink(avcore::QTVideoSource *source);
// Shows, or stops showing, the call's remote track in a source createVideoSource made;
// false (nothing done) for any other source.
bool addCallSource(Call &call, const TrackConfig &track, avcore::QTVideoSource *source);
bool removeCallSource(Call &call, const TrackConfig &track, avcore::QTVideoSource *source);

} // namespace radov
