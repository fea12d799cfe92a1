#include "xmpp/iq/signaling/ActiveDisplayIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *BecomeActiveDisplayIq::ELEMENT_NAME = "become-active-display";
const char *BecomeActiveDisplayIq::TARGET_ATTR_NAME = "target";
const char *BecomeActiveDisplayIq::NAME_ATTR_NAME = "name";

BecomeActiveDisplayIq::BecomeActiveDisplayIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool BecomeActiveDisplayIq::isBecomeActiveDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

void BecomeActiveDisplayIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_target = member.attribute(TARGET_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
}

void BecomeActiveDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, TARGET_ATTR_NAME, m_target);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    closeMember(writer);
}

bool BecomeActiveDisplayIq::operator==(const BecomeActiveDisplayIq &other) const
{
    return headEquals(other) && m_target == other.m_target && m_name == other.m_name;
}

const char *ShowActiveDisplayIq::ELEMENT_NAME = "show-active-display";
const char *ShowActiveDisplayIq::VALUE_ATTR_NAME = "value";

ShowActiveDisplayIq::ShowActiveDisplayIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ShowActiveDisplayIq::isShowActiveDisplayIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void ShowActiveDisplayIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void ShowActiveDisplayIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool ShowActiveDisplayIq::operator==(const ShowActiveDisplayIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

const char *ActiveDisplayCameraStatusIq::ELEMENT_NAME = "active-display-camera-status";
const char *ActiveDisplayCameraStatusIq::VALUE_ATTR_NAME = "value";

ActiveDisplayCameraStatusIq::ActiveDisplayCameraStatusIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ActiveDisplayCameraStatusIq::isActiveDisplayCameraStatusIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {VALUE_ATTR_NAME});
}

void ActiveDisplayCameraStatusIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_value = readBool(member.attribute(VALUE_ATTR_NAME));
}

void ActiveDisplayCameraStatusIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeBoolAttribute(writer, VALUE_ATTR_NAME, m_value);
    closeMember(writer);
}

bool ActiveDisplayCameraStatusIq::operator==(const ActiveDisplayCameraStatusIq &other) const
{
    return headEquals(other) && m_value == other.m_value;
}

const char *ModeratorPreviewScreenIq::ELEMENT_NAME = "moderator-preview-screen";
const char *ModeratorPreviewScreenIq::ACTION_ATTR_NAME = "action";
const char *ModeratorPreviewScreenIq::TRACK_UUID_ATTR_NAME = "track-uuid";
const char *ModeratorPreviewScreenIq::CLIENT_UID_ATTR_NAME = "client-uid";

ModeratorPreviewScreenIq::ModeratorPreviewScreenIq(const QString &action, const QString &trackUuid,
                                                   const QString &clientUid)
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_action(action)
    , m_trackUuid(trackUuid)
    , m_clientUid(clientUid)
{
}

bool ModeratorPreviewScreenIq::isModeratorPreviewScreenIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {ACTION_ATTR_NAME});
}

void ModeratorPreviewScreenIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_action = member.attribute(ACTION_ATTR_NAME);
    m_trackUuid = member.attribute(TRACK_UUID_ATTR_NAME);
    m_clientUid = member.attribute(CLIENT_UID_ATTR_NAME);
}

void ModeratorPreviewScreenIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, ACTION_ATTR_NAME, m_action);
    writeTextAttribute(writer, TRACK_UUID_ATTR_NAME, m_trackUuid);
    writeTextAttribute(writer, CLIENT_UID_ATTR_NAME, m_clientUid);
    closeMember(writer);
}

bool ModeratorPreviewScreenIq::operator==(const ModeratorPreviewScreenIq &other) const
{
    return headEquals(other) && m_action == other.m_action && m_trackUuid == other.m_trackUuid
        && m_clientUid == other.m_clientUid;
}

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Become Active Display");
    debug << "target: " << iq.target() << "\n";
    debug << "name: " << iq.name() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Show Active Display");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Active Display Camera Status");
    debug << "value: " << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Moderator Preview Screen");
    debug << "action: " << iq.action() << "\n";
    debug << "track-uuid: " << iq.trackUuid() << "\n";
    debug << "client-uid: " << iq.clientUid() << "\n";
    return debug;
}

} // namespace xmpp::iq
