#pragma once

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Xlib's Display, without its macros in the tests.
struct _XDisplay;

namespace testsupport {

// A pointer event a watched window received, at its root-window position.
struct PointerEvent
{
    enum Type { Motion, Press, Release };

    Type type = Motion;
    // The X button of a press or release; 0 for a motion.
    unsigned int button = 0;
    QPoint position;

    bool operator==(const PointerEvent &other) const
    {
        return type == other.type && button == other.button && position == other.position;
    }
};

// The test's own connection to the X display (DISPLAY) for making what a capture test
// looks at: plain windows of one colour, RandR monitors, and a window manager.
class TestDisplay
{
public:
    TestDisplay();
    ~TestDisplay();

    bool isOpen() const;

    // A mapped window filled with the colour (0xRRGGBB). Override-redirect windows are
    // left alone by a window manager (pictures for screen capture); others are managed
    // and get a title.
    unsigned long createWindow(const QRect &geometry, unsigned int rgb, const QString &title = {},
                               bool overrideRedirect = false);
    void setTitle(unsigned long window, const QString &title);
    void resize(unsigned long window, int width, int height);
    void unmap(unsigned long window);
    void destroy(unsigned long window);
    // Whether a key held down repeats (the server's setting, on at start): a synthetic
    // press whose release comes late on a busy machine would type its key twice.
    void setKeyRepeat(bool on);
    // Whether a window manager has taken the window on (WM_STATE set and normal).
    bool isManaged(unsigned long window);

    // Adds a RandR monitor of that name over the rectangle; its id is the name's atom,
    // as the screen capturer gives it.
    int addMonitor(const QString &name, const QRect &geometry);
    void deleteMonitor(const QString &name);

    void sync();

    // Sets a text property (type STRING) of the root window.
    void setRootProperty(const QString &name, const QByteArray &value);

    // The mapped top-level windows (children of the root) whose _NET_WM_PID is pid.
    QList<unsigned long> mappedWindowsOf(qint64 pid);
    // Asks the window's client to close it, as a window manager's close button does
    // (WM_DELETE_WINDOW).
    void requestClose(unsigned long window);
    // A property of the window as the X server holds it: a text list (as WM_CLASS) split
    // at its NULs; 32-bit values (as _NET_WM_ICON) one per entry. Empty when unset.
    QStringList textProperty(unsigned long window, const QString &name);
    QVector<quint32> cardinalProperty(unsigned long window, const QString &name);

    // Selects the window's motion, press and release events; takePointerEvents() returns
    // those received since the last call, oldest first.
    void watchPointer(unsigned long window);
    QList<PointerEvent> takePointerEvents();
    // The connection's socket, readable when the server sends events: a wait for them can
    // watch it (a QSocketNotifier) instead of looking on a timer.
    int socket() const;
    QPoint pointerPosition();

private:
    friend class WindowManager;
    // Hands the property's format, item count and data to take (not called when unset).
    void readProperty(unsigned long window, const QString &name,
                      const std::function<void(int, unsigned long, const unsigned char *)> &take);

    _XDisplay *m_display = nullptr;
};

// How many sockets this process holds open; each X display connection is one.
int openSocketCount();

// A window manager (openbox) on DISPLAY for the test's lifetime; window lists only name
// windows a window manager has taken on.
class WindowManager
{
public:
    // Waits until the manager announces itself on the root window.
    bool start();
    ~WindowManager();

private:
    QProcess m_process;
};

// A compositing manager (xcompmgr) on DISPLAY for the test's lifetime, so that
// transparent windows are see-through.
class Compositor
{
public:
    // Waits until the manager owns the screen's compositing selection.
    bool start();
    ~Compositor();

private:
    QProcess m_process;
};

} // namespace testsupport
