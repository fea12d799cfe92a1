#include "xmpp/iq/signaling/WebrtcNegotiationIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

#include <QVector>

namespace xmpp::iq {

const char *WebrtcNegotiationIq::ELEMENT_NAME = "webrtc-negotiation";
const char *WebrtcNegotiationIq::TYPE_ATTR_NAME = "type";
const char *WebrtcNegotiationIq::CALLID_ATTR_NAME = "call-id";
const char *WebrtcNegotiationIq::SDPMID_ATTR_NAME = "sdp-m-id";
const char *WebrtcNegotiationIq::SDPMLINEINDEX_ATTR_NAME = "sdp-m-line-index";

namespace {

// The body goes out as CDATA, but a carriage return cannot: a conforming XML reader
// (the server's, for one) turns a raw CR LF into LF, and an SDP's lines end in CR LF.
// So each CR travels as the character reference "&#13;" in a run of plain text between
// CDATA sections. The run also carries at least one non-blank character of the body,
// because our XML library drops text nodes that hold nothing but white space.
struct Piece
{
    bool text = false;
    QString content;
};

QVector<Piece> bodyPieces(const QString &body)
{
    const QVector<Piece> whole{Piece{false, body}};
    if (!body.contains(QLatin1Char('\r')))
        return whole;

    QVector<Piece> pieces;
    bool anchored = true; // whether the last text piece holds a non-blank character
    for (const QChar c : body) {
        if (!pieces.isEmpty() && pieces.last().text && !anchored) {
            pieces.last().content.append(c);
            anchored = !c.isSpace();
            continue;
        }
        if (c != QLatin1Char('\r')) {
            if (pieces.isEmpty() || pieces.last().text)
                pieces.append(Piece{false, QString()});
            pieces.last().content.append(c);
            continue;
        }
        // A CR: it joins the text piece before it, taking along the CDATA's tail from
        // the last non-blank character on. Without such a character it waits in a new
        // text piece for the next non-blank one.
        QString carried;
        bool carriesNonBlank = false;
        if (!pieces.isEmpty() && !pieces.last().text) {
            QString &cdata = pieces.last().content;
            int cut = cdata.size();
            while (cut > 0 && cdata.at(cut - 1).isSpace())
                --cut;
            carriesNonBlank = cut > 0;
            const int from = carriesNonBlank ? cut - 1 : 0;
            carried = cdata.mid(from);
            cdata.truncate(from);
            if (cdata.isEmpty())
                pieces.removeLast();
        }
        carried.append(c);
        if (!pieces.isEmpty() && pieces.last().text) {
            pieces.last().content.append(carried);
        } else {
            pieces.append(Piece{true, carried});
            anchored = carriesNonBlank;
        }
    }
    // A body of nothing but white space has nothing to anchor its CRs to.
    return anchored ? pieces : whole;
}

void writeBody(QXmlStreamWriter *writer, const QString &body)
{
    for (const Piece &piece : bodyPieces(body)) {
        if (!piece.text) {
            writer->writeCDATA(piece.content);
            continue;
        }
        const QStringList parts = piece.content.split(QLatin1Char('\r'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0)
                writer->writeEntityReference(QStringLiteral("#13"));
            if (!parts.at(i).isEmpty())
                writer->writeCharacters(parts.at(i));
        }
    }
}

} // namespace

WebrtcNegotiationIq::WebrtcNegotiationIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool WebrtcNegotiationIq::isWebrtcNegotiationIq(const QDomElement &iq)
{
    static const QStringList required = attributeNames({TYPE_ATTR_NAME, CALLID_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

void WebrtcNegotiationIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMember(element);
    if (!member.isNull())
        m_body = member.text();
}

void WebrtcNegotiationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    writeBody(writer, xmlSafe(m_body));
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &WebrtcNegotiationIq::fields() const
{
    static const Fields table{{TYPE_ATTR_NAME, &WebrtcNegotiationIq::m_signalingType},
                              {CALLID_ATTR_NAME, &WebrtcNegotiationIq::m_callId},
                              {SDPMID_ATTR_NAME, &WebrtcNegotiationIq::m_sdpMid, Field::IfPresent},
                              {SDPMLINEINDEX_ATTR_NAME, &WebrtcNegotiationIq::m_sdpMLineIndex, Field::IfPresent}};
    return table;
}

QDebug operator<<(QDebug debug, const WebrtcNegotiationIq &iq)
{
    return signaling_detail::printMember(debug, iq, "Webrtc Negotiation",
                                         {{"signalingType: ", iq.signalingType()},
                                          {"callId: ", iq.callId()},
                                          {"sdpMid: ", iq.sdpMid()},
                                          {"sdpMLineIndex: ", iq.sdpMLineIndex()},
                                          {"body: ", iq.body()}});
}

} // namespace xmpp::iq
