#pragma once

#include "avcore/FrameCapturer.h"

#include <QObject>

#include <memory>

namespace avcore {
class AVDataFrame;
}

namespace radov {

// Through this the application pushes frames of its own into an active-display track:
// each pushed frame goes out as frameReceived on the pushing thread.
class VideoCapturer : public QObject, public avcore::FrameCapturer
{
    Q_OBJECT

public:
    explicit VideoCapturer(QObject *parent = nullptr);

    using avcore::FrameCapturer::setFrame;
    // Rotation in degrees (0, 90, 180, 270). A null frame is dropped.
    void setFrame(const std::shared_ptr<avcore::AVDataFrame> &frame, int rotation) override;

Q_SIGNALS:
    void frameReceived(std::shared_ptr<avcore::AVDataFrame> frame, int orientation);
};

} // namespace radov
