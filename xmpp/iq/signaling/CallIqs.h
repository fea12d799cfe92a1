#pragma once

// Set-up, acceptance and end of a media call, and the labels of its tracks.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Base of the members that name their call: <member call-id="..."/>, and the file
// transfers and track labels that add to it.
class CallIdIq : public VelmoraSignalingIq
{
public:
    static const char *CALLID_ATTR_NAME;

    QString callId() const { return m_callId; }
    void setCallId(const QString &callId) { m_callId = callId; }

protected:
    explicit CallIdIq(const char *memberName);

    const Fields &fields() const override;
    // Member test with call-id required.
    static bool isCallIdIq(const QDomElement &iq, const char *memberName);

private:
    QString m_callId;
};

class CallUpIq : public CallIdIq
{
public:
    static const char *ELEMENT_NAME;

    CallUpIq() : CallIdIq(ELEMENT_NAME) {}

    static bool isCallUpIq(const QDomElement &iq) { return isCallIdIq(iq, ELEMENT_NAME); }
    bool operator==(const CallUpIq &other) const { return sameAs(other); }
};

class AcceptCallIq : public CallIdIq
{
public:
    static const char *ELEMENT_NAME;

    AcceptCallIq() : CallIdIq(ELEMENT_NAME) {}

    static bool isAcceptCallIq(const QDomElement &iq) { return isCallIdIq(iq, ELEMENT_NAME); }
    bool operator==(const AcceptCallIq &other) const { return sameAs(other); }
};

class HangUpIq : public CallIdIq
{
public:
    static const char *ELEMENT_NAME;

    HangUpIq() : CallIdIq(ELEMENT_NAME) {}

    static bool isHangUpIq(const QDomElement &iq) { return isCallIdIq(iq, ELEMENT_NAME); }
    bool operator==(const HangUpIq &other) const { return sameAs(other); }
};

// Tells the other side which sender track (id, uuid, carrying stream) a received track is.
class TrackUuidIq : public CallIdIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TRACKID_ATTR_NAME;
    static const char *UUID_ATTR_NAME;
    static const char *MEDIASTREAMID_ATTR_NAME;

    TrackUuidIq() : CallIdIq(ELEMENT_NAME) {}

    QString trackId() const { return m_trackId; }
    void setTrackId(const QString &trackId) { m_trackId = trackId; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString mediaStreamId() const { return m_mediaStreamId; }
    void setMediaStreamId(const QString &mediaStreamId) { m_mediaStreamId = mediaStreamId; }

    static bool isTrackUuidIq(const QDomElement &iq);
    bool operator==(const TrackUuidIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_trackId;
    QString m_uuid;
    QString m_mediaStreamId;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::CallUpIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptCallIq)
Q_DECLARE_METATYPE(xmpp::iq::HangUpIq)
Q_DECLARE_METATYPE(xmpp::iq::TrackUuidIq)
