/*
 * Logs what an XMPPMeetingsManager emits, so that a test can check which signals came, in what
 * order and with what content. The constructor connects a lambda to each listed signal; when one
 * fires, fields() flattens its IQ and the result is appended to emitted. Tests read that list
 * directly or through names(), and signals fired before construction are missing from it.
 */
#pragma once

#include "MeetingsSamples.h"

#include <QList>
#include <QPair>

namespace samples {

// Every signal of the manager, as (signal name, fields of the IQ it carried).
class Recorder
{
public:
    explicit Recorder(XMPPMeetingsManager *manager)
    {
        record(manager, &XMPPMeetingsManager::createMeetingIqReceived, "createMeetingIqReceived");
        record(manager, &XMPPMeetingsManager::dropFromLobbyIqReceived, "dropFromLobbyIqReceived");
        record(manager, &XMPPMeetingsManager::droppedFromLobbyIqReceived, "droppedFromLobbyIqReceived");
        record(manager, &XMPPMeetingsManager::exitLobbyIqReceived, "exitLobbyIqReceived");
        record(manager, &XMPPMeetingsManager::joinLobbyIqReceived, "joinLobbyIqReceived");
        record(manager, &XMPPMeetingsManager::lobbyExitedIqReceived, "lobbyExitedIqReceived");
        record(manager, &XMPPMeetingsManager::lobbyJoinedIqReceived, "lobbyJoinedIqReceived");
        record(manager, &XMPPMeetingsManager::lobbyMetaIqReceived, "lobbyMetaIqReceived");
        record(manager, &XMPPMeetingsManager::meetingCreatedIqReceived, "meetingCreatedIqReceived");
        record(manager, &XMPPMeetingsManager::meetingErrorIqReceived, "meetingErrorIqReceived");
        record(manager, &XMPPMeetingsManager::meetingTerminatedIqReceived, "meetingTerminatedIqReceived");
        record(manager, &XMPPMeetingsManager::receiverJidIqReceived, "receiverJidIqReceived");
        record(manager, &XMPPMeetingsManager::rejectedFromLobbyIqReceived, "rejectedFromLobbyIqReceived");
        record(manager, &XMPPMeetingsManager::requestLobbyMetaIqReceived, "requestLobbyMetaIqReceived");
        record(manager, &XMPPMeetingsManager::requestReceiverJidIqReceived, "requestReceiverJidIqReceived");
        record(manager, &XMPPMeetingsManager::terminateMeetingIqReceived, "terminateMeetingIqReceived");
    }

    ~Recorder()
    {
        // The lambdas hold this, and Recorder is no QObject, so Qt cannot end the connections by
        // itself. Without this loop a later emission would append to a destroyed list.
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }

    // A copy would share the connections, yet their lambdas would still fill the first object.
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    QStringList names() const
    {
        QStringList out;
        for (const auto &signal : emitted)
            out << signal.first;
        return out;
    }

    QList<QPair<QString, QStringList>> emitted;

private:
    template<typename Iq>
    void record(XMPPMeetingsManager *manager, void (XMPPMeetingsManager::*signal)(const Iq &), const char *name)
    {
        // Iq is deduced from the signal, which also picks the fields() overload. With manager as
        // context the connection ends when it is destroyed. The lambda keeps the bare name
        // pointer, so pass string literals.
        m_connections << QObject::connect(manager, signal, manager, [this, name](const Iq &iq) {
            emitted.append({QString::fromLatin1(name), fields(iq)});
        });
    }

    QList<QMetaObject::Connection> m_connections;
};

} // namespace samples
