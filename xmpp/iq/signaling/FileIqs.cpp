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

VelmoraSignalingIq::Fields FileTransferIq::fields()
{
    return CallIdIq::fields() + Fields{{FILEID_ATTR_NAME, &m_fileId}};
}

bool FileTransferIq::isFileTransferIq(const QDomElement &iq, const char *memberName)
{
    return isMemberIq(iq, memberName, {CALLID_ATTR_NAME, FILEID_ATTR_NAME});
}

} // namespace xmpp::iq
