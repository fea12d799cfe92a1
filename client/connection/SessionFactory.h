#pragma once

#include <QJsonObject>

namespace corvane {
class Session;
}

namespace corvane::client {

// Turns a participant's node into a session of the class its "deviceType" calls for:
// WebRTC participants (desktop, web and mobile clients) get a WebRTC session, the
// screen-mirroring receivers a plain one, the whiteboard and the lobby users their own
// kinds. Keeps nothing of what it builds.
class SessionFactory
{
public:
    static SessionFactory *instance();

    // A new session without a parent, owned by the caller; never null. A node of no
    // known type gets a plain session, with a warning.
    Session *createSession(const QJsonObject &node) const;

private:
    SessionFactory() = default;
};

} // namespace corvane::client
