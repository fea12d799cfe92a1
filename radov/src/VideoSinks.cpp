/*
 * Lets code that knows only forward declarations make a video source and attach it to a call's
 * track, by finding the Sink side of that source.
 */
#include "radov/src/VideoSinks.h"

#include "radov/src/Call.h"
#include "radov/src/VideoSource.h"

namespace radov {

avcore::QTVideoSource *createVideoSource(QObject *parent)
{
    return new VideoSource(parent);
}

Sink *videoSink(avcore::QTVideoSource *source)
{
    // Null in gives null out, so the two functions below refuse a null source too.
    return dynamic_cast<VideoSource *>(source);
}

bool addCallSource(Call &call, const TrackConfig &track, avcore::QTVideoSource *source)
{
    Sink *sink = videoSink(source);
    if (!sink)
        return false;
    call.addSource(track, sink);
    return true;
}

bool removeCallSource(Call &call, const TrackConfig &track, avcore::QTVideoSource *source)
{
    Sink *sink = videoSink(source);
    if (!sink)
        return false;
    call.removeSource(track, sink);
    return true;
}

} // namespace radov
