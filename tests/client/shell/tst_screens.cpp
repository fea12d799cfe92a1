#include "client/config/TranslationsManager.h"
#include "client/connection/Connection.h"
#include "client/connection/Meeting.h"
#include "client/media/manager/MediaManager.h"
#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/shell/Client.h"
#include "client/shell/MainWindow.h"
#include "client/shell/Startup.h"
#include "radov/src/RADov.h"
#include "tests/client/shell/ClientTestEnvironment.h"
#include "tests/support/HttpsStubServer.h"
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"
#include "tests/support/qml/ScreenReading.h"
#include "tests/support/qml/WindowDriver.h"
#include "tests/support/receiver/ScriptedReceiver.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/TestDisplay.h"
#include "xmpp/local/LocalClientMessenger.h"

#include <QApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRawFont>
#include <QTextLayout>
#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include <atomic>
#include <memory>

// The program's main window as a user meets it, at its default size: every application
// state, settings tab and dialog, with each visible enabled button and field lying inside
// the window or inside a scrolling area that can bring it into view. Each screen is kept
// as a picture in the build tree (VELMORA_SCREENSHOT_DIR, with VELMORA_SCREENSHOT_SUFFIX
// after it, or $VELMORA_ARTEFACTS/<suite> when set) for a person to look at.
//
// Then the meeting, the scripted receiver playing it over the LAN WebSocket at the address
// of VELMORA_SCREENS_RECEIVER (one per run of this program): every screen, window and
// dialog a user meets in it, where no two controls or texts may lie on each other (but a
// popup over the window, and the few items of kOverlays), every one has a size, and the
// usable ones lie inside their window.

namespace {

const QSize kWindowSize(1280, 768);
const QString kUserName = QStringLiteral("Ada");

// A meeting as the receiver holds it: whether the user joins as its teacher, the
// receiver's capabilities beyond its usual ones, the others in it and the video tracks
// the receiver's call brings ("screenAD" the presenter's screen, "screen" its own).
struct Room
{
    bool teacher = false;
    QJsonObject capabilities;
    QJsonArray participants;
    QStringList tracks;
};

QJsonObject participant(const QString &uid, const QString &name, bool presenting, const char *type = "desktop")
{
    return {{"uid", uid}, {"name", name}, {"deviceType", type}, {"deviceOS", "linux"}, {"activeDisplay", presenting}};
}

Room room(const QString &name)
{
    const QJsonArray others{participant(QStringLiteral("ann"), QStringLiteral("Ann Example"), false),
                            participant(QStringLiteral("bob"), QStringLiteral("Bob"), false),
                            participant(QStringLiteral("wb"), QStringLiteral("Board"), false, "whiteboard")};
    QJsonArray presenting = others;
    presenting[0] = participant(QStringLiteral("ann"), QStringLiteral("Ann Example"), true);
    if (name == QLatin1String("plain"))
        return {};
    if (name == QLatin1String("lobby"))
        return {false, {{"lobbyMode", true}}, {}, {}};
    if (name == QLatin1String("teacher"))
        return {true, {{"remoteControlAllow", true}, {"grid-maximize-allow", true}}, others,
                {QStringLiteral("screen")}};
    if (name == QLatin1String("presenter"))
        return {false, {}, presenting, {QStringLiteral("screenAD")}};
    if (name == QLatin1String("moderated presenter"))
        return {false, {{"moderatorMode", true}}, presenting, {QStringLiteral("screenAD")}};
    qFatal("no room %s", qPrintable(name));
    return {};
}

// The receiver's shared items: a video, a link and a file in each state a card shows.
QJsonObject sharedItems()
{
    using corvane::media::Media;
    const auto item = [](const char *id, int type, int status, const char *name, int error = Media::NoError) {
        return QJsonObject{{"id", id}, {"type", type}, {"status", status}, {"name", name}, {"owner", "Bob"},
                           {"ownerId", "bob"}, {"fileSize", 3145728}, {"errorCode", error}};
    };
    return {{"subject", "mediaList"},
            {"mediaList",
             QJsonArray{item("v1", Media::TypeVideo, Media::StatusReady, "Lesson one.mp4"),
                        item("v2", Media::TypeVideo, Media::StatusPlaying, "A film with a rather long name.mp4"),
                        item("v3", Media::TypeVideo, Media::StatusUploading, "Uploading.mp4"),
                        item("v4", Media::TypeVideo, Media::StatusError, "Canceled.mp4", Media::UploadCanceled),
                        item("v5", Media::TypeVideo, Media::StatusError, "Failed.mp4", Media::UploadFailed),
                        item("l1", Media::TypeWeb, Media::StatusReady, "https://www.example.com/a/page"),
                        item("l2", Media::TypeWeb, Media::StatusPlaying, "example.org"),
                        item("l3", Media::TypeWeb, Media::StatusError, "example.net", Media::UploadFailed),
                        item("o1", Media::TypeDocument, Media::StatusReady, "Notes.pdf"),
                        item("o2", Media::TypeImage, Media::StatusUploading, "Picture.png"),
                        item("o3", Media::TypeZip, Media::StatusError, "Archive.zip", Media::UploadCanceled)}}};
}

using testsupport::effectiveOpacity;
using testsupport::sceneRect;

bool isControl(const QQuickItem *item)
{
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextInput")
        || item->inherits("QQuickTextEdit") || item->inherits("QQuickComboBox") || item->inherits("QQuickSlider");
}

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

// What of the item its clipping ancestors let show.
QRectF visibleRect(const QQuickItem *item)
{
    QRectF rect = sceneRect(item);
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->clip())
            rect = rect.intersected(sceneRect(up));
    }
    return rect;
}

// A control outside the window that a scrolling area around it can bring into view.
bool scrollable(const QQuickItem *item, const QRectF &bounds)
{
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        const QRectF inContent = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        return up->property("interactive").toBool() && bounds.contains(sceneRect(up)) && inContent.top() >= -1
            && inContent.bottom() <= up->property("contentHeight").toReal() + 1 && inContent.left() >= -1
            && inContent.right() <= up->property("contentWidth").toReal() + 1 && inContent.height() <= up->height() + 1;
    }
    return false;
}

bool inFlickable(const QQuickItem *item)
{
    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (up->inherits("QQuickFlickable"))
            return true;
    }
    return false;
}

// One inside the other: a control's own label, a field's placeholder.
bool related(const QQuickItem *a, const QQuickItem *b)
{
    return testsupport::isInside(a, b) || testsupport::isInside(b, a);
}

// The popup an item is drawn in, or null for the window's own content: a popup is meant
// to lie over the window and over the popups opened before it.
using testsupport::layerOf;

// Items drawn over others on purpose, each with its reason; an item inside one counts as
// it does.
const QHash<QString, const char *> kOverlays{
    // The meeting screen's collapse button lies over the top corner of the presenter's view.
    {QStringLiteral("btnMainCollapse"), "floats over the presenter's view"},
};

bool meantToOverlay(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (kOverlays.contains(item->objectName()))
            return true;
    }
    return false;
}

QString describe(const QQuickItem *item, const QRectF &rect)
{
    QString name = item->objectName();
    for (const QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        name = up->objectName().isEmpty() ? QString() : up->objectName() + QStringLiteral("/…");
    QString text = item->property("text").toString().left(24);
    return QStringLiteral("%1 %2%3 at %4,%5 %6x%7")
        .arg(QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0), name,
             text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text))
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The items a window draws: its item tree, popups' items included (under its overlay).
using testsupport::windowItems;

// Qt's refusals of a change of state asked while it applies another (the change is
// dropped), counted over the whole walk, and the binding loops QML reports (a binding
// whose value changed its own inputs: what is shown depends on which evaluation came
// last), kept until a row takes them; every message goes on to the handler before.
QtMessageHandler g_passOn = nullptr;
std::atomic<int> g_refusedStateChanges{0};
QMutex g_bindingLoopsLock;
QStringList g_bindingLoops;

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("Can't apply a state change")))
        ++g_refusedStateChanges;
    if (text.contains(QLatin1String("Binding loop detected"))) {
        const QMutexLocker locker(&g_bindingLoopsLock);
        g_bindingLoops << text;
    }
    if (g_passOn)
        g_passOn(type, context, text);
}

