#pragma once

#include <QRegularExpression>
#include <QString>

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

} // namespace testsupport
