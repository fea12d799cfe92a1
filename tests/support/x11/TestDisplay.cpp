/*
 * Gives tests their own connection to the X server, to make windows and monitors, read properties
 * and pointer events, and run a window manager or compositor beside them. Methods that change
 * something end with XSync, so the server has handled the request before they return and other
 * connections can see the result. Apart from isOpen and socket, the methods use the connection
 * unchecked, so isOpen must be true first. WindowManager and Compositor start a program, then poll
 * the server until it shows that the program has taken up its role, and end it in their
 * destructors.
 */
#include "tests/support/x11/TestDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <unistd.h>

// X11 headers last: they define macros that clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

namespace testsupport {

int openSocketCount()
{
    int sockets = 0;
    // The entries are links whose targets, such as "socket:[12345]", are no real paths.
    // QDir::System is needed for them, since QDir otherwise leaves out broken links.
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &descriptor : descriptors) {
        char target[64] = {};
        const QByteArray path = QByteArrayLiteral("/proc/self/fd/") + descriptor.toLatin1();
        // readlink writes no terminator; the zeroed buffer and the byte held back supply it. A
        // descriptor closed since the listing, like the one used for the listing itself, fails
        // here and is not counted.
        if (::readlink(path.constData(), target, sizeof target - 1) > 0 && qstrncmp(target, "socket:", 7) == 0)
            ++sockets;
    }
    return sockets;
}

TestDisplay::TestDisplay()
    : m_display(XOpenDisplay(nullptr))
{
}

TestDisplay::~TestDisplay()
{
    if (m_display)
        XCloseDisplay(m_display);
}

bool TestDisplay::isOpen() const
{
    return m_display != nullptr;
}

int TestDisplay::socket() const
{
    return m_display ? ConnectionNumber(m_display) : -1;
}

unsigned long TestDisplay::createWindow(const QRect &geometry, unsigned int rgb, const QString &title,
                                        bool overrideRedirect)
{
    XSetWindowAttributes attributes = {};
    // The colour is used as the pixel value unchanged, which suits a TrueColor screen with red in
    // the high byte: 0xff0000 is then red.
    attributes.background_pixel = rgb;
    // With the flag set, a window manager neither moves nor frames the window, and isManaged stays
    // false for it.
    attributes.override_redirect = overrideRedirect ? True : False;
    const Window window = XCreateWindow(m_display, DefaultRootWindow(m_display), geometry.x(), geometry.y(),
                                        unsigned(geometry.width()), unsigned(geometry.height()), 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    // Placed where asked, also by a window manager.
    XSizeHints hints = {};
    hints.flags = USPosition | USSize;
    hints.x = geometry.x();
    hints.y = geometry.y();
    hints.width = geometry.width();
    hints.height = geometry.height();
    XSetWMNormalHints(m_display, window, &hints);
    if (!title.isEmpty())
        setTitle(window, title);
    // Mapped only after the hints and title are set, because a window manager reads them when it
    // takes the window on.
    XMapRaised(m_display, window);
    XSync(m_display, False);
    return window;
}

void TestDisplay::setTitle(unsigned long window, const QString &title)
{
    const QByteArray utf8 = title.toUtf8();
    // The title is written twice: _NET_WM_NAME carries UTF-8 by definition, and XStoreName fills
    // the older WM_NAME for readers that know only that.
    XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False),
                    XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(utf8.constData()), utf8.size());
    XStoreName(m_display, window, utf8.constData());
    XSync(m_display, False);
}

void TestDisplay::resize(unsigned long window, int width, int height)
{
    // X rejects a width or height of zero, and a negative one would turn into a huge unsigned
    // value, so both must be positive.
    XResizeWindow(m_display, window, unsigned(width), unsigned(height));
    XSync(m_display, False);
}

void TestDisplay::unmap(unsigned long window)
{
    XUnmapWindow(m_display, window);
    XSync(m_display, False);
}

void TestDisplay::destroy(unsigned long window)
{
    XDestroyWindow(m_display, window);
    XSync(m_display, False);
}

void TestDisplay::setKeyRepeat(bool on)
{
    // Key repeat is a setting of the whole server: it affects every client and stays after this
    // connection closes, so a test that turns it off has to turn it on again.
    if (on)
        XAutoRepeatOn(m_display);
    else
        XAutoRepeatOff(m_display);
    XSync(m_display, False);
}

