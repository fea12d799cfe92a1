#pragma once

#include "radov/src/capturer/VideoCapturerListener.h"

#include <QObject>
#include <QSize>

namespace radov {

// Turns a capture module's reports into Qt signals. They are emitted on the thread that
// reported (a capture thread), so receivers get them queued.
class VideoCapturerListenerImpl : public QObject, public VideoCapturerListener
{
    Q_OBJECT

public:
    explicit VideoCapturerListenerImpl(QObject *parent = nullptr);

    void onCaptureFailed(const int &id) override;
    void onResolutionChanged(const int &width, const int &height) override;

Q_SIGNALS:
    void capturerError();
    void resolutionChanged(const QSize &size);
};

} // namespace radov
