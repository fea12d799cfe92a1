#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

// The SDP with the audio level extension of the audio section under the id that the
// video section gives the transmission time offset: one id for two extensions in one
// bundle, as a far end of another make may write it. Unchanged without both.
inline QString oneIdForTwoExtensions(const QString &sdp)
{
    static const QRegularExpression offset(QStringLiteral("a=extmap:(\\d+) urn:ietf:params:rtp-hdrext:toffset"));
    static const QRegularExpression level(QStringLiteral("a=extmap:\\d+ urn:ietf:params:rtp-hdrext:ssrc-audio-level"));
    const QRegularExpressionMatch match = offset.match(sdp);
    if (!match.hasMatch())
        return sdp;
    QString text = sdp;
    return text.replace(level,
                        QStringLiteral("a=extmap:%1 urn:ietf:params:rtp-hdrext:ssrc-audio-level").arg(match.captured(1)));
}

// The offer with its first two media sections swapped, as a far end that lists them in
// another order writes it.
inline QString firstTwoMediaSwapped(const QString &sdp)
{
    const QStringList lines = sdp.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QList<QStringList> blocks{{}};
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("m=")))
            blocks.append(QStringList());
        blocks.last() << line;
    }
    if (blocks.size() < 3)
        return sdp;
    blocks.swapItemsAt(1, 2);
    QString text;
    for (const QStringList &block : qAsConst(blocks))
        text += block.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return text;
}

// The description with VP8 first among the video codecs, as a far end that prefers it
// (over the client's H264) writes it: the client's video is then VP8.
inline QString vp8First(const QString &sdp)
{
    static const QRegularExpression vp8(QStringLiteral("a=rtpmap:(\\d+) VP8/90000"));
    QStringList vp8Types;
    for (QRegularExpressionMatchIterator it = vp8.globalMatch(sdp); it.hasNext();)
        vp8Types << it.next().captured(1);
    QStringList lines = sdp.split(QStringLiteral("\r\n"));
    for (QString &line : lines) {
        if (!line.startsWith(QLatin1String("m=video ")))
            continue;
        QStringList fields = line.split(QLatin1Char(' '));
        QStringList types = fields.mid(3);
        QStringList first;
        for (const QString &type : qAsConst(vp8Types)) {
            if (types.removeAll(type) > 0)
                first << type;
        }
        line = (fields.mid(0, 3) + first + types).join(QLatin1Char(' '));
    }
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace testsupport
