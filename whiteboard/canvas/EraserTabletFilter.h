#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTabletEvent>

class QQuickItem;

// Qt Quick 5 gives no tablet events to items, so the eraser end of a stylus would reach a
// canvas only as the mouse events Qt makes up from it. This filter sits on the canvas's
// window: an eraser press on the canvas, and the moves and the release that follow it,
// are sent to the canvas as tablet events in its own coordinates. It also remembers the
// pointer type of the last tablet event, from which Qt synthesises its mouse events, so
// that the canvas can tell (and drop) mouse input that came from the eraser. GUI thread.
class EraserTabletFilter : public QObject
{
    Q_OBJECT

public:
    explicit EraserTabletFilter(QQuickItem *canvas);

    // Moves the filter to the canvas's current window (none is fine).
    void attach(QQuickWindow *window);
    QQuickWindow *window() const { return m_window; }

    // Whether the last tablet event seen in the window came from an eraser.
    bool lastWasEraser() const { return m_lastPointerType == QTabletEvent::Eraser; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickItem *m_canvas;
    QPointer<QQuickWindow> m_window;
    QTabletEvent::PointerType m_lastPointerType = QTabletEvent::UnknownPointer;
    // Set from an eraser press on the canvas until its release.
    bool m_grabbed = false;
};
