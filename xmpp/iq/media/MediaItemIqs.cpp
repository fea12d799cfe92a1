/*
 * Handles the media IQs that carry whole items, either a list or a single one. Parsing builds
 * Media objects through Media::Create and registers each with a ParsedMediaItems holder, which
 * deletes them when its last shared owner goes. Writing lets each item write itself inside the
 * member element.
 */
#include "xmpp/iq/media/MediaItemIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

using corvane::media::Media;
using corvane::media::MediaPtr;

namespace xmpp::iq {

ParsedMediaItems::~ParsedMediaItems()
{
    for (const MediaPtr &item : qAsConst(m_items)) {
        // An item that has a parent by now is left to that parent; deleting it here as well would
        // free it twice. Null entries are skipped.
        if (item && !item->parent())
            delete item.data();
    }
}

MediaPtr ParsedMediaItems::keep(const MediaPtr &item)
{
    m_items.append(item);
    return item;
}

static ParsedMediaItems &parsedItems(std::shared_ptr<ParsedMediaItems> &parsed)
{
    // Created with the first parsed item, so an IQ that parses none has no holder.
    if (!parsed)
        parsed = std::make_shared<ParsedMediaItems>();
    return *parsed;
}

const QString MediaListIq::ELEMENT_NAME = QStringLiteral("mediaList");

MediaListIq::MediaListIq()
    : MediaIq(QXmppIq::Set, QDateTime::currentDateTimeUtc())
{
}

bool MediaListIq::isMediaListIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME);
}

// Appends without clearing, so parsing twice into one object collects both lists. Children named
// x, media and y give two items, media and y.
void MediaListIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    // From the first "media" child on, every element is an item, whatever its name.
    for (QDomElement child = firstChildNamed(member, Media::ELEMENT_NAME); !child.isNull();
         child = child.nextSiblingElement())
        m_mediaList.append(parsedItems(m_parsed).keep(Media::Create(child)));
}

void MediaListIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMemberStart(writer, ELEMENT_NAME);
    for (const MediaPtr &item : m_mediaList) {
        if (item)
            item->toXmlElementFromChild(writer);
    }
    writeMemberEnd(writer);
}

const QString AddMediaIq::ELEMENT_NAME = QStringLiteral("addMedia");

AddMediaIq::AddMediaIq()
    : MediaIq(QXmppIq::Set, QDateTime::currentDateTimeUtc())
{
}

bool AddMediaIq::isAddMediaIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME);
}

void AddMediaIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    // Only the first matching child is taken; without one, m_media stays as it was.
    const QDomElement item = firstChildNamed(member, Media::ELEMENT_NAME);
    if (!item.isNull())
        m_media = parsedItems(m_parsed).keep(Media::Create(item));
}

void AddMediaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeMemberStart(writer, ELEMENT_NAME);
    // With no item an empty member element is still written, and it passes isAddMediaIq, so a
    // receiver must be ready for a missing item.
    if (m_media)
        m_media->toXmlElementFromChild(writer);
    writeMemberEnd(writer);
}

} // namespace xmpp::iq
