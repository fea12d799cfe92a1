/*
 * Holds two sets of helpers for the meetings stanzas: one moves service lists to and from XML, the
 * other prints stanzas as indented lines. For printing, printMember guards the stream's settings
 * and calls debugMember, which sets the format and writes the envelope, the ts and the caller's
 * own lines. All lines of label and value pass through debugLine.
 */
#include "xmpp/iq/meetings/MeetingsXml.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QXmlStreamWriter>
#include <QXmppIq.h>

namespace xmpp::iq::meetings_detail {

namespace {
const QString kServices = QStringLiteral("services");
const QString kService = QStringLiteral("service");
const QString kName = QStringLiteral("name");
const QString kHost = QStringLiteral("host");
const QString kPort = QStringLiteral("port");
} // namespace

void writeServices(QXmlStreamWriter *writer, const QList<corvane::ServiceDefinition> &services)
{
    // An empty list leaves no trace in the XML, not even an empty services element.
    if (services.isEmpty())
        return;
    writer->writeStartElement(kServices);
    for (const corvane::ServiceDefinition &service : services) {
        writer->writeStartElement(kService);
        writeTextAttribute(writer, kName, service.name());
        writeTextAttribute(writer, kHost, service.ip().toString());
        writeUIntAttribute(writer, kPort, service.port());
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

// Appends to the list, so entries it already holds stay in front. The host and port go to
// ServiceDefinition as text, and any conversion happens there.
void parseServices(const QDomElement &member, QList<corvane::ServiceDefinition> *services)
{
    const QDomElement list = firstChildNamed(member, kServices);
    for (QDomElement entry = firstChildNamed(list, kService); !entry.isNull(); entry = entry.nextSiblingElement())
        services->append(corvane::ServiceDefinition(entry.attribute(kName), entry.attribute(kHost), entry.attribute(kPort)));
}

// Does not set the stream's format. The caller must have applied nospace and noquote, or extra
// spaces and quotes would appear.
void debugEnvelope(QDebug &debug, const char *title, const QString &type, const QXmppIq &iq)
{
    debug << title << '\n';
    debugLine(debug, "type", type);
    debugLine(debug, "id", iq.id());
    debugLine(debug, "from", iq.from());
    debugLine(debug, "to", iq.to());
}

void debugLine(QDebug &debug, const char *label, const QString &value)
{
    // A label of "id" with the value "a1" gives two spaces and then "id: a1".
    debug << "  " << label << ": " << value << '\n';
}

void debugServices(QDebug &debug, const QList<corvane::ServiceDefinition> &services)
{
    // One line per service, with the address and port joined by a colon.
    for (const corvane::ServiceDefinition &service : services)
        debug << "  service: " << service.name() << ' ' << service.ip().toString() << ':' << service.port() << '\n';
}

// Leaves nospace and noquote switched on, so the caller can add further lines in the same format.
// A caller that wants its old settings back needs its own QDebugStateSaver, as in printMember.
void debugMember(QDebug &debug, const char *title, const MeetingsIq &iq, DebugLines lines)
{
    debug.nospace().noquote();
    debugEnvelope(debug, title, iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    for (const auto &line : lines)
        debugLine(debug, line.first, line.second);
}

QDebug printMember(QDebug debug, const char *title, const MeetingsIq &iq, DebugLines lines)
{
    // Must be created before debugMember changes the format, since it restores the settings it
    // found.
    QDebugStateSaver saver(debug);
    debugMember(debug, title, iq, lines);
    return debug;
}

} // namespace xmpp::iq::meetings_detail