QStringList takeBindingLoops()
{
    const QMutexLocker locker(&g_bindingLoopsLock);
    return std::exchange(g_bindingLoops, {});
}

// Why a row stops at once when its meeting is over.
const char *const kMeetingEnded = "the meeting ended while presenting; see the call's log above";

struct Shown
{
    QQuickItem *item;
    QRectF rect;
};

// Counts the close requests a window receives (accepted or not).
class CloseEvents : public QObject
{
public:
    explicit CloseEvents(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~CloseEvents() override
    {
        if (m_window)
            m_window->removeEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close)
            ++count;
        return false;
    }

private:
    QPointer<QWindow> m_window;
};

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private:
    clienttest::PrivateMachine m_machine;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<QObject> m_walker;
    QDir m_pictures;

    testsupport::HttpsStubServer m_services;
    std::unique_ptr<testsupport::WindowDriver> m_driver;
    std::unique_ptr<testsupport::ScriptedReceiver> m_receiver;

    QObject *named(const QString &name) const { return m_window->findChild<QObject *>(name); }
    corvane::client::Connection *connection() const { return corvane::Client::instance()->connection(); }

    // The question a join asks about a room display whose certificate changed, with an
    // address and two fingerprints as a user would see them: the dialog shows it.
    void askReceiverIdentity() const
    {
        const auto fingerprint = [](const char *certificate) {
            return QString::fromLatin1(QCryptographicHash::hash(certificate, QCryptographicHash::Sha256).toHex());
        };
        connection()->receiverIdentity()->ask(QStringLiteral("192.168.100.200"), fingerprint("pinned"),
                                              fingerprint("presented"));
    }
    QString appState() const { return m_window->property("appState").toString(); }

    QVariant walk(const char *function, const QVariant &argument = QVariant())
    {
        QVariant result;
        if (argument.isValid())
            QMetaObject::invokeMethod(m_walker.get(), function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
        else
            QMetaObject::invokeMethod(m_walker.get(), function, Q_RETURN_ARG(QVariant, result));
        return result;
    }

    // A message of the receiver to this client.
    bool say(QJsonObject message)
    {
        for (const char *key : {"from", "source"}) {
            if (!message.contains(QLatin1String(key)))
                message.insert(QLatin1String(key), testsupport::ScriptedReceiver::kUid);
        }
        if (!message.contains(QLatin1String("to")))
            message.insert(QStringLiteral("to"), m_receiver->clientUid());
        return m_receiver->send(message);
    }

    static QString roomAddress()
    {
        const QByteArray address = qgetenv("VELMORA_SCREENS_RECEIVER");
        return address.isEmpty() ? QStringLiteral("127.0.0.67") : QString::fromLatin1(address);
    }

    // In a new meeting of that room, joined as a user joins it; with fromSettings, the
    // settings page opened from the start screen before the join starts (as when a display
    // found nearby was picked just before).
    bool join(const QString &name, bool fromSettings = false)
    {
        if (!leave())
            return false;
        const Room wanted = room(name);
        // From the start screen, as a user joins (a walk may have left the settings shown),
        // into the session view.
        setState(QStringLiteral("Join"));
        walk("setActiveView", QStringLiteral("SessionView"));
        if (fromSettings
            && (!m_driver->click(QStringLiteral("btnJoinMeetingSettings"))
                || !QTest::qWaitFor([&] { return appState() == QLatin1String("Settings"); },
                                    testsupport::kEventTimeoutMs)))
            return false;
        m_receiver = std::make_unique<testsupport::ScriptedReceiver>();
        for (auto it = wanted.capabilities.constBegin(); it != wanted.capabilities.constEnd(); ++it)
            m_receiver->capabilities.insert(it.key(), it.value());
        m_receiver->participants = wanted.participants;
        for (const QString &label : wanted.tracks)
            m_receiver->callTracks << testsupport::ScriptedReceiver::Track{label, 640, 360};
        const QHostAddress address(roomAddress());
        if (!m_receiver->listenOnLan(address))
            return false;
        if (wanted.teacher)
            corvane::Client::instance()->setOAuthData(QStringLiteral("ada@example.com"), QStringLiteral("Ada Teacher"),
                                                      QString(), QStringLiteral("user-1"));
        corvane::Client::instance()->startConnectionProcess(kUserName,
                                                            testsupport::ScriptedReceiver::lanMeetingId(address));
        if (!m_receiver->waitForCall()
            || !QTest::qWaitFor([&] { return connection()->status() == corvane::client::Connection::Connected; },
                                testsupport::kEventTimeoutMs)) {
            qWarning() << "not joined:" << name << m_receiver->subjects();
            return false;
        }
        if (wanted.teacher) {
            say({{"subject", "set-teacher"},
                 {"target", m_receiver->clientUid()},
                 {"teacher", corvane::Session::TeacherStatusActive}});
            if (!QTest::qWaitFor(
                    [&] {
                        return connection()->session()
                            && connection()->session()->teacherStatus() == corvane::Session::TeacherStatusActive;
                    },
                    testsupport::kEventTimeoutMs))
                return false;
        }
        return QTest::qWaitFor([&] { return appState() == QLatin1String("Meeting"); }, testsupport::kEventTimeoutMs);
    }

    // Joins that room and takes those steps: empty, or what did not succeed.
    QString joinAndPerform(const QString &room, const QStringList &steps)
    {
        if (!join(room))
            return QStringLiteral("join ") + room;
        for (const QString &step : steps) {
            if (!perform(step))
                return step;
        }
        return QString();
    }

    bool leave()
    {
        for (QObject *dialog : openableDialogs())
            QMetaObject::invokeMethod(dialog, "close");
        if (connection()->status() != corvane::client::Connection::Idle) {
            corvane::Client::instance()->disconnectFromMeeting();
            if (!QTest::qWaitFor([&] { return connection()->status() == corvane::client::Connection::Idle; },
                                 testsupport::kEventTimeoutMs))
                return false;
        }
        m_receiver.reset();
        if (corvane::Client::instance()->isLoggedOAuth())
            corvane::Client::instance()->removeOAuthUser();
        return QTest::qWaitFor([&] { return appState() == QLatin1String("Join"); }, testsupport::kEventTimeoutMs);
    }

    // Whether the meeting is over: a call whose checks go unanswered for a few seconds (a
    // starved machine) ends it, and every later step of a row would then wait out its
    // timeout on a window that closed with it.
    bool meetingEnded() const { return connection()->status() == corvane::client::Connection::Idle; }

    static QString tag() { return QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')); }

    // One step of a user or of the receiver in the meeting: a click on the shown item of
    // that name, or one of the receiver's moves named here.
    bool perform(const QString &step)
    {
        const QString room = testsupport::ScriptedReceiver::lanMeetingId(QHostAddress(roomAddress()));
        if (step == QLatin1String("frame")) {
            // The presenter's first frame is in.
            return QTest::qWaitFor(
                [&] {
                    QQuickItem *video = m_driver->shown(QStringLiteral("videoOut"));
                    return video && video->property("frameSize").toSize().width() > 0;
                },
                testsupport::kEventTimeoutMs);
        }
        if (step == QLatin1String("grid")) {
            // The receiver's grid, Ann and Bob in it, Bob large.
            const auto user = [](const char *uid, int position, bool maximized) {
                return QJsonObject{{"client-uid", uid}, {"position", position}, {"maximized", maximized}};
            };
            return say({{"subject", "presentation-mode"}, {"body", QJsonObject{{"success", true}}}})
                && say({{"subject", "presentation"},
                        {"body", QJsonObject{{"message", "user-list"},
                                             {"presentationId", room},
                                             {"users", QJsonArray{user("ann", 0, false), user("bob", 1, true)}}}}});
        }
        if (step == QLatin1String("invite")) {
            return say({{"subject", "presentation-mode"}, {"body", QJsonObject{{"success", true}}}})
                && say({{"subject", "presentation"},
                        {"body", QJsonObject{{"message", "invite"}, {"presentationId", room}, {"share-audio", false}}}});
        }
        if (step == QLatin1String("items"))
            return say(sharedItems());
        if (step == QLatin1String("controlled")) {
            return m_driver->click(QStringLiteral("btnIdleRemoteControl"))
                && m_receiver->waitForSubject(QStringLiteral("begin-remote-control"))
                && say({{"subject", "begin-remote-control-response"},
                        {"source", m_receiver->clientUid()},
                        {"body", QJsonObject{{"success", true}}}});
        }
        if (step == QLatin1String("stopped")) {
            // Stopped on the main display.
            return QTest::qWaitFor([&] { return appState() == QLatin1String("RemoteControl"); },
                                   testsupport::kEventTimeoutMs)
                && say({{"subject", "remote-control-finished"}, {"body", QJsonObject{{"reason", 0}}}});
        }
        return m_driver->click(step);
    }

    // The program's windows a user sees.
    QList<QQuickWindow *> shownWindows() const
    {
        QList<QQuickWindow *> windows{m_window};
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *quick = qobject_cast<QQuickWindow *>(window);
            if (quick && quick != m_window && quick->isVisible())
                windows << quick;
        }
        return windows;
    }

    QQuickWindow *window(const QString &name) const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == name)
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }

    // Pictures each shown window of the program under name and gives their layout faults.
    QStringList look(const QString &name)
    {
        QStringList faults;
        for (QQuickWindow *shown : shownWindows()) {
            const QString suffix = shown == m_window ? QString() : QLatin1Char('-') + shown->objectName();
            settle(shown);
            const QImage grab = shown->grabWindow();
            grab.save(m_pictures.filePath(name + suffix + QStringLiteral(".png")));
            read(shown, grab, name + suffix);
            for (const QString &fault : layoutFaults(shown))
                faults << (shown == m_window ? fault : shown->objectName() + QStringLiteral(": ") + fault);
        }
        return faults;
    }

    void setState(const QString &state)
    {
        QMetaObject::invokeMethod(m_walker.get(), "setState", Q_ARG(QVariant, state));
    }

    void settle(QQuickWindow *window = nullptr)
    {
        if (!window)
            window = m_window;
        // Layouts and popups' positions are settled when the next frame is prepared.
        QVERIFY(QTest::qWaitForWindowExposed(window, testsupport::kEventTimeoutMs));
        QVERIFY(testsupport::waitForPreparedFrame(window));
    }

    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window, c.toLatin1());
    }

    void picture(const QString &name)
    {
        settle();
        const QImage grab = m_window->grabWindow();
        grab.save(m_pictures.filePath(name + QStringLiteral(".png")));
        read(m_window, grab, name);
    }

    // The layout faults of a window as a user would see them: a control or text with no
    // size, two that lie on each other, and a usable control that no scrolling brings
    // inside its window.
    QStringList layoutFaults(QQuickWindow *window) const
    {
        QStringList found;
        const QRectF bounds = QRectF(QPointF(0, 0), QSizeF(window->size())).adjusted(-1, -1, 1, 1);
        QList<Shown> shown;
        for (QQuickItem *item : windowItems(window)) {
            const bool control = isControl(item);
            if ((!control && !isText(item)) || !item->isVisible() || effectiveOpacity(item) <= 0)
                continue;
            // Parts of another control (a drop-down's own editor, a spin box's arrows).
            if (item->parentItem() && item->parentItem()->inherits("QQuickComboBox"))
                continue;
            const QRectF rect = sceneRect(item);
            const QRectF seen = visibleRect(item);
            const bool sized = item->width() > 0 && item->height() > 0;
            // What a scrolling view clips it to is what counts, so far as the view lies inside.
            if (control && sized && item->isEnabled() && !seen.isEmpty() && !bounds.contains(seen)
                && !scrollable(item, bounds))
                found << QStringLiteral("outside: %1").arg(describe(item, rect));
            if (control && sized && item->isEnabled() && !seen.isEmpty() && !inFlickable(item)
                && (seen.width() < rect.width() - 1 || seen.height() < rect.height() - 1))
                found << QStringLiteral("cut: %1").arg(describe(item, rect));
            if (sized && seen.isEmpty())
                continue; // scrolled or clipped out of sight
            if (!sized)
                found << QStringLiteral("no size: %1").arg(describe(item, rect));
            else
                shown << Shown{item, seen};
        }
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRectF both = shown[i].rect.intersected(shown[j].rect);
                // Touching edges and rounding are no overlap.
                if (both.width() <= 1 || both.height() <= 1 || related(shown[i].item, shown[j].item)
                    || layerOf(shown[i].item) != layerOf(shown[j].item) || meantToOverlay(shown[i].item)
                    || meantToOverlay(shown[j].item))
                    continue;
                found << QStringLiteral("overlap: %1 and %2")
                             .arg(describe(shown[i].item, shown[i].rect), describe(shown[j].item, shown[j].rect));
            }
        }
        return found;
    }

    // The usable controls that no scrolling brings inside the main window.
    QStringList unreachable() const
    {
        QStringList lost;
        for (const QString &fault : layoutFaults(m_window)) {
            if (fault.startsWith(QLatin1String("outside: ")))
                lost << fault;
        }
        return lost;
    }

    // The rows of the shown join form that reach past its sides, where the panel's scrolling
    // area (which scrolls only up and down) cuts them off.
    QStringList pastJoinFormSides() const
    {
        auto *form = m_window->findChild<QQuickItem *>(QStringLiteral("frmMeetingCredentials"));
        if (!form || !form->isVisible())
            return {};
        QStringList found;
        const QRectF sides = sceneRect(form);
        for (QQuickItem *row : form->childItems()) {
            const QRectF rect = sceneRect(row);
            if (row->isVisible() && (rect.left() < sides.left() - 1 || rect.right() > sides.right() + 1))
                found << QStringLiteral("past the join form's sides (%1 to %2): %3")
                             .arg(sides.left())
                             .arg(sides.right())
                             .arg(describe(row, rect));
        }
        return found;
    }

    QList<QObject *> openableDialogs() const
    {
        QList<QObject *> found;
        for (QObject *object : m_window->findChildren<QObject *>()) {
            // A drop-down's list and a tool tip belong to their control.
            if (object->inherits("QQuickDialog") || (object->inherits("QQuickPopup") && object->objectName() == "popMain"))
                found << object;
        }
        return found;
    }

    // What a reader sees of the screens: the contrast of every text and icon, read from the
    // pictures, every text shown whole, and a name a screen reader can say for every button.
    // Faults of a row are gathered here and failed in cleanup(), so that every picture of
    // the walk is read.
    QStringList m_readingFaults;
    // The controls already read hovered and pressed, by what they show.
    QSet<QString> m_controlsRead;

    void read(QQuickWindow *window, const QImage &picture, const QString &name)
    {
        for (const QString &fault : testsupport::contrastFaults(window, picture))
            m_readingFaults << name + QStringLiteral(": ") + fault;
        for (const QString &fault : testsupport::unnamedButtons(window))
            m_readingFaults << name + QStringLiteral(": ") + fault;
        for (const QString &fault : controlStateFaults(window))
            m_readingFaults << name + QStringLiteral(": ") + fault;
    }

    static QQuickItem *controlOf(QQuickItem *item)
    {
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->inherits("QQuickAbstractButton") || up->inherits("QQuickComboBox"))
                return up;
        }
        return nullptr;
    }

    // A control as it looks: its name, text, icons and state.
    static QString lookOf(QQuickItem *control, const QList<QQuickItem *> &icons)
    {
        QStringList parts{QString::fromLatin1(control->metaObject()->className()), control->objectName(),
                          control->property("text").toString()};
        for (QQuickItem *icon : icons) {
            if (controlOf(icon) == control)
                parts << icon->property("source").toUrl().fileName();
        }
        for (const char *state : {"checked", "highlighted", "active", "status", "current"})
            parts << control->property(state).toString();
        return parts.join(QLatin1Char('|'));
    }

    // Each control of the window that carries an icon, hovered and then pressed, its icons
    // and texts read again in each of those states (once for each look of a control).
    QStringList controlStateFaults(QQuickWindow *window)
    {
        const QList<QQuickItem *> icons = testsupport::shownItems(window).icons;
        QList<QQuickItem *> controls;
        for (QQuickItem *icon : icons) {
            QQuickItem *control = controlOf(icon);
            if (control && control->isEnabled() && !controls.contains(control))
                controls << control;
        }
        QStringList faults;
        for (QQuickItem *control : controls) {
            const QString look = window->objectName() + lookOf(control, icons);
            if (m_controlsRead.contains(look))
                continue;
            m_controlsRead.insert(look);
            const QRectF rect = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            const QPoint at = rect.center().toPoint();
            // Released beside it, across (a scrolling list moves only up and down), off the
            // window if need be: a release off the control is no click.
            const QPoint away(int(rect.right()) + 8, at.y());
            QTest::mouseMove(window, at);
            faults << readControl("hovered", window, control);
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
            faults << readControl("pressed", window, control);
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, away);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window, &leave);
        }
        if (!controls.isEmpty() && !testsupport::waitForPreparedFrame(window))
            faults << QStringLiteral("no frame after the controls' states");
        return faults;
    }

    QStringList readControl(const char *state, QQuickWindow *window, QQuickItem *control)
    {
        if (!testsupport::waitForPreparedFrame(window))
            return {QStringLiteral("no frame with a control %1").arg(QLatin1String(state))};
        QStringList faults;
        for (const QString &fault : testsupport::contrastFaults(window, window->grabWindow(), control))
            faults << QLatin1String(state) + QLatin1Char(' ') + fault;
        return faults;
    }

    // The program's configuration. The walk in every language offers Arabic too, as a
    // build that adds it as an extra language does.
    static QByteArray machineConfig()
    {
        QJsonObject app{{"appName", "Screens Test"}, {"organization", "Velmora Tests"}, {"flavour", "Velmora"},
                        {"release", "vanilla"}, {"channel", "alpha"}, {"versionName", "2.0.0"}, {"buildNumber", "7"}};
        if (!qEnvironmentVariableIsEmpty("VELMORA_SCREENS_LANGUAGES"))
            app.insert(QStringLiteral("extraLanguages"), QJsonObject{{"ar", QStringLiteral("\u0639\u0631\u0628\u064a")}});
        return QJsonDocument(QJsonObject{{"app", app}}).toJson();
    }

    // The toast with a message, as the program shows it, once it has faded in; it stays
    // until closed (it would fade out after a few seconds), as long as the row runs.
    bool showToast(QObject *toast)
    {
        toast->setProperty("closeAfter", 24 * 3600 * 1000);
        QMetaObject::invokeMethod(toast, "show", Q_ARG(QVariant, QStringLiteral("A message of a few words.")));
        return QTest::qWaitFor([&] { return toast->property("opacity").toReal() == 1.0; }, testsupport::kEventTimeoutMs);
    }

    // Opens the list of the shown drop-down of that name: empty, or why not.
    QString openList(const QString &name)
    {
        QQuickItem *dropDown = m_driver->shown(name);
        if (!dropDown)
            return name + QStringLiteral(" not shown");
        auto *list = dropDown->property("popup").value<QObject *>();
        if (!list)
            return name + QStringLiteral(" has no list");
        QMetaObject::invokeMethod(list, "open");
        if (!QTest::qWaitFor([&] { return list->property("opened").toBool(); }, testsupport::kEventTimeoutMs))
            return name + QStringLiteral("'s list did not open");
        return QString();
    }

    void closeList(const QString &name)
    {
        if (QQuickItem *dropDown = m_driver->shown(name))
            QMetaObject::invokeMethod(dropDown->property("popup").value<QObject *>(), "close");
    }

    // Presents the whole screen from the meeting's idle view, as a user does, until the
    // menu button window shows.
    bool startPresenting()
    {
        if (!m_driver->click(QStringLiteral("btnIdleShare")) || !m_driver->opened(QStringLiteral("sourceSelectionDialog"))
            || !m_driver->click(QStringLiteral("sourceSelectionItem0Text"))
            || !m_driver->click(QStringLiteral("sourceSelectionShare"))
            || !m_receiver->waitForSubject(QStringLiteral("active-display-change")))
            return false;
        QQuickWindow *menu = window(QStringLiteral("menuButtonToolbarWindow"));
        return QTest::qWaitFor([&] { return appState() == QLatin1String("Presenter") && menu && menu->isVisible(); },
                               testsupport::kEventTimeoutMs);
    }

    // The whole screen as the X server shows it, every window of the program on it.
    void pictureScreen(const QString &name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(m_pictures.filePath(name + QStringLiteral(".png")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_machine.setUp(machineConfig(),
                                {QStringLiteral("colors_argb.json"), QStringLiteral("parameters.json"),
                                 QStringLiteral("texts.json"), QStringLiteral("images"),
                                 QStringLiteral("featureFlags.json")}));
        corvane::startup::setApplicationNames();
        configtest::openMachineStore();
        QVERIFY(clienttest::serveStunTurnOnly(m_services));
        testsupport::useTestBackends();
        // A loaded machine may take longer than the 500 ms a receiver is given.
        corvane::LocalClientMessenger::instance()->setAttemptTimeLimit(testsupport::kEventTimeoutMs);
        radov::RADov::instance()->initialize();

        const QString suffix = QString::fromLocal8Bit(qgetenv("VELMORA_SCREENSHOT_SUFFIX"));
        const QString artefacts = QString::fromLocal8Bit(qgetenv("VELMORA_ARTEFACTS"));
        m_pictures = QDir(artefacts.isEmpty() ? QStringLiteral(VELMORA_SCREENSHOT_DIR) + suffix
                                              : artefacts + QStringLiteral("/client.shell.screens") + suffix);
        QVERIFY(m_pictures.mkpath(QStringLiteral(".")));

        // From the window's first evaluation of its bindings on.
        g_passOn = qInstallMessageHandler(watchMessages);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        QVERIFY(corvane::startup::loadMainWindow(*m_engine));
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        // The dialogs that no start screen shows are made once the window's first frame
        // is on screen, not with the window: its first picture does not wait for them.
        QVERIFY2(!m_window->findChild<QObject *>(QStringLiteral("dlgQuality")), "made with the window");
        QVERIFY(!m_window->property("streamingQualityDialog").value<QObject *>());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(m_window->size(), kWindowSize);
        QVERIFY(QTest::qWaitFor([this] { return m_window->property("pictureShown").toBool(); },
                                testsupport::kEventTimeoutMs));
        QCOMPARE(m_window->property("streamingQualityDialog").value<QObject *>(),
                 m_window->findChild<QObject *>(QStringLiteral("dlgQuality")));
        QVERIFY(m_window->findChild<QObject *>(QStringLiteral("popMain")));
        m_driver = std::make_unique<testsupport::WindowDriver>(m_window);
        const QStringList loops = takeBindingLoops();
        QVERIFY2(loops.isEmpty(), qPrintable(loops.join(QLatin1Char('\n'))));

        // Beside the documents, so that it sees their singletons as they do.
        QQmlComponent walker(m_engine.get());
        walker.setData("import QtQml 2.15\nimport Corvane 1.0\nimport CustomComponents 1.0\n"
                       "QtObject {\n"
                       "    property var visited: []\n"
                       "    property Connections recorder: Connections {\n"
                       "        target: States\n"
                       "        function onStateChanged() { visited.push(States.state) }\n"
                       "    }\n"
                       "    function statesTaken() { return visited }\n"
                       "    function setState(s) { States.state = s }\n"
                       "    function setUpdatePanelActive(a) { States.updatePanelActive = a; return a }\n"
                       "    function setActiveView(v) { States.activeView = v; return v }\n"
                       "    function wbTool() { return States.wbTool }\n"
                       "    function languages() { return TranslatorManager.languages }\n"
                       "    function fontFamily() { return Style.fontRegular.name }\n"
                       "}",
                       QUrl(QStringLiteral("qrc:/qml/ScreenWalker.qml")));
        m_walker.reset(walker.create());
        QVERIFY2(m_walker, qPrintable(walker.errorString()));
    }

    void cleanupTestCase()
    {
        // The media engine ends only without calls.
        if (!leave())
            qWarning("The meeting did not end; the media engine may not shut down");
        m_walker.reset();
        m_engine.reset();
        radov::RADov::instance()->deinititialize();
        qInstallMessageHandler(g_passOn);
        QCOMPARE(g_refusedStateChanges.load(), 0);
    }

    // Each state; the start screen also with a teacher signed in, whose card the join form
    // shows, with a name and an address that fit the card and with ones that do not.
    void states_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("teacherName");
        QTest::addColumn<QString>("teacherEmail");
        for (const char *state : {"Join", "Joining", "Update", "Meeting", "Attendees", "Presenter", "RemoteControl",
                                  "SharedItems", "Disconnecting"})
            QTest::newRow(state) << QString::fromLatin1(state) << QString() << QString();
        QTest::newRow("Join teacher") << "Join" << "Ada Teacher" << "ada@example.com";
        QTest::newRow("Join teacher long name")
            << "Join" << "Maximiliane Friederike von Hohenzollern-Sigmaringen"
            << "maximiliane.friederike.von.hohenzollern-sigmaringen@gymnasium.example";
    }

    void states()
    {
        QFETCH(QString, state);
        QFETCH(QString, teacherName);
        QFETCH(QString, teacherEmail);
        const auto signOut = qScopeGuard([] {
            if (corvane::Client::instance()->isLoggedOAuth())
                corvane::Client::instance()->removeOAuthUser();
        });
        if (!teacherName.isEmpty())
            corvane::Client::instance()->setOAuthData(teacherEmail, teacherName, QString(), QStringLiteral("user-1"));
        setState(state);
        QCOMPARE(m_window->property("appState").toString(), state);
        picture(QStringLiteral("state-") + tag());
        const QStringList lost = unreachable() + pastJoinFormSides();
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }

    void settingsTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("streaming") << 0 << "streaming";
        QTest::newRow("proxy") << 1 << "proxy";
        QTest::newRow("language") << 2 << "language";
    }

    void settingsTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        setState(QStringLiteral("Settings"));
        QObject *tabBar = named(QStringLiteral("settingsTabBar"));
        QVERIFY(tabBar);
        tabBar->setProperty("currentIndex", tab);
        // The proxy tab at its tallest: a manual proxy shows every field.
        if (name == QLatin1String("proxy"))
            QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("rbSettingsManualProxy")), "clicked"));
        picture(QStringLiteral("settings-") + name);
        QStringList lost = unreachable();
        // The language list open, each language named in its own script.
        if (name == QLatin1String("language")) {
            auto *list = named(QStringLiteral("ddSettingsLanguage"))->property("popup").value<QObject *>();
            QVERIFY(list);
            QMetaObject::invokeMethod(list, "open");
            QVERIFY(QTest::qWaitFor([&] { return list->property("opened").toBool(); }, testsupport::kEventTimeoutMs));
            picture(QStringLiteral("settings-language-list"));
            lost << unreachable();
            QMetaObject::invokeMethod(list, "close");
        }
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
        tabBar->setProperty("currentIndex", 0);
    }

    // Each dialog of the window, open over the start screen.
    void dialogs()
    {
        setState(QStringLiteral("Join"));
        const QList<QObject *> all = openableDialogs();
        QVERIFY(all.size() >= 5);
        for (QObject *dialog : all) {
            const QString name = dialog->objectName().isEmpty()
                ? QString::fromLatin1(dialog->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                : dialog->objectName();
            // The message dialog with a message and two buttons, as the program fills it.
            const QStringList buttons{QStringLiteral("OK"), QStringLiteral("Cancel")};
            if (dialog->metaObject()->indexOfMethod("showDialog(QVariant,QVariant,QVariant,QVariant,QVariant,QVariant)") >= 0)
                QMetaObject::invokeMethod(dialog, "showDialog", Q_ARG(QVariant, QStringLiteral("Title")),
                                          Q_ARG(QVariant, QStringLiteral("A message of a few words.")),
                                          Q_ARG(QVariant, true), Q_ARG(QVariant, buttons),
                                          Q_ARG(QVariant, QVariantList()), Q_ARG(QVariant, true));
            else if (name == QLatin1String("popMain"))
                QVERIFY(showToast(dialog));
            else if (name == QLatin1String("dlgReceiverIdentity"))
                askReceiverIdentity();
            else
                QMetaObject::invokeMethod(dialog, "open");
            QVERIFY2(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, testsupport::kEventTimeoutMs),
                     qPrintable(name));
            picture(QStringLiteral("dialog-") + name);
            const QStringList lost = unreachable();
            QMetaObject::invokeMethod(dialog, "close");
            connection()->receiverIdentity()->clear();
            QVERIFY(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, testsupport::kEventTimeoutMs));
            QVERIFY2(lost.isEmpty(), qPrintable(name + QStringLiteral(": ") + lost.join(QStringLiteral("; "))));
        }
    }

    // Each language of the language list is named in its own script: drawn with the
    // interface's font, or a system font where that one lacks the script, never as boxes.
    void languageNames()
    {
        QVariant names;
        QVariant family;
        QVERIFY(QMetaObject::invokeMethod(m_walker.get(), "languages", Q_RETURN_ARG(QVariant, names)));
        QVERIFY(QMetaObject::invokeMethod(m_walker.get(), "fontFamily", Q_RETURN_ARG(QVariant, family)));
        const QStringList languages = names.toStringList();
        QVERIFY(languages.size() > 20);
        QFont font(family.toString());
        font.setPixelSize(16);
        QStringList boxes;
        for (const QString &language : languages) {
            QTextLayout layout(language, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                if (run.glyphIndexes().contains(0))
                    boxes << QStringLiteral("%1 (%2)").arg(language, run.rawFont().familyName());
            }
        }
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QStringLiteral(", "))));
    }

    // The join form as a user fills it in, and its answer to an id that is too short.
    void joinForm()
    {
        setState(QStringLiteral("Join"));
        auto *id = m_window->findChild<QQuickItem *>(QStringLiteral("txtFieldMeetingIdInput"));
        auto *name = m_window->findChild<QQuickItem *>(QStringLiteral("txtFieldNameInput"));
        QVERIFY(id && name);
        id->forceActiveFocus();
        typeText(QStringLiteral("1234567890"));
        name->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("Ada Lovelace"));
        QCOMPARE(id->property("text").toString(), QStringLiteral("1234567890"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("Ada Lovelace"));
        picture(QStringLiteral("join-typed"));

        id->forceActiveFocus();
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("12"));
        QTest::keyClick(m_window, Qt::Key_Return);
        auto *field = m_window->findChild<QObject *>(QStringLiteral("txtFieldMeetingId"));
        QVERIFY(QTest::qWaitFor([&] { return field->property("errorMode").toBool(); }, testsupport::kEventTimeoutMs));
        picture(QStringLiteral("join-error"));
        const QStringList lost = unreachable();
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
    }

    // The meeting's screens and windows as a user meets them, each in the state a row
    // reaches from its room's meeting: no one presenting (also in the lobby, and as the
    // teacher who may control the display), someone presenting with the annotation tools,
    // the participants, the grid, the shared items' tabs with cards in each state, a shared
    // video the user presents, and remote control starting and connected.
    void meeting_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shows");
        const QStringList none;
        QTest::newRow("idle") << "plain" << none << "Meeting" << "pnlMeetingIdle";
        QTest::newRow("lobby") << "lobby" << none << "Meeting" << "pnlMeetingIdle";
        QTest::newRow("teacher idle") << "teacher" << none << "Meeting" << "btnIdleRemoteControl";
        QTest::newRow("presenter with tools") << "presenter" << QStringList{"frame"} << "Meeting" << "LeftPanelTools";
        QTest::newRow("moderated presenter with tools")
            << "moderated presenter" << QStringList{"frame"} << "Meeting" << "LeftPanelTools";
        QTest::newRow("participants") << "teacher" << QStringList{"LeftPanelAttendees"} << "Attendees" << "pnlAttendees";
        QTest::newRow("grid view") << "teacher" << QStringList{"grid"} << "Meeting" << "pnlMeetingGrid";
        QTest::newRow("grid participants") << "teacher" << QStringList{"grid", "LeftPanelAttendees"} << "Attendees"
                                           << "lstGrid";
        QTest::newRow("shared videos") << "plain" << QStringList{"items", "LeftPanelSharedItems", "txtVideosTab"}
                                       << "SharedItems" << "SharedItemsVideosCard1";
        QTest::newRow("shared links") << "plain" << QStringList{"items", "LeftPanelSharedItems", "txtLinksTab"} << "SharedItems"
                                      << "SharedItemsLinksCard1";
        QTest::newRow("shared other files") << "plain" << QStringList{"items", "LeftPanelSharedItems", "txtOtherTab"} << "SharedItems"
                                            << "SharedItemsOthersCard1";
        QTest::newRow("presenting a shared video")
            << "plain"
            << QStringList{"items", "LeftPanelSharedItems", "txtVideosTab", "btnSharedItemsVideosPresent1",
                           "LeftPanelSession"}
            << "Meeting" << "pnlMeetingYourVideo";
        QTest::newRow("remote control starting") << "teacher" << QStringList{"btnIdleRemoteControl"} << "RemoteControl"
                                                 << "pnlRemoteControlLoading";
        QTest::newRow("remote control connected") << "teacher" << QStringList{"controlled"} << "RemoteControl"
                                                  << "pnlRemoteControlConnected";
    }

    void meeting()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, steps);
        QFETCH(QString, state);
        QFETCH(QString, shows);
        const QString failed = joinAndPerform(room, steps);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTRY_COMPARE_WITH_TIMEOUT(appState(), state, testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_driver->shown(shows), testsupport::kEventTimeoutMs);
        const QStringList faults = look(QStringLiteral("meeting-") + tag());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Each dialog and popup of the meeting's screens, opened as a user opens it.
    void meetingDialogs_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("exit question") << "plain" << QStringList{"LeftPanelExit"} << "dlgMainModal";
        QTest::newRow("source selection") << "plain" << QStringList{"btnIdleShare"} << "sourceSelectionDialog";
        QTest::newRow("invited to the grid") << "plain" << QStringList{"invite"} << "dlgMainModal";
        QTest::newRow("share menu") << "plain" << QStringList{"LeftPanelSharedItems", "btnSharedItemsAdd"}
                                    << "popSharedItemsShare";
        QTest::newRow("share link") << "plain"
                                    << QStringList{"LeftPanelSharedItems", "btnSharedItemsAdd", "btnSharedItemsShareLink"}
                                    << "dlgShareLink";
        QTest::newRow("remove shared item")
            << "plain" << QStringList{"items", "LeftPanelSharedItems", "txtVideosTab", "SharedItemsVideosRemove1"}
            << "dlgMainModal";
        QTest::newRow("someone presenting") << "presenter" << QStringList{"frame", "btnHeaderShare"} << "dlgMainModal";
        QTest::newRow("clear annotations") << "presenter" << QStringList{"frame", "Clear"} << "dlgClearWhiteboard";
        QTest::newRow("pen colours") << "presenter" << QStringList{"frame", "Pen", "Pen"} << "penPanel";
        QTest::newRow("annotations disabled") << "moderated presenter" << QStringList{"frame", "Pen"} << "dlgMainModal";
        QTest::newRow("remote control stopped") << "teacher" << QStringList{"controlled", "stopped"} << "dlgMainModal";
    }

    void meetingDialogs()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, steps);
        QFETCH(QString, dialog);
        const QString failed = joinAndPerform(room, steps);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(m_driver->opened(dialog));
        const QStringList faults = look(QStringLiteral("meeting-dialog-") + tag());
        QMetaObject::invokeMethod(named(dialog), "close");
        QVERIFY(QTest::qWaitFor([&] { return !named(dialog)->property("visible").toBool(); },
                                testsupport::kEventTimeoutMs));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The user presenting the screen: the presenting screen, the button that opens the
    // sharing toolbar, the toolbar, the pen taken up there and its colours, the statistics
    // window and, for a teacher, whose navigation bar stays, the question to stop sharing
    // before leaving.
    void presenting_data()
    {
        QTest::addColumn<QString>("room");
        QTest::newRow("participant") << "plain";
        QTest::newRow("teacher") << "teacher";
    }

    void presenting()
    {
        QFETCH(QString, room);
        QVERIFY(join(room));
        QVERIFY(startPresenting());
        QQuickWindow *menu = window(QStringLiteral("menuButtonToolbarWindow"));
        QQuickWindow *toolbar = window(QStringLiteral("toolbarWindow"));
        QVERIFY(menu && toolbar);
        QStringList faults = look(QStringLiteral("presenting-") + tag());
        pictureScreen(QStringLiteral("presenting-screen-menu-") + tag());
        QVERIFY2(!meetingEnded(), kMeetingEnded);

        QVERIFY(testsupport::WindowDriver(menu).click(QStringLiteral("menuButtonToolbar")));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible() || meetingEnded(), testsupport::kEventTimeoutMs);
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        faults << look(QStringLiteral("presenting-toolbar-") + tag());
        pictureScreen(QStringLiteral("presenting-screen-toolbar-") + tag());

        // The annotation overlay opens over the shared screen only where a compositing
        // manager makes it see-through.
        testsupport::Compositor compositor;
        QVERIFY(compositor.start());
        const testsupport::WindowDriver onToolbar(toolbar);
        QVERIFY(onToolbar.click(QStringLiteral("ShareScreenToolbarPen")));
        QTRY_COMPARE_WITH_TIMEOUT(walk("wbTool").toInt(), 1, testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(window(QStringLiteral("whiteboardWindow"))
                                     && window(QStringLiteral("whiteboardWindow"))->isVisible(),
                                 testsupport::kEventTimeoutMs);
        faults << look(QStringLiteral("presenting-pen-") + tag());
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        // The pen's colours, under the toolbar.
        QVERIFY(onToolbar.click(QStringLiteral("ShareScreenToolbarPen")));
        QTRY_VERIFY_WITH_TIMEOUT(window(QStringLiteral("penPanelToolbarWindow"))
                                     && window(QStringLiteral("penPanelToolbarWindow"))->isVisible(),
                                 testsupport::kEventTimeoutMs);
        faults << look(QStringLiteral("presenting-pen-colours-") + tag());
        QVERIFY2(!meetingEnded(), kMeetingEnded);

        QTest::keyClick(toolbar, Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(toolbar, Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT((window(QStringLiteral("statsWindow")) && window(QStringLiteral("statsWindow"))->isVisible())
                                     || meetingEnded(),
                                 testsupport::kEventTimeoutMs);
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        // Its reports, as the call gives them each second.
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::WindowDriver(window(QStringLiteral("statsWindow")))
                                     .shown(QStringLiteral("txtStatsReportScreen")),
                                 testsupport::kEventTimeoutMs);
        faults << look(QStringLiteral("presenting-statistics-") + tag());
        window(QStringLiteral("statsWindow"))->close();

        if (room == QLatin1String("teacher")) {
            QVERIFY(m_driver->click(QStringLiteral("LeftPanelExit")));
            // The question to stop sharing first while the screen is captured, else to leave.
            QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("dlgStopSharingScreen"))->property("opened").toBool()
                                         || named(QStringLiteral("dlgMainModal"))->property("opened").toBool(),
                                     testsupport::kEventTimeoutMs);
            faults << look(QStringLiteral("presenting-exit-") + tag());
        }
        QVERIFY(leave());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // A click on each annotation tool of the meeting view, where the window shows it,
    // while someone presents: the pen and the eraser become the tool, clear asks first,
    // capture shares a picture of the presenter's view.
    void annotationTools_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("wbTool");
        QTest::addColumn<QString>("opens");
        QTest::newRow("pen") << "Pen" << 1 << "";
        QTest::newRow("eraser") << "Eraser" << 9 << "";
        QTest::newRow("clear") << "Clear" << 0 << "dlgClearWhiteboard";
        QTest::newRow("capture") << "Capture" << 0 << "";
    }

    void annotationTools()
    {
        QFETCH(QString, tool);
        QFETCH(int, wbTool);
        QFETCH(QString, opens);
        QVERIFY(join(QStringLiteral("presenter")));
        QVERIFY(perform(QStringLiteral("frame")));
        QCOMPARE(walk("wbTool").toInt(), 0);
        const int sentBefore = m_receiver->received.size();
        QVERIFY(m_driver->click(tool));
        if (!opens.isEmpty()) {
            QVERIFY(m_driver->opened(opens));
            QMetaObject::invokeMethod(named(opens), "close");
        }
        if (tool == QLatin1String("Capture")) {
            QVERIFY(m_receiver->waitFor([&] {
                for (int i = sentBefore; i < m_receiver->received.size(); ++i) {
                    if (m_receiver->received[i].value(QLatin1String("subject")).toString() == QLatin1String("addMedia"))
                        return true;
                }
                return false;
            }));
        }
        QCOMPARE(walk("wbTool").toInt(), wbTool);
    }

    // A row's unreadable texts, icons and scroll bars and its buttons without a name, from
    // every picture it took, and the binding loops of its screens.
    void cleanup()
    {
        if (QObject *toast = m_window->findChild<QObject *>(QStringLiteral("popMain")))
            toast->setProperty("closeAfter", 3000);
        const QStringList faults = std::exchange(m_readingFaults, {});
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        const QStringList loops = takeBindingLoops();
        QVERIFY2(loops.isEmpty(), qPrintable(QStringLiteral("binding loops: ") + loops.join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 unreadable, listed above").arg(faults.size())));
    }

    // The drop-down lists open, the current row ticked, each row read hovered and pressed:
    // on the streaming and proxy tabs and in the streaming-quality question, whose box to
    // remember the choice is ticked first. The language list is read with its tab.
    void dropDownLists_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("dropDown");
        QTest::newRow("streaming quality") << "streaming" << "ddSettingsStreamingQuality";
        QTest::newRow("proxy type") << "proxy" << "ddSettingsProxyType";
        QTest::newRow("quality question") << "question" << "ddQuality";
    }

    void dropDownLists()
    {
        QFETCH(QString, where);
        QFETCH(QString, dropDown);
        // The settings page is made when first shown.
        setState(QStringLiteral("Settings"));
        QObject *tabBar = named(QStringLiteral("settingsTabBar"));
        QObject *question = named(QStringLiteral("dlgQuality"));
        QVERIFY(tabBar && question);
        if (where == QLatin1String("question")) {
            setState(QStringLiteral("Join"));
            QMetaObject::invokeMethod(question, "open");
            QVERIFY(m_driver->opened(QStringLiteral("dlgQuality")));
            QVERIFY(m_driver->click(QStringLiteral("chkQualityRememberCheckBox")));
            QTRY_VERIFY_WITH_TIMEOUT(named(QStringLiteral("chkQualityRemember"))->property("checked").toBool(),
                                     testsupport::kEventTimeoutMs);
            picture(QStringLiteral("question-remembered"));
            QVERIFY(m_driver->click(QStringLiteral("chkQualityRememberCheckBox")));
        } else {
            setState(QStringLiteral("Settings"));
            tabBar->setProperty("currentIndex", where == QLatin1String("proxy") ? 1 : 0);
            if (where == QLatin1String("proxy"))
                QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("rbSettingsManualProxy")), "clicked"));
        }
        const QString failed = openList(dropDown);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        picture(QStringLiteral("list-") + tag());
        closeList(dropDown);
        QMetaObject::invokeMethod(question, "close");
        tabBar->setProperty("currentIndex", 0);
    }

    // The screens above in every offered language, each text read for being shown whole
    // rather than pictured: the start screen in each state, the join form with its errors
    // and with a signed-in teacher's card (its rows within its sides), the settings tabs
    // with their lists open, and each dialog (the streaming-quality question with its list
    // open). Run alone, by client.shell.screens.languages[.smallscreen].
    void languages_data()
    {
        if (qEnvironmentVariableIsEmpty("VELMORA_SCREENS_LANGUAGES"))
            QSKIP("the walk in every language is client.shell.screens.languages");
        QTest::addColumn<QString>("language");
        const auto &codes = corvane::TranslationsManager::g_languages;
        for (const QString &name : walk("languages").toStringList())
            QTest::newRow(qPrintable(codes.key(name, name))) << name;
    }

    void languages()
    {
        QFETCH(QString, language);
        QQmlComponent component(m_engine.get());
        component.setData("import QtQml 2.15\nimport Corvane 1.0\n"
                          "QtObject {\n"
                          "    function setLanguage(l) { TranslatorManager.language = l; return TranslatorManager.language }\n"
                          "    function leaveQuestion(d) {\n"
                          "        d.showDialog(Strings.warningDialogLeaveMeetingTitle, Strings.warningDialogLeaveMeetingMessage,\n"
                          "                     false, [Strings.warningDialogLeaveMeetingPositiveBtnText,\n"
                          "                             Strings.warningDialogLeaveMeetingCancelBtnText], [], true)\n"
                          "    }\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/qml/LanguageWalker.qml")));
        const std::unique_ptr<QObject> walker(component.create());
        QVERIFY2(walker, qPrintable(component.errorString()));
        const auto setLanguage = [&](const QString &name) {
            QVariant applied;
            QMetaObject::invokeMethod(walker.get(), "setLanguage", Q_RETURN_ARG(QVariant, applied), Q_ARG(QVariant, name));
            return applied.toString() == name;
        };
        setState(QStringLiteral("Settings"));
        QObject *tabBar = named(QStringLiteral("settingsTabBar"));
        QVERIFY(tabBar);
        const auto back = qScopeGuard([&] {
            for (QObject *dialog : openableDialogs())
                QMetaObject::invokeMethod(dialog, "close");
            tabBar->setProperty("currentIndex", 0);
            setState(QStringLiteral("Join"));
            setLanguage(QStringLiteral("English"));
        });
        QVERIFY(setLanguage(language));

        // Pictures of the languages named there (codes, separated by commas), to look at.
        const bool pictured = qEnvironmentVariable("VELMORA_SCREENS_LANGUAGE_PICTURES")
                                  .split(QLatin1Char(','))
                                  .contains(QString::fromLatin1(QTest::currentDataTag()));
        QStringList faults;
        const auto check = [&](const QString &where) {
            if (!testsupport::waitForPreparedFrame(m_window)) {
                faults << where + QStringLiteral(": no frame");
                return;
            }
            if (pictured)
                m_window->grabWindow().save(m_pictures.filePath(
                    QStringLiteral("language-%1-%2.png").arg(tag(), QString(where).replace(QLatin1Char(' '), QLatin1Char('-')))));
            for (const QString &fault : testsupport::fitFaults(m_window) + unreachable() + pastJoinFormSides())
                faults << where + QStringLiteral(": ") + fault;
        };
        const auto checkList = [&](const QString &where, const QString &dropDown) {
            const QString failed = openList(dropDown);
            if (!failed.isEmpty()) {
                faults << where + QStringLiteral(": ") + failed;
                return;
            }
            check(where + QStringLiteral(" list"));
            closeList(dropDown);
        };

        for (const char *state : {"Join", "Joining", "Update", "Meeting", "Attendees", "Presenter", "RemoteControl",
                                  "SharedItems", "Disconnecting"}) {
            setState(QString::fromLatin1(state));
            check(QStringLiteral("state ") + QLatin1String(state));
        }

        setState(QStringLiteral("Join"));
        const QStringList fields{QStringLiteral("txtFieldMeetingId"), QStringLiteral("txtFieldName")};
        for (const QString &field : fields) {
            QVariant valid;
            named(field)->setProperty("text", QString());
            QMetaObject::invokeMethod(named(field), "validate", Q_RETURN_ARG(QVariant, valid), Q_ARG(QVariant, QVariant()));
        }
        check(QStringLiteral("join form with errors"));
        for (const QString &field : fields)
            QMetaObject::invokeMethod(named(field), "resetError");
        corvane::Client::instance()->setOAuthData(QStringLiteral("ada@example.com"), QStringLiteral("Ada Teacher"),
                                                  QString(), QStringLiteral("user-1"));
        check(QStringLiteral("join form signed in"));
        corvane::Client::instance()->removeOAuthUser();

        setState(QStringLiteral("Settings"));
        const QStringList tabs{QStringLiteral("streaming"), QStringLiteral("proxy"), QStringLiteral("language")};
        const QStringList lists{QStringLiteral("ddSettingsStreamingQuality"), QStringLiteral("ddSettingsProxyType"),
                                QStringLiteral("ddSettingsLanguage")};
        for (int tab = 0; tab < tabs.size(); ++tab) {
            tabBar->setProperty("currentIndex", tab);
            if (tab == 1)
                QMetaObject::invokeMethod(named(QStringLiteral("rbSettingsManualProxy")), "clicked");
            check(QStringLiteral("settings ") + tabs[tab]);
            checkList(QStringLiteral("settings ") + tabs[tab], lists[tab]);
        }
        tabBar->setProperty("currentIndex", 0);

        setState(QStringLiteral("Join"));
        for (QObject *dialog : openableDialogs()) {
            const QString name = dialog->objectName().isEmpty()
                ? QString::fromLatin1(dialog->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                : dialog->objectName();
            if (dialog->metaObject()->indexOfMethod("showDialog(QVariant,QVariant,QVariant,QVariant,QVariant,QVariant)") >= 0)
                QMetaObject::invokeMethod(walker.get(), "leaveQuestion", Q_ARG(QVariant, QVariant::fromValue(dialog)));
            else if (name == QLatin1String("popMain"))
                showToast(dialog);
            else if (name == QLatin1String("dlgReceiverIdentity"))
                askReceiverIdentity();
            else
                QMetaObject::invokeMethod(dialog, "open");
            if (!QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, testsupport::kEventTimeoutMs)) {
                faults << name + QStringLiteral(": did not open");
                continue;
            }
            check(QStringLiteral("dialog ") + name);
            if (name == QLatin1String("dlgQuality"))
                checkList(QStringLiteral("dialog ") + name, QStringLiteral("ddQuality"));
            QMetaObject::invokeMethod(dialog, "close");
            connection()->receiverIdentity()->clear();
            QVERIFY(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }, testsupport::kEventTimeoutMs));
        }
        for (const QString &fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 cut short, listed above").arg(faults.size())));
    }

    // Whatever window the window manager closes while the user presents, the way to the
    // sharing toolbar stays (the menu button window refuses to close; the toolbar and
    // the others close and can be opened again) and the toolbar stops the share. The
    // main window asks first, as on leaving the meeting.
    void sharingWindowClosed_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("menu button") << "menuButtonToolbarWindow" << true;
        QTest::newRow("toolbar") << "toolbarWindow" << false;
        QTest::newRow("pen colours") << "penPanelToolbarWindow" << false;
        QTest::newRow("annotation overlay") << "whiteboardWindow" << false;
        QTest::newRow("statistics") << "statsWindow" << false;
        QTest::newRow("main window") << "mainWindow" << true;
    }

    void sharingWindowClosed()
    {
        QFETCH(QString, closed);
        QFETCH(bool, staysOpen);
        QVERIFY(join(QStringLiteral("plain")));
        QVERIFY(startPresenting());
        QQuickWindow *menu = window(QStringLiteral("menuButtonToolbarWindow"));
        QQuickWindow *toolbar = window(QStringLiteral("toolbarWindow"));
        const testsupport::WindowDriver onMenu(menu);
        const testsupport::WindowDriver onToolbar(toolbar);
        testsupport::Compositor compositor;
        if (closed != QLatin1String("menuButtonToolbarWindow") && closed != QLatin1String("mainWindow")) {
            QVERIFY(onMenu.click(QStringLiteral("menuButtonToolbar")));
            QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), testsupport::kEventTimeoutMs);
        }
        if (closed == QLatin1String("penPanelToolbarWindow") || closed == QLatin1String("whiteboardWindow")) {
            QVERIFY(compositor.start());
            QVERIFY(onToolbar.click(QStringLiteral("ShareScreenToolbarPen")));
            QTRY_VERIFY_WITH_TIMEOUT(window(QStringLiteral("whiteboardWindow"))->isVisible(), testsupport::kEventTimeoutMs);
            if (closed == QLatin1String("penPanelToolbarWindow"))
                QVERIFY(onToolbar.click(QStringLiteral("ShareScreenToolbarPen")));
        }
        if (closed == QLatin1String("statsWindow")) {
            QTest::keyClick(toolbar, Qt::Key_S, Qt::ControlModifier);
            QTest::keyClick(toolbar, Qt::Key_T, Qt::ControlModifier);
        }
        QQuickWindow *target = closed == QLatin1String("mainWindow") ? m_window : nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((target = target ? target : window(closed)) && target->isVisible(),
                                 testsupport::kEventTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(target, testsupport::kEventTimeoutMs));

        // Closed as a window manager closes it (WM_DELETE_WINDOW), once the program has
        // handled that.
        CloseEvents closes(target);
        testsupport::TestDisplay display;
        display.requestClose(target->winId());
        QTRY_COMPARE_WITH_TIMEOUT(closes.count, 1, testsupport::kEventTimeoutMs);
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        QCOMPARE(target->isVisible(), staysOpen);
        if (target == m_window) {
            QVERIFY(m_driver->opened(QStringLiteral("dlgMainModal")));
            QVERIFY(m_window->visibility() != QWindow::Minimized);
            picture(QStringLiteral("presenting-closed-") + tag());
            QVERIFY(m_driver->click(QStringLiteral("btnMainModalNegative")));
            QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("dlgMainModal"))->property("visible").toBool(),
                                     testsupport::kEventTimeoutMs);
        }

        // The toolbar is reachable, and stops the share.
        QVERIFY(menu->isVisible());
        if (!toolbar->isVisible())
            QVERIFY(onMenu.click(QStringLiteral("menuButtonToolbar")));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), testsupport::kEventTimeoutMs);
        QVERIFY(onToolbar.click(QStringLiteral("ShareScreenToolbarStop")));
        QTRY_VERIFY_WITH_TIMEOUT(!connection()->session()->isAD() || meetingEnded(), testsupport::kEventTimeoutMs);
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), testsupport::kEventTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!menu->isVisible() && !toolbar->isVisible(), testsupport::kEventTimeoutMs);
    }

    // Closing the window in a meeting asks first, whatever screen the meeting came to:
    // reached from the settings page, which a join leaves for the joining screen and then
    // the meeting; or with an update announced over it, which "Not now" puts off for the
    // meeting again. "Cancel" keeps the meeting.
    void closedInAMeeting_data()
    {
        QTest::addColumn<bool>("fromSettings");
        QTest::addColumn<bool>("update");
        QTest::newRow("joined from the settings") << true << false;
        QTest::newRow("update announced") << false << true;
    }

    void closedInAMeeting()
    {
        QFETCH(bool, fromSettings);
        QFETCH(bool, update);
        QObject *version = corvane::Client::instance()->version();
        const auto noUpdate = qScopeGuard([&] { version->setProperty("updateAvailable", false); });
        QVERIFY2(join(QStringLiteral("plain"), fromSettings), "not in the meeting");
        if (fromSettings) {
            QStringList taken = walk("statesTaken").toStringList();
            taken = taken.mid(taken.lastIndexOf(QStringLiteral("Settings")));
            QVERIFY2(taken.indexOf(QStringLiteral("Joining")) > 0 && taken.constLast() == QLatin1String("Meeting"),
                     qPrintable(taken.join(QStringLiteral(", "))));
        }
        const QString shown = update ? QStringLiteral("Update") : QStringLiteral("Meeting");
        if (update) {
            // As in a run whose start screen has not been hidden yet: the update check
            // answered while the first join went on.
            walk("setUpdatePanelActive", true);
            version->setProperty("updateAvailable", true);
            QTRY_COMPARE_WITH_TIMEOUT(appState(), shown, testsupport::kEventTimeoutMs);
        }

        CloseEvents closes(m_window);
        testsupport::TestDisplay display;
        display.requestClose(m_window->winId());
        QTRY_COMPARE_WITH_TIMEOUT(closes.count, 1, testsupport::kEventTimeoutMs);
        QVERIFY2(m_driver->opened(QStringLiteral("dlgMainModal")), "no question");
        QCOMPARE(named(QStringLiteral("dlgMainModal"))->property("title").toString(),
                 QStringLiteral("Exit Screens Test"));
        picture(QStringLiteral("closed-in-meeting-") + tag());
        QVERIFY(m_driver->click(QStringLiteral("btnMainModalNegative")));
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("dlgMainModal"))->property("visible").toBool(),
                                 testsupport::kEventTimeoutMs);
        QVERIFY2(!meetingEnded(), kMeetingEnded);
        QCOMPARE(appState(), shown);
        QVERIFY(m_window->isVisible());

        if (update) {
            QVERIFY(m_driver->click(QStringLiteral("btnUpdateRemind")));
            QTRY_COMPARE_WITH_TIMEOUT(appState(), QStringLiteral("Meeting"), testsupport::kEventTimeoutMs);
            QVERIFY2(!meetingEnded(), kMeetingEnded);
        }
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
