#pragma once

#include "sonabridge/protocol/LoopbackRecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace radov {

using sonabridge::protocol::DriverAudioData;

// What a socket error of the receiver is told as.
enum AudioDriverClientError {
    ConnectionError = 0, // refused, host not found
    RemoteClosedError = 1,
    OtherError = 2,
};

// What the receiver tells its owner, on the receiver's own thread.
class AudioDriverClientCallback
{
public:
    virtual ~AudioDriverClientCallback() = default;
    // The port is bound; records may follow.
    virtual void onStarted() = 0;
    // The socket and the cipher are released.
    virtual void onStopped() = 0;
    // One accepted record, valid during the call only.
    virtual void onDataReady(const DriverAudioData &data) = 0;
    virtual void onError(AudioDriverClientError error) = 0;
};

class AudioDriverReceiver;
class AudioManagerPulse;

// Brings the computer's own sound in from the virtual audio device: while it runs, the
// device is the system's default output (the previous one is put back by stop()), and
// the device's encrypted records arrive on UDP 127.0.0.1:32100, are decrypted and handed
// to the callback on a time-critical thread of the receiver's own. Every datagram is
// untrusted: records are taken at their fixed length with the trailer where it belongs,
// a record not made with the loopback key in use (sonabridge::protocol::sharedKey) is
// refused with one warning a run, and a header the driver never writes drops its record.
class AudioDriverClient : public QObject
{
    Q_OBJECT

public:
    AudioDriverClient(QObject *parent = nullptr);
    ~AudioDriverClient() override;

    // Before start(); not changed while running.
    void registerCallback(AudioDriverClientCallback *callback);
    // Binds the port, then switches the system output to the virtual device. Does not
    // run (false, the output untouched) when the key file is refused or the port is taken,
    // and does not run (false, the port released) when the sound server does not tell the
    // output or the device cannot be made the output (it is not there). When the device
    // already is the output, the one an earlier run's record names is the one to put back.
    bool start();
    // Puts the previous output back (the record goes once it is back; while the program
    // ends, that is left to its end) and waits for the receiver's thread to end. A sound server that leaves a request unanswered (within a
    // second) is asked nothing more: the record stays for the next start.
    void stop();
    bool isRunning() const;
    // The UID of the output the virtual device replaced as the default, which stop() puts
    // back; empty when there is none.
    QString previousOutput() const;

    // The file where a switch of the system output is written down until stop() undoes
    // it, so that a run ended by a crash or kill -9 can be undone by the next; empty (the
    // default) writes nothing. Set before the first start.
    static void setOutputRecord(const QString &path);
    // Undoes the switch the record tells of, if a run that ended without stop() left it:
    // the output it replaced is made the default again while the virtual device still is;
    // one the user chose since is left alone. Either way the record goes, unless the sound
    // server cannot be asked or someone else (another user's client, a program recording
    // the device's monitor) takes the computer's sound from the device: the log says why.
    // A record that is not a regular file, or cannot be read, is passed over with a
    // warning that names it, without waiting on it; the same file refused again later in
    // the run is not warned about again. Safe on any thread.
    static void restoreRecordedOutput();
    // For the ends that cannot wait for stop() (a second signal, the forced end, a lost
    // display): puts back the output a sharing of this process replaced, as stop() would,
    // whoever else listens to the device (this run switched it); without one, does what
    // restoreRecordedOutput() does with an earlier run's record. Waits at most answerMs
    // for each answer of the sound server, and asks nothing more once one is missing; once
    // a put-back of the end found the server silent (this one's, or a stop's after the end
    // began), a later one asks nothing at all and returns empty. One that comes while
    // another put-back is still asking waits for it as long as that one gets answers (it
    // gives up once that one has had none for answerMs), and asks nothing itself, then or
    // after: what that one did stands. limitMs (none when negative) bounds the whole
    // put-back, that wait and its own asking: what is not answered by then is given up.
    // What was done is logged (qInfo(), or say when given) before a put-back that waits
    // for this one can go on, so that whichever of them ends the process finds it in the
    // log. Returns it as the line says it (empty, and nothing logged, when there was
    // nothing to do). Safe on any thread.
    static QString putBackAtEnd(int answerMs = kPutBackAnswerMs, int limitMs = -1,
                                const std::function<void(const QString &)> &say = {});
    // For a program that is ending: from now on stop() leaves this process's switch to the
    // putBackAtEnd() the end makes once the meeting is left, so that a sound server that
    // does not answer holds the end, not the leave. Any thread.
    static void leavePutBackToTheEnd();

    // How long a put-back waits for each answer of the sound server: a local server
    // answers within milliseconds, loaded or not; one that does not within this is
    // stopped or hung, and an end it held would outlast its limits.
    static constexpr int kPutBackAnswerMs = 1000;

private:
    // Ends the receiver's thread and deletes the receiver.
    void endThread();

    std::unique_ptr<QThread> m_thread;
    AudioDriverReceiver *m_receiver = nullptr;
    AudioDriverClientCallback *m_callback = nullptr;
    QString m_previousOutput;
    std::unique_ptr<AudioManagerPulse> m_systemOutput;
};

} // namespace radov
