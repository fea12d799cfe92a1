/*
 * Builds one filled sample per meetings IQ class and turns IQs into lists of "name=value" lines.
 * The sample functions pass their object through addressed(), which stamps the same envelope and
 * time on it, so tests can compare the written XML with fixed text. The fields() overloads start
 * from envelope() or head() and append the values of their class in a set order. A test writes a
 * sample, parses it back and compares the two lists, and a mismatch then shows the differing line
 * by name.
 */
#pragma once

// Filled IQs of the meetings family and a flat view of their fields, shared by the
// meetings test suites. fields() lists the envelope (type, id, from, to), the head's ts
// and every field, so two objects compare equal exactly when all of them match.

#include "xmpp/iq/meetings/XMPPMeetingsManager.h"

#include <QStringList>

namespace samples {

using namespace xmpp::iq;
using corvane::ServiceDefinition;

// The time is built in UTC from milliseconds, so a sample does not depend on the time zone of the
// machine.
inline QDateTime at(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

// Envelope and ts of every sample: fixed, so that goldens can be written by hand.
template<typename Iq>
Iq addressed(Iq iq, const QString &id = QStringLiteral("q1"))
{
    // The IQ is taken by value, so the caller's object stays as it was. The type is left alone,
    // because it comes from the class of the IQ and is checked by the tests.
    iq.setId(id);
    iq.setTo(QStringLiteral("meetings.velmora.example"));
    iq.setFrom(QStringLiteral("alice@velmora.example/desk"));
    iq.setTs(at(1700000000123));
    return iq;
}

inline QList<ServiceDefinition> services()
{
    // The entries cover an IPv4 host with a port, an IPv6 host with port 0, and a default service.
    // The last one is written as a service element with nothing but port="0", which shows that
    // empty texts are left out while the port is not.
    return {ServiceDefinition(QStringLiteral("velmora-ws"), QStringLiteral("192.168.1.20"), QStringLiteral("8443")),
            ServiceDefinition(QStringLiteral("files"), QStringLiteral("fe80::1"), QStringLiteral("0")),
            ServiceDefinition()};
}

inline CreateMeetingIq createMeeting()
{
    // The 3 is the lobby size and comes out as a lobby element with a size child of 3.
    return addressed(CreateMeetingIq(QStringLiteral("1.0"), QStringLiteral("4.2.0"), services(),
                                     QStringLiteral("acme"), 3));
}

inline MeetingCreatedIq meetingCreated()
{
    // The expiry lies 3599877 ms after the ts set by addressed(), so mixing up the two times shows
    // in the output. The 5 is the lobby size.
    return addressed(MeetingCreatedIq(at(1700003600000), QStringLiteral("4711000042"),
                                      QStringLiteral("5f0c7d6e-1b2a-4c3d-9e8f-001122334455"),
                                      QStringLiteral("m-4711@conference.velmora.example"), QStringLiteral("acme"), 5));
}

inline TerminateMeetingIq terminateMeeting()
{
    return addressed(TerminateMeetingIq(QStringLiteral("4711000042")));
}

inline MeetingTerminatedIq meetingTerminated()
{
    return addressed(MeetingTerminatedIq(QStringLiteral("4711000042")));
}

inline RequestReceiverJidIq requestReceiverJid()
{
    // The api version has to be "1.0" for the round trip: parsing does not read it back, and a
    // fresh object already holds "1.0".
    return addressed(RequestReceiverJidIq(QStringLiteral("4711000042"), QStringLiteral("1.0")));
}

inline ReceiverJidIq receiverJid()
{
    ReceiverJidIq iq(QStringLiteral("4711000042"), QStringLiteral("5f0c7d6e-1b2a-4c3d-9e8f-001122334455"),
                     QStringLiteral("room-12@velmora.example/receiver"), QStringLiteral("ongoing"),
                     QStringLiteral("acme"), 2);
    // The services are not among the constructor's arguments here, so they are set before the
    // envelope is stamped.
    iq.setServices(services());
    return addressed(iq);
}

inline JoinLobbyIq joinLobby()
{
    // The name mixes a non-ASCII letter, characters that XML must escape and an emoji that takes
    // two UTF-16 units, so encoding and escaping are tested together.
    return addressed(JoinLobbyIq(QStringLiteral("4711000042"), QStringLiteral("acme"),
                                 QStringLiteral("Zoë & <Bob> \"🎉\"")));
}

inline ExitLobbyIq exitLobby()
{
    return addressed(ExitLobbyIq(QStringLiteral("4711000042")));
}

inline DropFromLobbyIq dropFromLobby()
{
    return addressed(DropFromLobbyIq(QStringLiteral("4711000042"), QStringLiteral("bob@velmora.example/laptop")));
}

inline LobbyJoinedIq lobbyJoined()
{
    // The second argument is the join time. It is carried as text, so even a value that is no
    // number must come back unchanged.
    return addressed(LobbyJoinedIq(QStringLiteral("4711000042"), QStringLiteral("not a number"),
                                   QStringLiteral("alice@velmora.example/desk"), QStringLiteral("Alice")));
}

inline LobbyExitedIq lobbyExited()
{
    return addressed(LobbyExitedIq(QStringLiteral("4711000042"), QStringLiteral("alice@velmora.example/desk"),
                                   QStringLiteral("self")));
}

inline DroppedFromLobbyIq droppedFromLobby()
{
    return addressed(DroppedFromLobbyIq(QStringLiteral("4711000042"), QStringLiteral("alice@velmora.example/desk"),
                                        QStringLiteral("moderator")));
}

inline RejectedFromLobbyIq rejectedFromLobby()
{
    return addressed(RejectedFromLobbyIq(QStringLiteral("4711000042"), QStringLiteral("moderator")));
}

inline RequestLobbyMetaIq requestLobbyMeta()
{
    return addressed(RequestLobbyMetaIq(QStringLiteral("4711000042")));
}

inline LobbyMetaElement lobbyMetaElement()
{
    LobbyMetaElement meta;
    meta.setMeetingId(QStringLiteral("4711000042"));
    // The size is set on its own and is not computed from the members. Here it agrees with the two
    // entries below, the second of which is empty to test a member without attributes.
    meta.setSize(2);
    meta.setMembers({LobbyMemberElement(QStringLiteral("Alice"), QStringLiteral("alice@velmora.example/desk"),
                                        QStringLiteral("1700000000000")),
                     LobbyMemberElement(QString(), QString(), QString())});
    return meta;
}

inline LobbyMetaIq lobbyMeta()
{
    LobbyMetaIq iq;
    iq.setLobbyMetaElement(lobbyMetaElement());
    return addressed(iq);
}

// ---- flat field views ----

inline QStringList envelope(const QXmppIq &iq)
{
    // Takes the QXmppIq base, so that the error IQ can use it as well as the classes that go
    // through head(). The type is shown as the number of its enum value.
    return {QStringLiteral("type=%1").arg(int(iq.type())), QStringLiteral("id=") + iq.id(),
            QStringLiteral("from=") + iq.from(), QStringLiteral("to=") + iq.to()};
}

inline QStringList head(const MeetingsIq &iq)
{
    return envelope(iq) << QStringLiteral("ts=%1").arg(iq.ts().toMSecsSinceEpoch());
}

inline QString field(const char *name, const QString &value)
{
    return QString::fromLatin1(name) + QLatin1Char('=') + value;
}

inline QStringList serviceFields(const QList<ServiceDefinition> &services)
{
    QStringList out;
    for (const ServiceDefinition &s : services)
        out << QStringLiteral("service=%1|%2|%3").arg(s.name(), s.ip().toString()).arg(s.port());
    return out;
}

inline QStringList fields(const CreateMeetingIq &iq)
{
    return head(iq) << field("apiVersion", iq.apiVersion()) << field("velmoraVersion", iq.velmoraVersion())
                    << field("branding", iq.branding()) << serviceFields(iq.services())
                    << field("lobby", QString::number(iq.lobbyElement().size()));
}

inline QStringList fields(const MeetingCreatedIq &iq)
{
    return head(iq) << field("expiry", QString::number(iq.expiry().toMSecsSinceEpoch()))
                    << field("meetingId", iq.meetingId()) << field("meetingUuid", iq.meetingUuid())
                    << field("mucJid", iq.mucJid()) << field("branding", iq.branding())
                    << field("lobby", QString::number(iq.lobbyElement().size()));
}

inline QStringList fields(const TerminateMeetingIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId());
}

inline QStringList fields(const MeetingTerminatedIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId());
}

