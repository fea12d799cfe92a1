#include "xmpp/iq/signaling/FileIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *SendFileIq::ELEMENT_NAME = "send-file";
const char *SendFileIq::CALLID_ATTR_NAME = "call-id";
const char *SendFileIq::FILEID_ATTR_NAME = "file-id";

SendFileIq::SendFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool SendFileIq::isSendFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

void SendFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_fileId = member.attribute(FILEID_ATTR_NAME);
}

void SendFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, FILEID_ATTR_NAME, m_fileId);
    closeMember(writer);
}

bool SendFileIq::operator==(const SendFileIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_fileId == other.m_fileId;
}

const char *AcceptFileIq::ELEMENT_NAME = "accept-file";
const char *AcceptFileIq::CALLID_ATTR_NAME = "call-id";
const char *AcceptFileIq::FILEID_ATTR_NAME = "file-id";

AcceptFileIq::AcceptFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool AcceptFileIq::isAcceptFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

void AcceptFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_fileId = member.attribute(FILEID_ATTR_NAME);
}

void AcceptFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, FILEID_ATTR_NAME, m_fileId);
    closeMember(writer);
}

bool AcceptFileIq::operator==(const AcceptFileIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_fileId == other.m_fileId;
}

const char *RejectFileIq::ELEMENT_NAME = "reject-file";
const char *RejectFileIq::CALLID_ATTR_NAME = "call-id";
const char *RejectFileIq::FILEID_ATTR_NAME = "file-id";

RejectFileIq::RejectFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool RejectFileIq::isRejectFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

void RejectFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_fileId = member.attribute(FILEID_ATTR_NAME);
}

void RejectFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, FILEID_ATTR_NAME, m_fileId);
    closeMember(writer);
}

bool RejectFileIq::operator==(const RejectFileIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_fileId == other.m_fileId;
}

const char *CancelSendFileIq::ELEMENT_NAME = "cancel-send-file";
const char *CancelSendFileIq::CALLID_ATTR_NAME = "call-id";
const char *CancelSendFileIq::FILEID_ATTR_NAME = "file-id";

CancelSendFileIq::CancelSendFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool CancelSendFileIq::isCancelSendFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

void CancelSendFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_fileId = member.attribute(FILEID_ATTR_NAME);
}

void CancelSendFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, FILEID_ATTR_NAME, m_fileId);
    closeMember(writer);
}

bool CancelSendFileIq::operator==(const CancelSendFileIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_fileId == other.m_fileId;
}

const char *CancelReceiveFileIq::ELEMENT_NAME = "cancel-receive-file";
const char *CancelReceiveFileIq::CALLID_ATTR_NAME = "call-id";
const char *CancelReceiveFileIq::FILEID_ATTR_NAME = "file-id";

CancelReceiveFileIq::CancelReceiveFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool CancelReceiveFileIq::isCancelReceiveFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

void CancelReceiveFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_callId = member.attribute(CALLID_ATTR_NAME);
    m_fileId = member.attribute(FILEID_ATTR_NAME);
}

void CancelReceiveFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, CALLID_ATTR_NAME, m_callId);
    writeTextAttribute(writer, FILEID_ATTR_NAME, m_fileId);
    closeMember(writer);
}

bool CancelReceiveFileIq::operator==(const CancelReceiveFileIq &other) const
{
    return headEquals(other) && m_callId == other.m_callId && m_fileId == other.m_fileId;
}

} // namespace xmpp::iq
