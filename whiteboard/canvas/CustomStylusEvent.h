#pragma once

#include <QEvent>
#include <QPointF>

// One sample of a stylus read by a platform layer and posted to a whiteboard canvas. The
// canvas acts on the source StylusSource and on the states Press, Move and Release only;
// the position is in global (screen) coordinates.
class CustomStylusEvent : public QEvent
{
public:
    static constexpr QEvent::Type StylusEventType = QEvent::Type(QEvent::User + 1);

    enum EventSource : int {
        MouseSource = 0,
        TouchSource = 1,
        StylusSource = 2,
    };

    enum EventState : int {
        Press = 0,
        Move = 1,
        Release = 2,
        Hover = 3,
    };

    CustomStylusEvent(const EventSource &source, const QPointF &pos, const EventState &state);

    EventSource source() const { return m_source; }
    void setSource(const EventSource &source) { m_source = source; }
    QPointF pos() const { return m_pos; }
    void setPos(const QPointF &pos) { m_pos = pos; }
    EventState state() const { return m_state; }
    void setState(const EventState &state) { m_state = state; }

private:
    EventSource m_source;
    QPointF m_pos;
    EventState m_state;
};
