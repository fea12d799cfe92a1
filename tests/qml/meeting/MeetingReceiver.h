#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QQmlEngine;

namespace testsupport {
class RecordingMessenger;
}

namespace meetingtest {

// The far end of the real Client's meeting connection, for the suites that run over the
// real Client ("Receiver" of module "MeetingTest"): it plays the receiver through the
// recording messenger linked in place of the program's, reads what the client sent, and
// plays the local session's call (which makes no call here) and the sign-in. The web
// services the Client asks (broadcast check, STUN/TURN, discovery) are a stub server on
// loopback that answers 404 unless told otherwise; the pages the Client would open are
// recorded instead.
class Receiver : public QObject
{
    Q_OBJECT
    // The receiver's uid: the sender of what send() delivers.
    Q_PROPERTY(QString uid READ uid CONSTANT)
    // The local session's uid (empty without one).
    Q_PROPERTY(QString clientUid READ clientUid)

public:
    QString uid() const;
    QString clientUid() const;

    // Joins over the LAN WebSocket (the join the views started, or one to meetingId when
    // the connection is idle) up to Connected: the link comes up, the receiver answers
    // the subscription "ok" and a signed-in user's capability question, confirms the join
    // with the nodes (the receiver's own first) and the limitations (keys of its answer),
    // and the local session's call connects. options: {nodes, limitations, capabilities}.
    // False when the connection is not Connected then.
    Q_INVOKABLE bool join(const QString &meetingId, const QVariantMap &options = {});
    // Brings the link up and answers the subscription with state: a join's first steps.
    Q_INVOKABLE void subscribe(const QString &state);
    // Leaves the meeting (the local session's call ends as asked) and waits for Idle;
    // forgets what was sent, opened and stored, the broadcast and the internet. False when the
    // connection did not get back to Idle or still waits for a receiver.
    Q_INVOKABLE bool leave();

    // Delivers message from the receiver to this client ("from"/"source" and "to"/"dest"
    // filled in where it leaves them out).
    Q_INVOKABLE void send(const QVariantMap &message);
    // The subjects the client sent, in order; the last message with that subject.
    Q_INVOKABLE QStringList sentSubjects() const;
    Q_INVOKABLE QVariantMap lastSent(const QString &subject) const;
    // Every message the client sent, in order.
    Q_INVOKABLE QVariantList sent() const;
    Q_INVOKABLE void clearSent();

    // The link to the receiver drops and is being restored.
    Q_INVOKABLE void loseLink();
    // The link to the receiver is back (the client asks for its subscription again).
    Q_INVOKABLE void restoreLink();
    // Starts a join to meetingId as the Client does once its web services answered.
    Q_INVOKABLE void startJoin(const QString &meetingId);
    // The local session's call status (a Session::SessionStatus).
    Q_INVOKABLE void setSessionStatus(int status);
    // The local session's call brings a remote video source (the receiver's screen while
    // it is being controlled).
    Q_INVOKABLE void addRemoteSource(const QString &id);
    // The local session's call reports its statistics of one kind ("screen", "camera", ...).
    Q_INVOKABLE void reportStats(const QString &kind, const QString &report);
    // The connection's status through its setter (a Connection::Status).
    Q_INVOKABLE void setConnectionStatus(int status);

    // The internet state as the network-state monitor reports it (the Client runs the
    // receiver discovery while it is there and no meeting is).
    Q_INVOKABLE void setInternet(bool internet);
    // Whether the broadcast check finds a broadcast (the service answers 200).
    Q_INVOKABLE void setBroadcastAvailable(bool available);
    // The meeting ids the broadcast check asked about since the last leave(), in order.
    Q_INVOKABLE QStringList checkedMeetings();
    // The pages the Client opened since the last leave(), in order.
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    // The names of the analytics events stored since the last leave(), in order.
    Q_INVOKABLE QStringList analyticsEvents() const;

    // A user signed in as the Client restores one (its token stored, its details set);
    // signed out through the Client.
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void signOut();

    static Receiver *instance();

public Q_SLOTS:
    // The handler of the pages the Client opens.
    void openUrl(const QUrl &url);

private:
    testsupport::RecordingMessenger *messenger() const;

    QStringList m_openedUrls;
    int m_requestsBefore = 0;
    int m_eventsBefore = 0;
};

// The process's set-up for those suites: a private data folder and a configuration
// whose web services are unreachable on loopback, the real Client, the program's QML
// registrations and the "Receiver" above. Once, when the application is there.
void setUpRealClient();

} // namespace meetingtest
