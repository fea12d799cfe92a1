/*
 * Re-emits capture reports as Qt signals; capturerError carries no id, so a receiver must know the
 * source from the object it connected to.
 */
#include "radov/src/capturer/VideoCapturerListenerImpl.h"

#include <QDebug>

namespace radov {

VideoCapturerListenerImpl::VideoCapturerListenerImpl(QObject *parent)
    : QObject(parent)
{
}

void VideoCapturerListenerImpl::onCaptureFailed(const int &id)
{
    Q_UNUSED(id)
    qDebug() << Q_FUNC_INFO << "Capturer reported permanent failure";
    Q_EMIT capturerError();
}

void VideoCapturerListenerImpl::onResolutionChanged(const int &width, const int &height)
{
    Q_EMIT resolutionChanged(QSize(width, height));
}

} // namespace radov
