/*
 * Supplies the names, field tables, member tests and debug printers of the file-sharing stanzas.
 * Stanzas that name a file share the filename mapping in FileNameIq, and the response extends that
 * mapping with its accepted flag.
 */
#include "xmpp/iq/signaling/ShareFileIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

const char *FileNameIq::FILENAME_ATTR_NAME = "filename";
const char *ShareFileIq::ELEMENT_NAME = "share-file";
const char *ShareFileResponseIq::ELEMENT_NAME = "share-file-response";
const char *ShareFileResponseIq::ACCEPTED_ATTR_NAME = "accepted";
const char *ShareFileDownloadedIq::ELEMENT_NAME = "file-downloaded";
const char *ShareFileCancelIq::ELEMENT_NAME = "share-file-cancel";

// The derived class passes its own element name. The type is fixed to Set here, so the response
// also travels as a Set and not as a Result.
FileNameIq::FileNameIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Set)
{
}

const VelmoraSignalingIq::Fields &FileNameIq::fields() const
{
    static const Fields table{{FILENAME_ATTR_NAME, &FileNameIq::m_fileName}};
    return table;
}

bool FileNameIq::isFileNameIq(const QDomElement &iq, const char *memberName)
{
    static const QStringList required = attributeNames({FILENAME_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
}

bool ShareFileResponseIq::isShareFileResponseIq(const QDomElement &iq)
{
    // Does not go through isFileNameIq, because that test requires filename alone and the answer
    // needs accepted as well.
    static const QStringList required = attributeNames({FILENAME_ATTR_NAME, ACCEPTED_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &ShareFileResponseIq::fields() const
{
    // The qualified call reaches the base table; a plain fields() would be virtual and call this
    // function again. The sum is a new table, so the base's stays unchanged for the other stanzas.
    static const Fields table = FileNameIq::fields() + Fields{{ACCEPTED_ATTR_NAME, &ShareFileResponseIq::m_accepted}};
    return table;
}

QDebug operator<<(QDebug debug, const ShareFileIq &iq)
{
    return printMember(debug, iq, "Share File", {{"value: ", iq.fileName()}});
}

QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq)
{
    return printMember(debug, iq, "Share File Response",
                       {{"filename: ", iq.fileName()}, {"accepted: ", iq.accepted()}});
}

QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq)
{
    return printMember(debug, iq, "Share File Downloaded", {{"filename: ", iq.fileName()}});
}

QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq)
{
    return printMember(debug, iq, "Share File Cancel", {});
}

} // namespace xmpp::iq
