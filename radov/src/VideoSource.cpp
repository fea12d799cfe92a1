#include "radov/src/VideoSource.h"

#include "avcore/VideoDataFrame.h"
#include "radov/src/Common.h"

#include <QMetaObject>

namespace radov {

VideoSource::VideoSource(QObject *parent)
    : avcore::QTVideoSource(parent)
{
}

void VideoSource::OnFrame(const webrtc::VideoFrame &frame)
{
    std::shared_ptr<avcore::VideoDataFrame> picture = Common::getAVCoreFrame(frame);
    if (!picture)
        return;
    // A frame still queued when the object goes is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, picture] { setFrame(picture); }, Qt::QueuedConnection);
}

} // namespace radov
