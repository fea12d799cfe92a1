/*
 * Defines the element names of the file transfer messages and the table and member test they
 * share.
 */
#include "xmpp/iq/signaling/FileIqs.h"

namespace xmpp::iq {

const char *FileTransferIq::FILEID_ATTR_NAME = "file-id";
const char *SendFileIq::ELEMENT_NAME = "send-file";
const char *AcceptFileIq::ELEMENT_NAME = "accept-file";
const char *RejectFileIq::ELEMENT_NAME = "reject-file";
const char *CancelSendFileIq::ELEMENT_NAME = "cancel-send-file";
const char *CancelReceiveFileIq::ELEMENT_NAME = "cancel-receive-file";

FileTransferIq::FileTransferIq(const char *memberName)
    : CallIdIq(memberName)
{
}

const VelmoraSignalingIq::Fields &FileTransferIq::fields() const
{
    // The qualified call bypasses virtual dispatch; a plain fields() would call this function
    // again. The inherited entries come first, then file-id.
    static const Fields table = CallIdIq::fields() + Fields{{FILEID_ATTR_NAME, &FileTransferIq::m_fileId}};
    return table;
}

bool FileTransferIq::isFileTransferIq(const QDomElement &iq, const char *memberName)
{
    // Can be static because the list does not depend on memberName.
    static const QStringList required = attributeNames({CALLID_ATTR_NAME, FILEID_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
}

} // namespace xmpp::iq
