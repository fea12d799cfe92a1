#include "radov/src/VideoSinks.h"

#include "radov/src/VideoSource.h"

namespace radov {

avcore::QTVideoSource *createVideoSource(QObject *parent)
{
    return new VideoSource(parent);
}

Sink *videoSink(avcore::QTVideoSource *source)
{
    return dynamic_cast<VideoSource *>(source);
}

} // namespace radov
