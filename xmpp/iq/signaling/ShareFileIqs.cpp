#include "xmpp/iq/signaling/ShareFileIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *ShareFileIq::ELEMENT_NAME = "share-file";
const char *ShareFileIq::FILENAME_ATTR_NAME = "filename";

ShareFileIq::ShareFileIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ShareFileIq::isShareFileIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {FILENAME_ATTR_NAME});
}

void ShareFileIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_fileName = member.attribute(FILENAME_ATTR_NAME);
}

void ShareFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, FILENAME_ATTR_NAME, m_fileName);
    closeMember(writer);
}

bool ShareFileIq::operator==(const ShareFileIq &other) const
{
    return headEquals(other) && m_fileName == other.m_fileName;
}

const char *ShareFileResponseIq::ELEMENT_NAME = "share-file-response";
const char *ShareFileResponseIq::FILENAME_ATTR_NAME = "filename";
const char *ShareFileResponseIq::ACCEPTED_ATTR_NAME = "accepted";

ShareFileResponseIq::ShareFileResponseIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ShareFileResponseIq::isShareFileResponseIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {FILENAME_ATTR_NAME, ACCEPTED_ATTR_NAME});
}

void ShareFileResponseIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_fileName = member.attribute(FILENAME_ATTR_NAME);
    m_accepted = readBool(member.attribute(ACCEPTED_ATTR_NAME));
}

void ShareFileResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, FILENAME_ATTR_NAME, m_fileName);
    writeBoolAttribute(writer, ACCEPTED_ATTR_NAME, m_accepted);
    closeMember(writer);
}

bool ShareFileResponseIq::operator==(const ShareFileResponseIq &other) const
{
    return headEquals(other) && m_fileName == other.m_fileName && m_accepted == other.m_accepted;
}

const char *ShareFileDownloadedIq::ELEMENT_NAME = "file-downloaded";
const char *ShareFileDownloadedIq::FILENAME_ATTR_NAME = "filename";

ShareFileDownloadedIq::ShareFileDownloadedIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ShareFileDownloadedIq::isShareFileDownloadedIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {FILENAME_ATTR_NAME});
}

void ShareFileDownloadedIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_fileName = member.attribute(FILENAME_ATTR_NAME);
}

void ShareFileDownloadedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, FILENAME_ATTR_NAME, m_fileName);
    closeMember(writer);
}

bool ShareFileDownloadedIq::operator==(const ShareFileDownloadedIq &other) const
{
    return headEquals(other) && m_fileName == other.m_fileName;
}

const char *ShareFileCancelIq::ELEMENT_NAME = "share-file-cancel";

ShareFileCancelIq::ShareFileCancelIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool ShareFileCancelIq::isShareFileCancelIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME);
}

// Nothing but the head to read.
void ShareFileCancelIq::parseElementFromChild(const QDomElement &element)
{
    parseHeadElement(element);
}

void ShareFileCancelIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    closeMember(writer);
}

bool ShareFileCancelIq::operator==(const ShareFileCancelIq &other) const
{
    return headEquals(other);
}

QDebug operator<<(QDebug debug, const ShareFileIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Share File");
    debug << "value: " << iq.fileName() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Share File Response");
    debug << "filename: " << iq.fileName() << "\n";
    debug << "accepted: " << iq.accepted() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Share File Downloaded");
    debug << "filename: " << iq.fileName() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Share File Cancel");
    return debug;
}

} // namespace xmpp::iq