bool TestDisplay::isManaged(unsigned long window)
{
    const Atom wmState = XInternAtom(m_display, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    // WM_STATE is put on a window by the manager that takes it on, with the state in its first
    // item. Items of format 32 arrive as longs, 8 bytes each on 64-bit Linux, hence the cast. A
    // withdrawn or iconic window does not count as managed.
    const bool found = XGetWindowProperty(m_display, window, wmState, 0, 2, False, wmState, &type, &format, &items,
                                          &after, &data)
                           == Success
                       && type == wmState && items >= 1 && data && reinterpret_cast<long *>(data)[0] == NormalState;
    // Freed outside the condition, since data can be set even when one of the other tests fails.
    if (data)
        XFree(data);
    return found;
}

int TestDisplay::addMonitor(const QString &name, const QRect &geometry)
{
    const Atom atom = XInternAtom(m_display, name.toUtf8().constData(), False);
    // Zero outputs: the monitor is a named area of the screen with no output tied to it.
    XRRMonitorInfo *monitor = XRRAllocateMonitor(m_display, 0);
    monitor->name = atom;
    monitor->x = geometry.x();
    monitor->y = geometry.y();
    monitor->width = geometry.width();
    monitor->height = geometry.height();
    // Millimetres; any non-zero size.
    monitor->mwidth = geometry.width() / 4;
    monitor->mheight = geometry.height() / 4;
    XRRSetMonitor(m_display, DefaultRootWindow(m_display), monitor);
    XRRFreeMonitors(monitor);
    XSync(m_display, False);
    return int(atom);
}

void TestDisplay::deleteMonitor(const QString &name)
{
    // Monitors are known by the atom of their name, so the name must be the one given to
    // addMonitor.
    XRRDeleteMonitor(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, name.toUtf8().constData(), False));
    XSync(m_display, False);
}

void TestDisplay::sync()
{
    XSync(m_display, False);
}

QList<unsigned long> TestDisplay::mappedWindowsOf(qint64 pid)
{
    QList<unsigned long> found;
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    // Only direct children of the root are listed, bottom of the stack first. A window that a
    // manager has put inside a frame is a grandchild and is not found.
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes = {};
        // Viewable means mapped with every ancestor mapped too.
        if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const QVector<quint32> owner = cardinalProperty(children[i], QStringLiteral("_NET_WM_PID"));
        // Windows that do not announce a process id give an empty list here and are skipped.
        if (owner.size() == 1 && qint64(owner.constFirst()) == pid)
            found << children[i];
    }
    // Xlib allocated the array, so it goes back through XFree; with no children the pointer is
    // null.
    if (children)
        XFree(children);
    return found;
}

void TestDisplay::setRootProperty(const QString &name, const QByteArray &value)
{
    // Written as 8-bit text of type STRING, replacing any earlier value. It stays on the root
    // window after this object is gone.
    XChangeProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, name.toLatin1().constData(), False),
                    XA_STRING, 8, PropModeReplace, reinterpret_cast<const unsigned char *>(value.constData()),
                    int(value.size()));
    XSync(m_display, False);
}

void TestDisplay::requestClose(unsigned long window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window. This only asks: the program decides whether to close, unlike destroy, which removes
    // the window outright.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XSync(m_display, False);
}

QStringList TestDisplay::textProperty(unsigned long window, const QString &name)
{
    QStringList texts;
    readProperty(window, name, [&texts](int format, unsigned long items, const unsigned char *data) {
        // One property can hold several strings with a zero byte after each: "one", 0, "two", 0
        // becomes two entries. A property that is missing or not 8-bit gives an empty list.
        if (format == 8)
            texts = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items)).split(QChar(0), Qt::SkipEmptyParts);
    });
    return texts;
}

QVector<quint32> TestDisplay::cardinalProperty(unsigned long window, const QString &name)
{
    QVector<quint32> values;
    readProperty(window, name, [&values](int format, unsigned long items, const unsigned char *data) {
        // Xlib hands 32-bit values over as longs.
        if (format != 32)
            return;
        const auto *longs = reinterpret_cast<const unsigned long *>(data);
        values.reserve(int(items));
        // The step is one long per value, so on 64-bit Linux three values fill 24 bytes; the cast
        // keeps the 32 bits that were sent.
        for (unsigned long i = 0; i < items; ++i)
            values << quint32(longs[i]);
    });
    return values;
}

