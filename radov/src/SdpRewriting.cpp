/*
 * Edits and reads SDP as plain text, line by line, without building a session model. The two
 * rewriting functions split on CRLF, change the list of lines and join it again, so lines they
 * leave alone come back exactly as they were. The reading function splits on LF and trims each
 * line, which makes it accept either line ending. Nothing but constant patterns outlives a call.
 */
#include "radov/src/SdpRewriting.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace radov::sdp {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

bool isMediaLine(const QString &line)
{
    return line.startsWith(QLatin1String("m="));
}

// Reorders one video media line with the H264 payload types of its own section.
QString withH264First(const QString &mediaLine, const QStringList &h264)
{
    // In "m=video 9 UDP/TLS/RTP/SAVPF 96 97 98" fields 0 to 2 are media, port and protocol, so
    // payload types start at index 3. With fewer than four fields there is nothing to reorder.
    QStringList fields = mediaLine.split(QLatin1Char(' '));
    if (fields.size() < 4)
        return mediaLine;
    QStringList first;
    for (const QString &payload : h264) {
        // Only payloads the line lists move; each moves once.
        if (fields.indexOf(payload, 3) >= 3 && !first.contains(payload))
            first << payload;
    }
    if (first.isEmpty())
        return mediaLine;
    QStringList rest;
    for (int field = 3; field < fields.size(); ++field) {
        if (!first.contains(fields.at(field)))
            rest << fields.at(field);
    }
    // With 98 as the only H264 type, the payloads 96 97 98 become 98 96 97.
    return (fields.mid(0, 3) + first + rest).join(QLatin1Char(' '));
}

} // namespace

QString preferH264(const QString &sdp)
{
    // Captures 102 from "a=rtpmap:102 H264/90000". The clock rate is required, and the case must
    // match.
    static const QRegularExpression h264Map(QStringLiteral("^a=rtpmap:(\\d+) H264(/\\d+)+[\\r]?$"));
    QStringList lines = sdp.split(lineBreak);
    int videoLine = -1;
    QStringList h264;
    // The rtpmap lines follow their media line, so a section's H264 list is complete only when the
    // next section starts or the text ends. The reset keeps payload types from leaking into the
    // next section.
    auto finishSection = [&] {
        if (videoLine >= 0 && !h264.isEmpty())
            lines[videoLine] = withH264First(lines.at(videoLine), h264);
        videoLine = -1;
        h264.clear();
    };
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines.at(index);
        if (isMediaLine(line)) {
            // Must run before videoLine changes, because it still writes to the previous section's
            // line.
            finishSection();
            if (line.startsWith(QLatin1String("m=video")))
                videoLine = index;
            continue;
        }
        if (videoLine < 0)
            continue;
        const QRegularExpressionMatch match = h264Map.match(line);
        if (match.hasMatch())
            h264 << match.captured(1);
    }
    // No further media line closes the last section, so it is finished here.
    finishSection();
    return lines.join(lineBreak);
}

uint32_t videoBandwidthKbps(int width, int height, int fps)
{
    // In 64 bits: large limits must not wrap into a negative bandwidth.
    const double bits = double(int64_t(width) * int64_t(height) * int64_t(fps)) * 0.13 / 1000.0;
    if (bits <= 0)
        return 0;
    // Clamped before the cast, since converting a double outside the target's range is undefined.
    if (bits >= double(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return uint32_t(std::ceil(bits));
}

QString rewriteBandwidth(const QString &sdp, uint32_t videoKbps)
{
    const QStringList lines = sdp.split(lineBreak);
    QStringList output;
    bool opusParametersPending = false;
    QRegularExpression opusParameters;
    for (QString line : lines) {
        if (line.startsWith(QLatin1String("b=AS:")))
            continue;
        // Applies to the first matching format line after the Opus rtpmap line, then disarms.
        if (opusParametersPending && opusParameters.match(line).hasMatch()) {
            line += QStringLiteral(";stereo=1; maxaveragebitrate=128000");
            opusParametersPending = false;
        }
        output << line;
        if (line.startsWith(QLatin1String("m=video")))
            output << QStringLiteral("b=AS:%1").arg(videoKbps);
        if (line.startsWith(QLatin1String("m=audio")))
            output << QStringLiteral("b=AS:%1").arg(kAudioBandwidthKbps);
        if (line.contains(QLatin1String("rtpmap"), Qt::CaseInsensitive)
            && line.contains(QLatin1String("opus"), Qt::CaseInsensitive)) {
            static const QRegularExpression space(QStringLiteral("\\s+"));
            // From "a=rtpmap:111 opus/48000/2" this takes "a=rtpmap:111", and the text after the
            // colon, 111, is the payload type.
            const QString first = line.split(space, Qt::SkipEmptyParts).value(0);
            const QString payload = first.mid(first.indexOf(QLatin1Char(':')) + 1);
            // The payload type exactly: fmtp:111 is not fmtp:1110.
            opusParameters = QRegularExpression(QStringLiteral("fmtp:%1(?!\\d)").arg(QRegularExpression::escape(payload)),
                                                QRegularExpression::CaseInsensitiveOption);
            opusParametersPending = true;
        }
    }
    return output.join(lineBreak);
}

std::optional<uint32_t> remoteVideoBandwidthKbps(const QString &sdp)
{
    static const QRegularExpression bandwidth(QStringLiteral("b=AS:\\s?(\\d+)"));
    std::optional<uint32_t> found;
    bool inVideo = false;
    for (const QString &rawLine : sdp.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1String("m=video")))
            inVideo = true;
        else if (line.startsWith(QLatin1String("m=audio")))
            inVideo = false;
        if (!inVideo || !line.startsWith(QLatin1String("b=AS:")))
            continue;
        const QRegularExpressionMatch match = bandwidth.match(line);
        if (match.hasMatch()) {
            bool ok = false;
            // toInt fails above the int range, so "b=AS:3000000000" yields a present 0, which
            // differs from an empty result.
            const int value = match.captured(match.lastCapturedIndex()).toInt(&ok);
            found = ok && value > 0 ? uint32_t(value) : 0;
        }
    }
    return found;
}

} // namespace radov::sdp
