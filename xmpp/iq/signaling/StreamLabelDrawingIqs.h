/*
 * Declares two Set stanzas whose payload is plain text: a stream with its label, and a target.
 * Each describes its attributes through fields(), offers a static test for incoming elements and
 * compares through the inherited sameAs.
 */
#pragma once

// Which label belongs to a media stream, and that a target's drawings were cleared.

#include "xmpp/iq/signaling/VelmoraSignalingIq.h"

#include <QMetaType>

namespace xmpp::iq {

class MediaStreamLabelIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *STREAM_ATTR_NAME;
    static const char *LABEL_ATTR_NAME;

    MediaStreamLabelIq();

    // Returned by value; QString shares its data until one side changes, so the copy is cheap and
    // stays valid after setStream.
    QString stream() const { return m_stream; }
    void setStream(const QString &stream) { m_stream = stream; }
    QString label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

    static bool isMediaStreamLabelIq(const QDomElement &iq);
    bool operator==(const MediaStreamLabelIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    // Both strings start null, and nothing here checks that they are filled before sending.
    QString m_stream;
    QString m_label;
};

class ClearDrawingsIq : public VelmoraSignalingIq
{
public:
    static const char *ELEMENT_NAME;
    static const char *TARGET_ATTR_NAME;

    ClearDrawingsIq();

    QString target() const { return m_target; }
    void setTarget(const QString &target) { m_target = target; }

    static bool isClearDrawingsIq(const QDomElement &iq);
    bool operator==(const ClearDrawingsIq &other) const { return sameAs(other); }

protected:
    const Fields &fields() const override;

private:
    QString m_target;
};

QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq);
QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq);

} // namespace xmpp::iq

// Lets QVariant and qRegisterMetaType handle the type, which must keep a public default
// constructor, copy constructor and destructor.
Q_DECLARE_METATYPE(xmpp::iq::MediaStreamLabelIq)
Q_DECLARE_METATYPE(xmpp::iq::ClearDrawingsIq)
