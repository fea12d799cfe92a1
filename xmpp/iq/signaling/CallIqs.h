#pragma once

// Set-up, acceptance and end of a media call, and the labels of its tracks.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class CallUpIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;

    CallUpIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }

    static bool isCallUpIq(const QDomElement &iq);
    bool operator==(const CallUpIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
};

class AcceptCallIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;

    AcceptCallIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }

    static bool isAcceptCallIq(const QDomElement &iq);
    bool operator==(const AcceptCallIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
};

class HangUpIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;

    HangUpIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }

    static bool isHangUpIq(const QDomElement &iq);
    bool operator==(const HangUpIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
};

// Tells the other side which sender track (id, uuid, carrying stream) a received track is.
class TrackUuidIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *CALLID_ATTR_NAME;
    static const char *TRACKID_ATTR_NAME;
    static const char *UUID_ATTR_NAME;
    static const char *MEDIASTREAMID_ATTR_NAME;

    TrackUuidIq();

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }
    QString trackId() const { return m_trackId; }
    void setTrackId(const QString &trackId) { m_trackId = trackId; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString mediaStreamId() const { return m_mediaStreamId; }
    void setMediaStreamId(const QString &mediaStreamId) { m_mediaStreamId = mediaStreamId; }

    static bool isTrackUuidIq(const QDomElement &iq);
    bool operator==(const TrackUuidIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_callId;
    QString m_trackId;
    QString m_uuid;
    QString m_mediaStreamId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CallUpIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptCallIq)
Q_DECLARE_METATYPE(xmpp::iq::HangUpIq)
Q_DECLARE_METATYPE(xmpp::iq::TrackUuidIq)
