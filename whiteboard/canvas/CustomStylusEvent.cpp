/*
 * Builds a stylus sample event whose type is fixed to StylusEventType.
 */
#include "whiteboard/canvas/CustomStylusEvent.h"

CustomStylusEvent::CustomStylusEvent(const EventSource &source, const QPointF &pos, const EventState &state)
    : QEvent(StylusEventType)
    , m_source(source)
    , m_pos(pos)
    , m_state(state)
{
}
