#pragma once

#include "client/media/Media.h"
#include "xmpp/iq/media/MediaIq.h"

#include <QMetaType>

#include <memory>

namespace xmpp::iq {

// Items an IQ built while it was parsed. The IQ and its copies share them: when the
// last copy goes, every item still alive that nobody adopted (gave a Qt parent, as the
// media list model does) is deleted. A receiver that needs an item after its slot
// returns adopts it or keeps a copy of the IQ. Items handed to an IQ through its
// setters stay their owner's.
class ParsedMediaItems
{
public:
    ParsedMediaItems() = default;
    ParsedMediaItems(const ParsedMediaItems &) = delete;
    ParsedMediaItems &operator=(const ParsedMediaItems &) = delete;
    ~ParsedMediaItems();

    corvane::media::MediaPtr keep(const corvane::media::MediaPtr &item);

private:
    corvane::media::MediaPtrList m_items;
};

// The receiver's list of shared items.
class MediaListIq : public MediaIq
{
public:
    static const QString ELEMENT_NAME;

    MediaListIq();
    static bool isMediaListIq(const QDomElement &iq);

    corvane::media::MediaPtrList mediaList() const { return m_mediaList; }
    void appendMedia(corvane::media::MediaPtr media) { m_mediaList.append(media); }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    corvane::media::MediaPtrList m_mediaList;
    std::shared_ptr<ParsedMediaItems> m_parsed;
};

// One item shared into the meeting.
class AddMediaIq : public MediaIq
{
public:
    static const QString ELEMENT_NAME;

    AddMediaIq();
    static bool isAddMediaIq(const QDomElement &iq);

    // Null when the IQ carried no item.
    corvane::media::MediaPtr media() const { return m_media; }
    void setMedia(corvane::media::MediaPtr media) { m_media = media; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    corvane::media::MediaPtr m_media;
    std::shared_ptr<ParsedMediaItems> m_parsed;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaListIq)
Q_DECLARE_METATYPE(xmpp::iq::AddMediaIq)
