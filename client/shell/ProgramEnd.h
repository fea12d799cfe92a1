#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <thread>
#include <vector>

class QSocketNotifier;
typedef struct _GSource GSource;

namespace corvane {

// Ends the program as "Exit" does when the user did not close its window: on SIGTERM
// (logout, systemctl --user stop, kill), SIGHUP (a closed terminal) and SIGINT (Ctrl+C),
// and when the X server goes away (logout, a crashed server, a dropped remote display).
// The meeting is left, the call hung up and the computer's sound output put back, all
// without asking; the log says why. A second signal ends the program at once, and an end
// that does not come within a few seconds is forced, the sound output put back first in
// both cases. A signal the program was started with ignored (nohup) stays ignored.
//
// Built once in main, after the application object; lives until main returns, but the
// time limit of an end that has begun holds until the process is gone (the application
// object's destructor, static destructors and the exit come after main).
class ProgramEnd : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // What ended, or is ending, the program.
    enum class Cause { None, Signal, DisplayLost };

    // Installs the signal handlers and, under X11, the watch over the display connection.
    explicit ProgramEnd(QObject *parent = nullptr);
    ~ProgramEnd() override;

    // Once the logger runs: takes Qt's messages after it (the last word of Qt's X11
    // plug-in before it ends the process itself, where the watch could not be set, is
    // heard there), and logs what the start found (signals left ignored, a main loop
    // that the watch cannot use).
    void onLoggerReady();

    Cause cause() const { return m_cause; }

    // After the event loop ended for a lost display: nothing of the windows may be
    // destroyed (their connection is dead and held locked), so the program ends here,
    // non-zero, with the sound output put back.
    [[noreturn]] void endWithoutDisplay();
    // After the event loop ended for a signal: puts the sound output back, which the end
    // leaves until the meeting is left, and logs what came of it.
    void putSoundOutputBack();

    // The soft and hard time limits after the end began: the event loop is ended at the
    // first, the process at the second.
    static constexpr std::chrono::milliseconds kLeaveLimit{2500};
    static constexpr std::chrono::milliseconds kEndLimit{4500};

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    // Starts the hard time limit, once; any thread. It outlives this object.
    void startWatchdog();

private Q_SLOTS:
    // Main thread, once any connection to the X server has broken.
    void onDisplayLost();

private:
    void begin(Cause cause, int signal);
    void onSignalNotified();
    void watchDisplay();
    // The thread a second signal's handler has the sound output put back on.
    void startPutBackThread();
    void stopPutBackThread();

    Cause m_cause = Cause::None;
    QSocketNotifier *m_signalNotifier = nullptr;
    std::vector<int> m_handledSignals;
    // Said once the logger runs.
    QStringList m_startNotes;
    std::thread m_putBack;
    // The plug-in's event source in the main loop, taken from inside its own dispatch.
    GSource *m_xcbSource = nullptr;
    GSource *m_watchSource = nullptr;
    bool m_filtering = false;
};

} // namespace corvane