void TestDisplay::readProperty(unsigned long window, const QString &name,
                               const std::function<void(int, unsigned long, const unsigned char *)> &take)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(m_display, name.toLatin1().constData(), False);
    // The length counts 32-bit units, so up to 4 MiB are read and anything beyond is left out. Any
    // type is accepted, which leaves the check of the format to take. For a missing property the
    // call succeeds with null data, and take is not run.
    if (XGetWindowProperty(m_display, window, atom, 0, 1 << 20, False, AnyPropertyType, &type, &format, &items,
                           &remaining, &data) != Success
        || !data)
        return;
    // The data is valid only during this call, so take must copy what it wants to keep.
    take(format, items, data);
    XFree(data);
}

void TestDisplay::watchPointer(unsigned long window)
{
    // The mask replaces what this connection selected on the window before. X lets only one client
    // at a time select button presses on a window, so the program that made it must not have done
    // so.
    XSelectInput(m_display, window, PointerMotionMask | ButtonPressMask | ButtonReleaseMask);
    XSync(m_display, False);
}

QList<PointerEvent> TestDisplay::takePointerEvents()
{
    QList<PointerEvent> events;
    // Events the server has already produced are brought into the queue first; without this the
    // loop could miss the latest ones.
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        switch (event.type) {
        case MotionNotify:
            // Root coordinates are kept, so positions compare with pointerPosition and do not
            // depend on where the window is. Button is 0 for a motion.
            events.append({PointerEvent::Motion, 0, QPoint(event.xmotion.x_root, event.xmotion.y_root)});
            break;
        case ButtonPress:
        case ButtonRelease:
            events.append({event.type == ButtonPress ? PointerEvent::Press : PointerEvent::Release,
                           event.xbutton.button, QPoint(event.xbutton.x_root, event.xbutton.y_root)});
            break;
        // Other events are taken off the queue and dropped, so they do not pile up between calls.
        default:
            break;
        }
    }
    return events;
}

QPoint TestDisplay::pointerPosition()
{
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return QPoint(rootX, rootY);
}

// Asks a helper server to end, and ends it when it does not.
static void stopProcess(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        // After a kill this collects the ended process; if terminate was enough, it returns at
        // once.
        process.waitForFinished(5000);
    }
}

bool WindowManager::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!m_process.waitForStarted())
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    bool running = false;
    QElapsedTimer timer;
    timer.start();
    // Phase one: the manager sets this property on the root window once it is running. The loop
    // also ends if the process exits, for example because another manager already holds the
    // display.
    while (!running && timer.elapsed() < 20000 && m_process.state() == QProcess::Running) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                           &after, &data);
        running = items > 0;
        if (data)
            XFree(data);
        if (!running)
            QThread::msleep(20);
    }
    XCloseDisplay(display);
    // Returns before the probe is made, since without a manager no window would ever become
    // managed.
    if (!running)
        return false;
    // The manager announces itself before it takes on new windows: map a probe window
    // until it is managed (a map it missed is not seen again).
    TestDisplay probe;
    const unsigned long window = probe.createWindow(QRect(0, 0, 10, 10), 0, QStringLiteral("probe"));
    bool managed = false;
    timer.restart();
    while (!managed && timer.elapsed() < 20000) {
        // Each mapping gets 25 looks 20 ms apart, about half a second, before the probe is
        // unmapped and mapped again to send a fresh request. The rounds go on for up to 20
        // seconds.
        for (int i = 0; i < 25 && !managed; ++i) {
            managed = probe.isManaged(window);
            if (!managed)
                QThread::msleep(20);
        }
        if (!managed) {
            XUnmapWindow(probe.m_display, window);
            XMapWindow(probe.m_display, window);
            probe.sync();
        }
    }
    // Destroyed in either case, so the probe does not turn up among the test's windows.
    probe.destroy(window);
    return managed;
}

WindowManager::~WindowManager()
{
    stopProcess(m_process);
}

bool Compositor::start()
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral("xcompmgr"), {});
    if (!m_process.waitForStarted())
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    // A compositor announces itself by owning a selection named after its screen, "_NET_WM_CM_S0"
    // for screen 0. An owner is therefore the sign of readiness, and no probe window is needed.
    const Atom selection = XInternAtom(display, name.constData(), False);
    bool running = false;
    QElapsedTimer timer;
    timer.start();
    while (!running && timer.elapsed() < 20000 && m_process.state() == QProcess::Running) {
        // The owner is not matched to m_process: any compositor on this screen satisfies the
        // check.
        running = XGetSelectionOwner(display, selection) != None;
        if (!running)
            QThread::msleep(20);
    }
    XCloseDisplay(display);
    return running;
}

Compositor::~Compositor()
{
    stopProcess(m_process);
}

} // namespace testsupport
