/*
 * Routes one data-channel payload to whatever has to act on it. treatRawData reads the kind; for
 * input events a helper decodes the payload, asks injector whether remote input may go ahead and
 * calls the session's cursor, while a stroke is decoded and turned into a pen model for the
 * caller. Nothing is remembered between payloads: all conditions come from the ReceivingSession
 * passed in.
 */
#include "client/sessions/remoteinput/DataChannelInput.h"

#include "client/sessions/remoteinput/DataChannelMessage.h"
#include "client/sessions/remoteinput/SystemCursor.h"
#include "whiteboard/model/PenModel.h"

#include <QDebug>

namespace corvane::datachannel {

namespace {

// The injector to give remote input to, or null when the input is dropped.
systemcursor::SystemCursor *injector(const ReceivingSession &session, const char *function)
{
    // Tested before the cursor, so a session that does not allow remote input logs no warning
    // about a missing one.
    if (!session.touchbackEnabled)
        return nullptr;
    if (!session.cursor)
        qWarning() << function << "SystemCursor is not created.";
    return session.cursor;
}

void treatMouseEvent(const QByteArray &data, const ReceivingSession &session)
{
    // Decoding comes first, so a payload that is too short is dropped before injector can log
    // anything.
    const std::optional<DataChannelMouseEvent> event = decodeMouseEvent(data);
    if (!event)
        return;
    if (systemcursor::SystemCursor *cursor = injector(session, Q_FUNC_INFO))
        cursor->treatMouseEvent(*event, session.scaledSize, session.screenSize, session.sharedScreenId);
}

void treatWheelEvent(const QByteArray &data, const ReceivingSession &session)
{
    const std::optional<DataChannelWheelEvent> event = decodeWheelEvent(data);
    if (!event)
        return;
    if (systemcursor::SystemCursor *cursor = injector(session, Q_FUNC_INFO))
        cursor->treatWheelEvent(*event, session.scaledSize, session.screenSize, session.sharedScreenId);
}

void treatTouchEvent(const QByteArray &data, const ReceivingSession &session)
{
    const std::optional<DataChannelTouchEvent> event = decodeTouchEvent(data);
    if (!event || !session.touchbackEnabled)
        return;
    // Reached only when remote input is allowed, so the log line points to the flag alone as the
    // reason for the drop.
    if (!session.multitouchEnabled) {
        qDebug().noquote() << "Feature flag to handle touch events is disabled";
        return;
    }
    if (systemcursor::SystemCursor *cursor = injector(session, Q_FUNC_INFO))
        cursor->treatTouchEvent(*event, session.size, session.sharedScreenId);
}

} // namespace

std::unique_ptr<PenModel> treatRawData(const QByteArray &data, const ReceivingSession &session)
{
    const std::optional<qint32> kind = messageKind(data);
    if (!kind)
        return nullptr;
    const bool sharingScreen = session.sharedScreenId != -1;
    switch (*kind) {
    case Mouse:
        if (sharingScreen)
            treatMouseEvent(data, session);
        break;
    case Wheel:
        if (sharingScreen)
            treatWheelEvent(data, session);
        break;
    case CreateShape:
        // A stroke that fails to decode leaves through the break; one that newPenModel refuses
        // comes back as a null pointer, so the caller sees null in both cases.
        if (const std::optional<DataChannelStroke> stroke = decodeStroke(data))
            return std::unique_ptr<PenModel>(newPenModel(*stroke));
        break;
    case Touch:
        if (sharingScreen)
            treatTouchEvent(data, session);
        break;
    default:
        // Keyboard payloads are not typed on the shared screen; other kinds are unknown.
        break;
    }
    return nullptr;
}

} // namespace corvane::datachannel
