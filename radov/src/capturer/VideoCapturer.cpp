/*
 * Forwards a pushed frame and its rotation unchanged as a Qt signal, while a null frame leaves
 * only a debug line.
 */
#include "radov/src/capturer/VideoCapturer.h"

#include <QDebug>

namespace radov {

VideoCapturer::VideoCapturer(QObject *parent)
    : QObject(parent)
{
}

void VideoCapturer::setFrame(const std::shared_ptr<avcore::AVDataFrame> &frame, int rotation)
{
    if (!frame) {
        qDebug() << "The frame is not valid.";
        return;
    }
    Q_EMIT frameReceived(frame, rotation);
}

} // namespace radov
