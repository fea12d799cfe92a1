/*
 * Gives each IQ about a single media item its element name and its member test. Parsing and
 * writing run in MediaIdIq, which asks the class for its element name, handles mediaId and then
 * calls the attribute hooks; only the error and mute IQs override those hooks. The tests check
 * that attributes are present, not what they hold, so parsing still has to cope with odd values.
 */
#include "xmpp/iq/media/MediaCommandIqs.h"

#include "xmpp/iq/common/IqXml.h"

namespace xmpp::iq {

const QString MediaErrorIq::ELEMENT_NAME = QStringLiteral("mediaError");
const QString MediaErrorIq::ERRORCODE_ATTR_NAME = QStringLiteral("errorCode");

MediaErrorIq::MediaErrorIq() = default;

bool MediaErrorIq::isMediaErrorIq(const QDomElement &iq)
{
    // Run this before parsing: parsing reports no failure, and without the member element the
    // error code simply keeps its old value.
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME, ERRORCODE_ATTR_NAME});
}

void MediaErrorIq::parseMoreAttributes(const QDomElement &member)
{
    // A malformed code such as "abc" passes the test, reads as 0 and is stored as enum value 0.
    m_errorCode = static_cast<corvane::media::Media::MediaError>(readInt32(member.attribute(ERRORCODE_ATTR_NAME)));
}

void MediaErrorIq::writeMoreAttributes(QXmlStreamWriter *writer) const
{
    // Written even when it is 0, since isMediaErrorIq refuses a member without the attribute.
    writeIntAttribute(writer, ERRORCODE_ATTR_NAME, m_errorCode);
}

const QString MuteMediaIq::ELEMENT_NAME = QStringLiteral("muteMedia");
const QString MuteMediaIq::MUTE_ATTR_NAME = QStringLiteral("mute");

MuteMediaIq::MuteMediaIq() = default;

bool MuteMediaIq::isMuteMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME, MUTE_ATTR_NAME});
}

void MuteMediaIq::parseMoreAttributes(const QDomElement &member)
{
    // A member with mute="1" or mute="True" passes isMuteMediaIq but reads as false, so it counts
    // as unmuting.
    m_mute = readBool(member.attribute(MUTE_ATTR_NAME));
}

void MuteMediaIq::writeMoreAttributes(QXmlStreamWriter *writer) const
{
    // False is written out too; if it were left out, an unmuting IQ would fail isMuteMediaIq.
    writeBoolAttribute(writer, MUTE_ATTR_NAME, m_mute);
}

const QString RemoveMediaIq::ELEMENT_NAME = QStringLiteral("removeMedia");

RemoveMediaIq::RemoveMediaIq() = default;

bool RemoveMediaIq::isRemoveMediaIq(const QDomElement &iq)
{
    // An empty id is left out when writing, so an IQ sent without setMediaId does not pass this
    // test at the receiver.
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString CancelMediaIq::ELEMENT_NAME = QStringLiteral("cancelMedia");

CancelMediaIq::CancelMediaIq() = default;

bool CancelMediaIq::isCancelMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString DownloadMediaIq::ELEMENT_NAME = QStringLiteral("downloadMedia");

DownloadMediaIq::DownloadMediaIq() = default;

bool DownloadMediaIq::isDownloadMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString PlayMediaIq::ELEMENT_NAME = QStringLiteral("playMedia");

PlayMediaIq::PlayMediaIq() = default;

bool PlayMediaIq::isPlayMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString PauseMediaIq::ELEMENT_NAME = QStringLiteral("pauseMedia");

PauseMediaIq::PauseMediaIq() = default;

bool PauseMediaIq::isPauseMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString StopMediaIq::ELEMENT_NAME = QStringLiteral("stopMedia");

StopMediaIq::StopMediaIq() = default;

bool StopMediaIq::isStopMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

// The element text differs from the class name, here and in BackMediaIq. Peers match the element,
// so renaming the class must leave this text alone.
const QString ForwardMediaIq::ELEMENT_NAME = QStringLiteral("stepForwardMedia");

ForwardMediaIq::ForwardMediaIq() = default;

bool ForwardMediaIq::isForwardMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString BackMediaIq::ELEMENT_NAME = QStringLiteral("stepBackMedia");

BackMediaIq::BackMediaIq() = default;

bool BackMediaIq::isBackMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

const QString MediaAddedIq::ELEMENT_NAME = QStringLiteral("mediaAdded");

MediaAddedIq::MediaAddedIq() = default;

bool MediaAddedIq::isMediaAddedIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

// Tag names are compared whole, so this and "cancelMedia" remain separate members although both
// carry only a mediaId.
const QString CancelDownloadIq::ELEMENT_NAME = QStringLiteral("cancelDownload");

CancelDownloadIq::CancelDownloadIq() = default;

bool CancelDownloadIq::isCancelDownloadIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {MEDIAID_ATTR_NAME});
}

} // namespace xmpp::iq
