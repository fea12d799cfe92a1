/*
 * Maps a node's session type to a newly allocated session object, through one switch that also
 * provides the fallback.
 */
#include "client/connection/SessionFactory.h"

#include "client/sessions/LobbySession.h"
#include "client/sessions/Session.h"
#include "client/sessions/WebRTCSession.h"
#include "client/sessions/WhiteboardSession.h"

#include <QDebug>

namespace corvane::client {

SessionFactory *SessionFactory::instance()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static SessionFactory factory;
    return &factory;
}

Session *SessionFactory::createSession(const QJsonObject &node) const
{
    switch (Session::getSessionType(node)) {
    case Session::SessionTypeDesktop:
    case Session::SessionTypeWebApp:
    case Session::SessionTypeMobile:
        return new WebRTCSession(node);
    case Session::SessionTypeAirplay:
    case Session::SessionTypeMiracast:
    case Session::SessionTypeGoogleCast:
        return new Session(node);
    case Session::SessionTypeWhiteboard:
        return new WhiteboardSession(node);
    case Session::SessionTypeLobby:
        return new LobbySession(node);
    // These two types leave the switch for the fallback below, as does a value that matches no
    // case. Without a default label the compiler can warn when a new type is not handled.
    case Session::SessionTypeLocal:
    case Session::SessionTypeUnkown:
        break;
    }
    qWarning() << "Session *corvane::client::SessionFactory::createSession(const QJsonObject &)"
               << "Unknown session type.";
    return new Session(node);
}

} // namespace corvane::client
