#include "client/analytics/KUAnalyticsEvent.h"

#include <array>

namespace corvane::kuanalytics {

namespace {

// In the order of the enumerators.
const std::array<QString, 26> kEventTexts = {
    QStringLiteral("join-meeting"),
    QStringLiteral("receiver-meeting-duration"),
    QStringLiteral("client-meeting-duration"),
    QStringLiteral("client-share-screen"),
    QStringLiteral("enable-grid-view"),
    QStringLiteral("user-session"),
    QStringLiteral("teacher-invite-attendee"),
    QStringLiteral("client-share-screen-pause"),
    QStringLiteral("client-draw-whiteboard"),
    QStringLiteral("client-draw-stream"),
    QStringLiteral("receiver-invite-to-present"),
    QStringLiteral("client-accept-invitation-to-present"),
    QStringLiteral("room-name-changed"),
    QStringLiteral("language-changed"),
    QStringLiteral("update-button-pressed"),
    QStringLiteral("home-config-button-pressed"),
    QStringLiteral("create-new-session-button-pressed"),
    QStringLiteral("set-floating-id-on"),
    QStringLiteral("receiver-receive-stream"),
    QStringLiteral("gridview-counter"),
    QStringLiteral("join-bcast-to-displays-counter"),
    QStringLiteral("bcast-to-displays-duration"),
    QStringLiteral("join-remote-control"),
    QStringLiteral("popup-btn-join-bcast-to-ppants"),
    QStringLiteral("popup-btn-join-meeting"),
    QStringLiteral("bcast-to-ppants-duration"),
};

} // namespace

QString KUAnalyticsEvent::toString(KUEvent event)
{
    const auto index = static_cast<std::size_t>(event);
    return index < kEventTexts.size() ? kEventTexts[index] : QString();
}

} // namespace corvane::kuanalytics
