#pragma once

#include <QObject>
#include <QString>

namespace corvane::client {

// A join whose room display presented another certificate than the one pinned for its
// address waits here for the user's word: trust the new certificate (it replaces the
// pin and the join starts again) or cancel (the join ends and the pin stays). Nothing
// has been sent to the display meanwhile. The interface shows the two fingerprints and
// calls trust() or cancel(); the meeting connection acts on the answer.
//
// Main thread only.
class ReceiverIdentityCheck : public QObject
{
    Q_OBJECT
    // Whether a join waits for the user's word.
    Q_PROPERTY(bool pending READ pending NOTIFY changed)
    // The room display's address.
    Q_PROPERTY(QString address READ address NOTIFY changed)
    // The SHA-256 fingerprints of the pinned certificate and of the one presented now,
    // for reading: colon-separated byte pairs in capitals, sixteen to a line.
    Q_PROPERTY(QString pinnedFingerprint READ pinnedFingerprintText NOTIFY changed)
    Q_PROPERTY(QString presentedFingerprint READ presentedFingerprintText NOTIFY changed)

public:
    explicit ReceiverIdentityCheck(QObject *parent = nullptr);

    bool pending() const { return m_pending; }
    QString address() const { return m_address; }
    QString pinnedFingerprintText() const { return readable(m_pinned); }
    QString presentedFingerprintText() const { return readable(m_presented); }

    // Asks about the display at address (fingerprints in hex), in place of any earlier
    // question.
    void ask(const QString &address, const QString &pinnedFingerprint, const QString &presentedFingerprint);
    // The question is void (the join ended otherwise): nothing more is asked.
    void clear();

    // The user's word; each ends the question and acts only while one is pending.
    Q_INVOKABLE void trust();
    Q_INVOKABLE void cancel();

    // A hex fingerprint as the properties show it: "AB:CD:...", a line break after every
    // sixteenth byte.
    static QString readable(const QString &hex);

Q_SIGNALS:
    void changed();
    // The user trusts the certificate of that fingerprint (hex) at address.
    void trusted(const QString &address, const QString &fingerprint);
    void cancelled();

private:
    bool m_pending = false;
    QString m_address;
    QString m_pinned;
    QString m_presented;
};

} // namespace corvane::client
