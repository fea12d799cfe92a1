#pragma once

// Helpers shared by the meetings family's members: the announced-services list and the
// common lines of the debug printers. Not part of the family's interface.

#include "xmpp/common/ServiceDefinition.h"

#include <QDebug>
#include <QDomElement>
#include <QList>

#include <initializer_list>
#include <utility>

class QXmlStreamWriter;
class QXmppIq;

namespace xmpp::iq {
class MeetingsIq;
} // namespace xmpp::iq

namespace xmpp::iq::meetings_detail {

// <services><service name=".." host=".." port=".."/>...</services>; nothing when empty.
void writeServices(QXmlStreamWriter *writer, const QList<corvane::ServiceDefinition> &services);
// Appends one service per element from the first "service" child of the first
// "services" child of member onwards, whatever the later siblings are named.
void parseServices(const QDomElement &member, QList<corvane::ServiceDefinition> *services);

// Title line, then type, id, from and to; ts follows when the IQ has one.
void debugEnvelope(QDebug &debug, const char *title, const QString &type, const QXmppIq &iq);
void debugLine(QDebug &debug, const char *label, const QString &value);
void debugServices(QDebug &debug, const QList<corvane::ServiceDefinition> &services);

// A printer's (label, value) lines, in print order.
using DebugLines = std::initializer_list<std::pair<const char *, QString>>;
// A member's printout without spaces or quotes: title, envelope and ts, then lines. The
// caller saves the stream's state and adds what does not fit a line.
void debugMember(QDebug &debug, const char *title, const MeetingsIq &iq, DebugLines lines);
// The whole printer of a member whose printout is lines alone.
QDebug printMember(QDebug debug, const char *title, const MeetingsIq &iq, DebugLines lines);

} // namespace xmpp::iq::meetings_detail
