/*
 * Listens to the signals of one XMPPVelmoraSignalingManager and keeps what they delivered, so that
 * a test can feed a stanza and then ask which signals fired, in which order and with what data.
 * The constructor makes its connections through record(), whose lambda appends an entry to the
 * public list emitted, and signalNames() is computed from that list. A separate list holds the
 * names that were connected, whether or not they ever fire. Construct the recorder before calling
 * handleStanza(), since earlier emissions are missed.
 */
#pragma once

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/signaling/XMPPVelmoraSignalingManager.h"

#include <QList>
#include <QStringList>
#include <QVariant>

namespace sigtest {

using xmpp::iq::XMPPVelmoraSignalingManager;

// Every signal of the dispatcher: its name, the stanza and head values of the IQ it
// carried, and a copy of that IQ.
class Recorder
{
public:
    // One emission, kept by value so that it can be inspected after the signal has returned.
    struct Received
    {
        QString signal;
        QStringList head;
        // Type-erased because the signals carry different IQ classes. Read it back with value()
        // for the class of that signal; an unrelated class gives a default-constructed object
        // instead of an error.
        QVariant iq;
    };

    // The calls stand in the order in which the manager declares its signals, and the dispatcher
    // test compares the two lists element by element. A new signal therefore needs its call at the
    // matching place, with the name spelled as declared. The manager is not owned.
    explicit Recorder(XMPPVelmoraSignalingManager *manager)
    {
        // The pointer picks the signal and the text is what gets reported for it. The compiler
        // does not compare the two, so changing only one of them records an emission under the
        // wrong name.
        record(manager, &XMPPVelmoraSignalingManager::acceptCallIqReceived, "acceptCallIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::acceptFileIqReceived, "acceptFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::activeDisplayCameraStatusIqReceived,
               "activeDisplayCameraStatusIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::airplayRotateIqReceived, "airplayRotateIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::becomeActiveDisplayIqReceived, "becomeActiveDisplayIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::becomeActiveDisplayResponseIqReceived,
               "becomeActiveDisplayResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::beginRemoteControlIqReceived, "beginRemoteControlIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::beginRemoteControlResponseIqReceived,
               "beginRemoteControlResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::callUpIqReceived, "callUpIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::cameraActivatedIqReceived, "cameraActivatedIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::cancelReceiveFileIqReceived, "cancelReceiveFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::cancelSendFileIqReceived, "cancelSendFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::clearDrawingsIqReceived, "clearDrawingsIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::clientInfoIqReceived, "clientInfoIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectBcastToDisplayIqReceived,
               "connectBcastToDisplayIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectBcastToDisplayResponseIqReceived,
               "connectBcastToDisplayResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectedToMeetingIqReceived, "connectedToMeetingIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectionRefusedIqReceived, "connectionRefusedIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectToMeetingIqReceived, "connectToMeetingIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::connectToVelmoraNotificationIqReceived,
               "connectToVelmoraNotificationIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::disconnectBcastToDisplayIqReceived,
               "disconnectBcastToDisplayIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::disconnectBcastToDisplayResponseIqReceived,
               "disconnectBcastToDisplayResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::disconnectedBcastToDisplayIqReceived,
               "disconnectedBcastToDisplayIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::disconnectedBcastToDisplayResponseIqReceived,
               "disconnectedBcastToDisplayResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::disconnectFromMeetingIqReceived,
               "disconnectFromMeetingIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::dropFromLobbyRequestIqReceived, "dropFromLobbyRequestIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::enableFileSharingIqReceived, "enableFileSharingIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::endRemoteControlIqReceived, "endRemoteControlIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::endRemoteControlResponseIqReceived,
               "endRemoteControlResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::getCapabilitiesIqReceived, "getCapabilitiesIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::hangUpIqReceived, "hangUpIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::lobbyUserAddIqReceived, "lobbyUserAddIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::lobbyUserRemoveIqReceived, "lobbyUserRemoveIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::mediaStreamLabelIqReceived, "mediaStreamLabelIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::muteMicIqReceived, "muteMicIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::muteScreenIqReceived, "muteScreenIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::presentationIqReceived, "presentationIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::presentationModeIqReceived, "presentationModeIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::rejectFileIqReceived, "rejectFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::remoteControlFinishedIqReceived,
               "remoteControlFinishedIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::resultCapabilitiesIqReceived, "resultCapabilitiesIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::sendFileIqReceived, "sendFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::setConnectionStatusIqReceived, "setConnectionStatusIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::setScreenSizeIqReceived, "setScreenSizeIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::setTeacherIqReceived, "setTeacherIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::shareFileCancelIqReceived, "shareFileCancelIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::shareFileDownloadedIqReceived, "shareFileDownloadedIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::shareFileIqReceived, "shareFileIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::shareFileResponseIqReceived, "shareFileResponseIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::showActiveDisplayIqReceived, "showActiveDisplayIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::teacherInfoIqReceived, "teacherInfoIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::trackUuidIqReceived, "trackUuidIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::webrtcNegotiationIqReceived, "webrtcNegotiationIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::receiverPreviewScreenIqReceived,
               "receiverPreviewScreenIqReceived");
        record(manager, &XMPPVelmoraSignalingManager::moderatorPreviewScreenIqReceived,
               "moderatorPreviewScreenIqReceived");
    }

