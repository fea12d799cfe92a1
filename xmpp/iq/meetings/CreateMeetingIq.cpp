/*
 * Builds, matches, parses and prints the create-meeting request. Its three attributes go through
 * the member helpers of the base class, while the services list and the lobby size are nested
 * children with their own readers and writers. Parsing and writing share the same name constants,
 * so both directions change together.
 */
#include "xmpp/iq/meetings/CreateMeetingIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const CreateMeetingIq::ELEMENT_NAME = "create-meeting";
const char *const CreateMeetingIq::APIVERSION_ATTR_NAME = "api-version";
const char *const CreateMeetingIq::VELMORAVERSION_ATTR_NAME = "velmora-version";
const char *const CreateMeetingIq::BRANDING_ATTR_NAME = "branding";
const char *const CreateMeetingIq::SERVICES_ELEMENT = "services";
const char *const CreateMeetingIq::SERVICE_ELEMENT = "service";
const char *const CreateMeetingIq::SERVICE_NAME_ATTR = "name";
const char *const CreateMeetingIq::SERVICE_HOST_ATTR = "host";
const char *const CreateMeetingIq::SERVICE_PORT_ATTR = "port";

// Each argument has a default in the header, so this is also the default constructor that Qt's
// meta-type system calls.
CreateMeetingIq::CreateMeetingIq(const QString &apiVersion, const QString &velmoraVersion,
                                 const QList<corvane::ServiceDefinition> &services, const QString &branding,
                                 const int &lobbySize)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_apiVersion(apiVersion)
    , m_velmoraVersion(velmoraVersion)
    , m_branding(branding)
    , m_services(services)
    , m_lobbyElement(lobbySize)
{
}

CreateMeetingIq::~CreateMeetingIq() = default;

bool CreateMeetingIq::isCreateMeetingIq(const QDomElement &iq)
{
    // The other attributes and both children are optional, so a request without them still
    // matches.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(APIVERSION_ATTR_NAME)});
}

void CreateMeetingIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, ELEMENT_NAME,
                                           {{APIVERSION_ATTR_NAME, &m_apiVersion},
                                            {VELMORAVERSION_ATTR_NAME, &m_velmoraVersion},
                                            {BRANDING_ATTR_NAME, &m_branding}});
    // Without a member element there are no children to read, so the services and the lobby size
    // keep their values.
    if (member.isNull())
        return;
    meetings_detail::parseServices(member, &m_services);
    // Takes the member, not iq, because the lobby element is looked up among direct children.
    m_lobbyElement.parse(member);
}

void CreateMeetingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME,
               {{APIVERSION_ATTR_NAME, m_apiVersion},
                {VELMORAVERSION_ATTR_NAME, m_velmoraVersion},
                {BRANDING_ATTR_NAME, m_branding}});
    // Children go between openMember and closeMember: QXmlStreamWriter takes attributes only
    // before an element's content. A lobby size of 0 adds nothing here.
    meetings_detail::writeServices(writer, m_services);
    m_lobbyElement.toXml(writer);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const CreateMeetingIq &iq)
{
    using namespace meetings_detail;
    // Gives the caller's stream its formatting back on return.
    QDebugStateSaver saver(debug);
    debugMember(debug, "Create Meeting IQ: ", iq,
                {{"apiVersion", iq.apiVersion()}, {"velmoraVersion", iq.velmoraVersion()},
                 {"branding", iq.branding()}});
    debugServices(debug, iq.services());
    debugLine(debug, "lobbySize", QString::number(iq.lobbyElement().size()));
    return debug;
}

} // namespace xmpp::iq
