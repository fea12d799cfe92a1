#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace radov {

// The client's own changes to the SDP the WebRTC library writes, on SDP text alone (so
// they read no setting themselves). The peer applies them to every local offer and
// answer before the description is set.
namespace sdp {

// Audio bandwidth written into every audio section, kbit/s.
constexpr uint32_t kAudioBandwidthKbps = 128;

// Moves the H264 payload types of each video section to the front of that section's
// media line, in the order of their rtpmap lines; every other payload keeps its order.
// Sections are handled one by one, so with several video sections a payload type is
// only ever moved within the line it was listed on.
QString preferH264(const QString &sdp);

// The video bandwidth for the capture limits: 0.13 bit per pixel and frame, in kbit/s
// rounded up (1920 x 1080 at 15 frames per second gives 4044).
uint32_t videoBandwidthKbps(int width, int height, int fps);

// Drops every "b=AS:" line, puts "b=AS:<videoKbps>" right after each video media line
// and "b=AS:128" right after each audio one, and asks for stereo Opus at 128 kbit/s in
// the format parameters of the Opus payload type.
QString rewriteBandwidth(const QString &sdp, uint32_t videoKbps);

// The far end's video bandwidth in kbit/s: the last "b=AS:" line of its video sections,
// 0 when its number is 0 or does not fit (the local limits apply then), none when there
// is no such line.
std::optional<uint32_t> remoteVideoBandwidthKbps(const QString &sdp);

} // namespace sdp

} // namespace radov
