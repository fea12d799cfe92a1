/*
 * Defines five messages that differ in element name but carry the same two values, a call id and a
 * file id. FileTransferIq holds the file id, the table and the test, and each subclass passes its
 * own ELEMENT_NAME to the constructor and to the test. An answer or cancellation is matched to its
 * offer by these ids, so they must be copied over unchanged.
 */
#pragma once

// Offer, answer and cancellation of one file transfer; the contents travel over the
// call's data channel.

#include "xmpp/iq/signaling/CallIqs.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the file transfer members, <member call-id="..." file-id="..."/>.
class FileTransferIq : public CallIdIq
{
public:
    static const char *FILEID_ATTR_NAME;

    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

protected:
    // Protected, so that a message can only be created through a subclass, which knows its element
    // name.
    explicit FileTransferIq(const char *memberName);

    const Fields &fields() const override;
    // Member test with both attributes required.
    static bool isFileTransferIq(const QDomElement &iq, const char *memberName);

private:
    QString m_fileId;
};

class SendFileIq : public FileTransferIq
{
public:
    static const char *ELEMENT_NAME;

    // ELEMENT_NAME resolves to this class's own constant, here and in the test below. A new
    // subclass must declare its own as well.
    SendFileIq() : FileTransferIq(ELEMENT_NAME) {}

    static bool isSendFileIq(const QDomElement &iq) { return isFileTransferIq(iq, ELEMENT_NAME); }
    // Takes a SendFileIq, so it does not accept an AcceptFileIq, although both hold the same
    // fields.
    bool operator==(const SendFileIq &other) const { return sameAs(other); }
};

class AcceptFileIq : public FileTransferIq
{
public:
    static const char *ELEMENT_NAME;

    AcceptFileIq() : FileTransferIq(ELEMENT_NAME) {}

    static bool isAcceptFileIq(const QDomElement &iq) { return isFileTransferIq(iq, ELEMENT_NAME); }
    bool operator==(const AcceptFileIq &other) const { return sameAs(other); }
};

class RejectFileIq : public FileTransferIq
{
public:
    static const char *ELEMENT_NAME;

    RejectFileIq() : FileTransferIq(ELEMENT_NAME) {}

    static bool isRejectFileIq(const QDomElement &iq) { return isFileTransferIq(iq, ELEMENT_NAME); }
    bool operator==(const RejectFileIq &other) const { return sameAs(other); }
};

class CancelSendFileIq : public FileTransferIq
{
public:
    static const char *ELEMENT_NAME;

    CancelSendFileIq() : FileTransferIq(ELEMENT_NAME) {}

    static bool isCancelSendFileIq(const QDomElement &iq) { return isFileTransferIq(iq, ELEMENT_NAME); }
    bool operator==(const CancelSendFileIq &other) const { return sameAs(other); }
};

class CancelReceiveFileIq : public FileTransferIq
{
public:
    static const char *ELEMENT_NAME;

    CancelReceiveFileIq() : FileTransferIq(ELEMENT_NAME) {}

    static bool isCancelReceiveFileIq(const QDomElement &iq) { return isFileTransferIq(iq, ELEMENT_NAME); }
    bool operator==(const CancelReceiveFileIq &other) const { return sameAs(other); }
};

} // namespace xmpp::iq

// The base class has no such line: a metatype needs a public default constructor, which
// FileTransferIq lacks.
Q_DECLARE_METATYPE(xmpp::iq::SendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptFileIq)
Q_DECLARE_METATYPE(xmpp::iq::RejectFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelSendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelReceiveFileIq)
