#pragma once

// Offer, answer and cancellation of one file transfer; the contents travel over the
// call's data channel.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class SendFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *FILEID_ATTR_NAME;

    SendFileIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

    static bool isSendFileIq(const QDomElement &iq);
    bool operator==(const SendFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_fileId;
};

class AcceptFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *FILEID_ATTR_NAME;

    AcceptFileIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

    static bool isAcceptFileIq(const QDomElement &iq);
    bool operator==(const AcceptFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_fileId;
};

class RejectFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *FILEID_ATTR_NAME;

    RejectFileIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

    static bool isRejectFileIq(const QDomElement &iq);
    bool operator==(const RejectFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_fileId;
};

class CancelSendFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *FILEID_ATTR_NAME;

    CancelSendFileIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

    static bool isCancelSendFileIq(const QDomElement &iq);
    bool operator==(const CancelSendFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_fileId;
};

class CancelReceiveFileIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *FILEID_ATTR_NAME;

    CancelReceiveFileIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString fileId() const { return m_fileId; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }

    static bool isCancelReceiveFileIq(const QDomElement &iq);
    bool operator==(const CancelReceiveFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_fileId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptFileIq)
Q_DECLARE_METATYPE(xmpp::iq::RejectFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelSendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelReceiveFileIq)