    // The connections have the manager as context object, not the recorder, so without this a
    // manager that outlives the recorder would call lambdas holding a dangling this.
    ~Recorder()
    {
        // If the manager was destroyed first, its connections are already gone and disconnect() on
        // such a handle just returns false.
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }

    // A copy would share the connection handles while the lambdas still point at the original.
    // Destroying the copy would silence the original, and the copy's own list would never grow.
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    // Built anew on each call, in order of emission. A signal that fired twice appears twice, so
    // comparing with a one-element list also proves that no other recorded signal fired.
    QStringList signalNames() const
    {
        QStringList names;
        for (const Received &received : emitted)
            names << received.signal;
        return names;
    }

    // Names in connection order, independent of any traffic; this is what the completeness check
    // of the dispatcher test reads.
    QStringList recordedSignals() const { return m_recorded; }

    // Flattens stanza and head values into labelled texts in a fixed order. The dispatcher test
    // compares them with a list built by hand, so reordering or relabelling an entry breaks it.
    // The label "from" is the sender of the stanza, while "fromUUID" is the from attribute of the
    // signalling head.
    static QStringList head(const xmpp::iq::VelmoraSignalingIq &iq)
    {
        // The time is written as milliseconds since the epoch, so a head with ts="7" gives the
        // text "ts=7", free of time zone and date format.
        return {QStringLiteral("id=") + iq.id(),
                QStringLiteral("type=") + iq.IQTypeString(),
                QStringLiteral("from=") + iq.from(),
                QStringLiteral("to=") + iq.to(),
                QStringLiteral("ts=") + QString::number(iq.ts().toMSecsSinceEpoch()),
                QStringLiteral("fromUUID=") + iq.fromUUID(),
                QStringLiteral("toUUID=") + iq.toUUID(),
                QStringLiteral("sourceUUID=") + iq.sourceUUID()};
    }

    // Check the size before using at() or first(), which require the entry to exist.
    QList<Received> emitted;

private:
    // Iq is deduced from the signal's parameter. It must convert to VelmoraSignalingIq for head()
    // and be usable in a QVariant. The lambda keeps name as a bare pointer, so the text must
    // outlive the connection, as string literals do.
    template<typename Iq>
    void record(XMPPVelmoraSignalingManager *manager, void (XMPPVelmoraSignalingManager::*signal)(const Iq &),
                const char *name)
    {
        m_recorded << QString::fromLatin1(name);
        // When the signal is emitted in the manager's own thread, the lambda runs as a direct
        // call, so emitted is complete once handleStanza() returns.
        m_connections << QObject::connect(manager, signal, manager, [this, name](const Iq &iq) {
            emitted.append({QString::fromLatin1(name), head(iq), QVariant::fromValue(iq)});
        });
    }

    QList<QMetaObject::Connection> m_connections;
    // Grows in step with m_connections: entry i names the signal behind handle i.
    QStringList m_recorded;
};

} // namespace sigtest
