/*
 * Redirects eraser input from a window to the canvas. attach() picks the window to watch, and
 * eventFilter() notes the pointer type, then follows one grab from press to release in m_grabbed.
 * Each event of the grab reaches the canvas as a translated copy, and the canvas's answer on that
 * copy decides whether the original goes on.
 */
#include "whiteboard/canvas/EraserTabletFilter.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

EraserTabletFilter::EraserTabletFilter(QQuickItem *canvas)
    : QObject(canvas)
    , m_canvas(canvas)
{
}

void EraserTabletFilter::attach(QQuickWindow *window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // A flag left set from the old window would make eventFilter() refuse the next eraser press.
    m_grabbed = false;
    if (m_window)
        m_window->installEventFilter(this);
}

bool EraserTabletFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched != m_window
        || (type != QEvent::TabletPress && type != QEvent::TabletMove && type != QEvent::TabletRelease))
        return false;
    auto *tablet = static_cast<QTabletEvent *>(event);
    // Noted before the eraser check, so that a pen event also resets what lastWasEraser() reports.
    m_lastPointerType = tablet->pointerType();
    if (m_lastPointerType != QTabletEvent::Eraser)
        return false;

    // The window's coordinates are the scene's.
    const QPointF local = m_canvas->mapFromScene(tablet->posF());
    if (type == QEvent::TabletPress) {
        if (m_grabbed || !m_canvas->isVisible() || !m_canvas->isEnabled() || !m_canvas->contains(local))
            return false;
        // The grab starts even if the canvas then ignores the press, and later moves are forwarded
        // wherever they land.
        m_grabbed = true;
    } else if (!m_grabbed) {
        return false;
    } else if (type == QEvent::TabletRelease) {
        m_grabbed = false;
    }

    QTabletEvent mapped(type, local, tablet->globalPosF(), tablet->deviceType(), tablet->pointerType(),
                        tablet->pressure(), tablet->xTilt(), tablet->yTilt(), tablet->tangentialPressure(),
                        tablet->rotation(), tablet->z(), tablet->modifiers(), tablet->uniqueId(),
                        tablet->button(), tablet->buttons());
    mapped.setTimestamp(tablet->timestamp());
    // A QEvent starts out accepted; with the flag cleared, isAccepted() below tells what the
    // canvas decided.
    mapped.setAccepted(false);
    QCoreApplication::sendEvent(m_canvas, &mapped);
    // Consumed only when the canvas took it; otherwise Qt makes its mouse events, which
    // the canvas drops and other items may use.
    if (mapped.isAccepted())
        tablet->accept();
    return mapped.isAccepted();
}