inline QStringList fields(const RequestReceiverJidIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("apiVersion", iq.apiVersion());
}

inline QStringList fields(const ReceiverJidIq &iq)
{
    // The lobby size is read from the IQ itself here, while the create and created views get it
    // from lobbyElement(). The line has the same form in each of them.
    return head(iq) << field("meetingId", iq.meetingId()) << field("meetingUuid", iq.meetingUuid())
                    << field("receiverJid", iq.receiverJid()) << field("status", iq.status())
                    << field("branding", iq.branding()) << serviceFields(iq.services())
                    << field("lobby", QString::number(iq.lobbySize()));
}

inline QStringList fields(const JoinLobbyIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("branding", iq.branding())
                    << field("name", iq.name());
}

inline QStringList fields(const ExitLobbyIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId());
}

inline QStringList fields(const DropFromLobbyIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("clientJid", iq.clientJid());
}

inline QStringList fields(const LobbyJoinedIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("joinTs", iq.joinTs())
                    << field("clientJid", iq.clientJid()) << field("name", iq.name());
}

inline QStringList fields(const LobbyExitedIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("clientJid", iq.clientJid())
                    << field("method", iq.method());
}

inline QStringList fields(const DroppedFromLobbyIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("clientJid", iq.clientJid())
                    << field("method", iq.method());
}

inline QStringList fields(const RejectedFromLobbyIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId()) << field("method", iq.method());
}

inline QStringList fields(const RequestLobbyMetaIq &iq)
{
    return head(iq) << field("meetingId", iq.meetingId());
}

inline QStringList fields(const LobbyMetaElement &meta)
{
    // This view has no envelope lines, so a test can compare the lobby data alone. Members keep
    // their order, and one without data gives "member=||".
    QStringList out{field("meetingId", meta.meetingId()), field("size", QString::number(meta.size()))};
    for (const LobbyMemberElement &m : meta.members())
        out << QStringLiteral("member=%1|%2|%3").arg(m.name(), m.clientJid(), m.joinTs());
    return out;
}

inline QStringList fields(const LobbyMetaIq &iq)
{
    // Appends the element's lines after the head. The overload for LobbyMetaElement must be
    // declared above this one for the call to find it.
    return head(iq) << fields(iq.lobbyMetaElement());
}

inline QStringList fields(const MeetingErrorIq &iq)
{
    // Starts from envelope() and not head(), because the error keeps its time in meetingTs, which
    // is listed as a line of its own.
    return envelope(iq) << field("errorCode", QString::number(iq.errorCode())) << field("errorType", iq.errorType())
                        << field("meetingTs", QString::number(iq.meetingTs().toMSecsSinceEpoch()))
                        << field("meetingType", iq.meetingType()) << field("meetingMessage", iq.meetingMessage());
}

} // namespace samples
