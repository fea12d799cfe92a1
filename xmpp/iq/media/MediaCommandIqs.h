/*
 * Declares the IQs that act on or report about one shared media item, each a thin subclass of
 * MediaIdIq. The base reads and writes the head, the member element and mediaId; a subclass
 * supplies the element name and, for errors and muting, one more attribute through the two hooks.
 * A receiver first runs the static test, then parses into a fresh object and reads the getters. A
 * sender sets the uids, the id and any extra value before the IQ is written.
 */
#pragma once

#include "client/media/Media.h"
#include "xmpp/iq/media/MediaIq.h"

#include <QMetaType>

namespace xmpp::iq {

// Error about one item: the receiver tells why it could not take or play it.
class MediaErrorIq : public MediaIdIq
{
public:
    // Hides MediaIq::ELEMENT_NAME, which names the head; the code in MediaIq still uses its own.
    static const QString ELEMENT_NAME;
    static const QString ERRORCODE_ATTR_NAME;

    // Public, unlike the base constructor, because takeIq and the metatype declaration below need
    // to default-construct the class. The base makes it a Set stamped with the current UTC time.
    MediaErrorIq();
    // Static with just the element as argument, so that it fits the test parameter of takeIq.
    static bool isMediaErrorIq(const QDomElement &iq);

    // Held unchanged, also when a peer sends a number outside the enum.
    corvane::media::Media::MediaError errorCode() const { return m_errorCode; }
    void setErrorCode(const corvane::media::Media::MediaError &errorCode) { m_errorCode = errorCode; }

protected:
    // The base uses this name both to find the member when parsing and to open it when writing, so
    // the two directions cannot drift apart.
    const QString &elementName() const override { return ELEMENT_NAME; }
    void parseMoreAttributes(const QDomElement &member) override;
    // Called while the member's start tag is still open; attributes must be written before any
    // child element.
    void writeMoreAttributes(QXmlStreamWriter *writer) const override;

private:
    // Remains in place when parsing finds no member element; otherwise the received number
    // replaces it.
    corvane::media::Media::MediaError m_errorCode = corvane::media::Media::ErrorUnknown;
};

// Turns the sound of a playing video off or on.
class MuteMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    static const QString MUTE_ATTR_NAME;

    MuteMediaIq();
    static bool isMuteMediaIq(const QDomElement &iq);

    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
    void parseMoreAttributes(const QDomElement &member) override;
    void writeMoreAttributes(QXmlStreamWriter *writer) const override;

private:
    // False means sound on, and it stays so until setMute or a parsed member changes it.
    bool m_mute = false;
};

// The commands that carry nothing but the item's id; they differ only in their element.
class RemoveMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    RemoveMediaIq();
    static bool isRemoveMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class CancelMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    CancelMediaIq();
    static bool isCancelMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class DownloadMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    DownloadMediaIq();
    static bool isDownloadMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class PlayMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    PlayMediaIq();
    static bool isPlayMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class PauseMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    PauseMediaIq();
    static bool isPauseMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class StopMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    StopMediaIq();
    static bool isStopMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

// Travels as "stepForwardMedia", so that is the name to look for in a stream trace.
class ForwardMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    ForwardMediaIq();
    static bool isForwardMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

// Counterpart of ForwardMediaIq, sent as "stepBackMedia". Neither says how far to step; only the
// item's id is carried.
class BackMediaIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    BackMediaIq();
    static bool isBackMediaIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

// Has the same wire shape as the commands: it names the item but does not describe it, whereas
// AddMediaIq carries the item itself.
class MediaAddedIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    MediaAddedIq();
    static bool isMediaAddedIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

class CancelDownloadIq : public MediaIdIq
{
public:
    static const QString ELEMENT_NAME;
    CancelDownloadIq();
    static bool isCancelDownloadIq(const QDomElement &iq);

protected:
    const QString &elementName() const override { return ELEMENT_NAME; }
};

} // namespace xmpp::iq

// These let the IQs travel in a QVariant. The macro must stand outside the namespace, hence the
// qualified names, and needs a public default constructor, copy constructor and destructor in each
// class.
Q_DECLARE_METATYPE(xmpp::iq::MediaErrorIq)
Q_DECLARE_METATYPE(xmpp::iq::MuteMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::RemoveMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::DownloadMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::PlayMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::PauseMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::StopMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::ForwardMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::BackMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::MediaAddedIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelDownloadIq)
