/*
 * Takes real screenshots of the desktop, a window and a Qt Quick item, then reads the saved PNG
 * files back and checks their sizes and a few pixels. A solid red window at a known place is the
 * landmark: initTestCase shows it once and the later tests rely on it staying there. Captures go
 * through runCapture, which turns the worker's signals into a path or an empty text. The remaining
 * tests cover name clashes within one second and the errors reported when nothing can be grabbed
 * or saved.
 */
#include "client/config/Globals.h"
#include "client/screen/ScreenshotWorker.h"
#include "tests/support/TestMain.h"
#include "tests/support/Waits.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using corvane::Globals;
using corvane::ScreenshotWorker;
namespace ScreenshotErrors = corvane::ScreenshotErrors;

// Runs under Xvfb (1920x1080) without a window manager, so windows sit where they are
// put. The media folder is below a private XDG_DATA_HOME.

namespace {

// Covers x 100 to 299 and y 50 to 149. The tests use literal points that depend on this: (110, 60)
// lies inside and (10, 10) outside.
const QRect kWindowGeometry(100, 50, 200, 100);

class SolidWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::red); }
};

// Demands pure red, so a blended or scaled edge pixel does not count; alpha is ignored.
bool isRed(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

QString mediaPath()
{
    return Globals::instance()->mediaFolder().absolutePath();
}

} // namespace

class TestScreenshot : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    SolidWindow m_window;

    // Runs one capture and answers the saved path, or an empty text after an error.
    QString capture(const std::function<void(ScreenshotWorker &)> &start, QString *error = nullptr)
    {
        // A new worker for each capture, at its default origin. Tests that need another origin
        // build their own and call runCapture directly.
        ScreenshotWorker worker;
        return runCapture(worker, start, error);
    }

    QString runCapture(ScreenshotWorker &worker, const std::function<void(ScreenshotWorker &)> &start, QString *error)
    {
        // Both spies must exist before start runs, because the worker may emit while start is
        // still on the stack and such a signal would be missed.
        QSignalSpy finished(&worker, &ScreenshotWorker::finished);
        QSignalSpy failed(&worker, &ScreenshotWorker::error);
        start(worker);
        // Waits only when start has produced neither signal. The wait listens for finished alone,
        // so failed is looked at again afterwards: an error that came without finished is still
        // passed on instead of being taken for a timeout.
        if (finished.isEmpty() && failed.isEmpty() && !finished.wait(testsupport::kEventTimeoutMs) && failed.isEmpty())
            return QString();
        if (error && !failed.isEmpty())
            *error = failed.at(0).at(0).toString();
        // An error wins over finished: if both were emitted, the capture still counts as failed.
        if (finished.isEmpty() || !failed.isEmpty())
            return QString();
        // The first argument of finished is the success flag and the second is the path, which is
        // used only when the flag is true.
        if (!finished.at(0).at(0).toBool())
            return QString();
        return finished.at(0).at(1).toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        // Set ahead of the Globals call below, so that the media folder is found under the
        // temporary directory and not in the user's own data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        QVERIFY(Globals::instance()->mediaFolder().exists());

        m_window.setGeometry(kWindowGeometry);
        // Without a frame the window's contents begin exactly at the geometry's corner, which the
        // pixel checks rely on.
        m_window.setFlags(Qt::FramelessWindowHint);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        // Shown once the X server has the window's pixels.
        QScreen *screen = QGuiApplication::primaryScreen();
        // Exposure only says that the window may paint. This polls one screen pixel, 10 to the
        // right of and 10 below the window's corner, until the red has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(isRed(screen->grabWindow(0, 110, 60, 1, 1).toImage().pixel(0, 0)),
                                 testsupport::kEventTimeoutMs);
    }

    void desktopFromOrigin()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const QString path = capture([](ScreenshotWorker &worker) { worker.process(); });
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(!path.isEmpty());

        // Captures the folder and the time. A numbered name such as "-1.png" would not match, so
        // this also checks that a free name gets no suffix.
        const QRegularExpression name(QStringLiteral("^(.*)/VelmoraTestClient-screenshot-(\\d{4}-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d)\\.png$"));
        const QRegularExpressionMatch match = name.match(path);
        QVERIFY2(match.hasMatch(), qPrintable(path));
        QCOMPARE(match.captured(1), mediaPath());
        const QDateTime stamp = QDateTime::fromString(match.captured(2), QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
        // The name holds whole seconds, so the lower bound drops the milliseconds: with before at
        // 12:00:05.700, a stamp of 12:00:05 is earlier than before but must still pass.
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= after);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The eight bytes that open every PNG file, so the content is checked and not just the
        // extension.
        QCOMPARE(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
        const QImage image(path, "PNG");
        QCOMPARE(image.size(), QSize(1920, 1080));
        QVERIFY(isRed(image.pixel(110, 60)));
        QVERIFY(!isRed(image.pixel(10, 10)));
    }

    void desktopFromOtherOrigin()
    {
        // With the origin moved to the window's corner, image point (0, 0) is the window's first
        // pixel. The image keeps the full 1920x1080 size, although it then reaches past the
        // screen's right and lower edges.
        ScreenshotWorker worker(kWindowGeometry.x(), kWindowGeometry.y());
        const QString path = runCapture(worker, [](ScreenshotWorker &w) { w.process(); }, nullptr);
        const QImage image(path, "PNG");
        QCOMPARE(image.size(), QSize(1920, 1080));
        QVERIFY(isRed(image.pixel(0, 0)));
        QVERIFY(isRed(image.pixel(kWindowGeometry.width() - 1, kWindowGeometry.height() - 1)));
        // The window is 200x100, so (199, 99) is its last red pixel and (200, 100) the first point
        // beyond its corner.
        QVERIFY(!isRed(image.pixel(kWindowGeometry.width(), kWindowGeometry.height())));
    }

    void window()
    {
        const QString path = capture([this](ScreenshotWorker &worker) { worker.captureWindow(&m_window); });
        const QImage image(path, "PNG");
        QCOMPARE(image.size(), kWindowGeometry.size());
        QVERIFY(isRed(image.pixel(0, 0)));
        QVERIFY(isRed(image.pixel(199, 99)));
    }

    void item()
    {
        QQuickView view;
        view.setFlags(Qt::FramelessWindowHint);
        // White around the red rectangle makes a wrong crop visible: an offset of one pixel would
        // turn one of the corner checks white.
        view.setColor(Qt::white);
        view.setGeometry(400, 300, 160, 120);
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.15\nRectangle { x: 20; y: 10; width: 60; height: 40; color: \"red\" }",
                          QUrl());
        auto *rectangle = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(rectangle, qPrintable(component.errorString()));
        // The two parents do different jobs: the QObject parent makes the view delete the
        // rectangle, while the parent item puts it into the view's scene, without which it would
        // have no window to be drawn in.
        rectangle->setParent(&view);
        rectangle->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString path = capture([rectangle](ScreenshotWorker &worker) { worker.captureItem(rectangle); });
        QVERIFY(path.contains(QStringLiteral("/VelmoraTestClient-screenshot-")));
        const QImage image(path, "PNG");
        // Only the item's own 60x40 area is expected, not the 160x120 view around it.
        QCOMPARE(image.size(), QSize(60, 40));
        QVERIFY(isRed(image.pixel(0, 0)));
        QVERIFY(isRed(image.pixel(59, 39)));
    }

    void sameSecondKeepsBoth()
    {
        QDir media(mediaPath());
        // Files from earlier tests could hold numbered names and shift the suffixes expected
        // below.
        for (const QString &name : media.entryList(QDir::Files))
            QVERIFY(media.remove(name));
        // Earlier shots already hold the names of this second and the next ones.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList taken;
        // The second in which the capture happens is not known beforehand, so ten seconds' worth
        // of names are taken. Captures within that span are bound to meet an existing file.
        for (int second = 0; second < 10; ++second) {
            const QString name = QStringLiteral("/VelmoraTestClient-screenshot-")
                + now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral(".png");
            QFile file(mediaPath() + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier shot");
            taken.append(file.fileName());
        }
        const QString first = capture([](ScreenshotWorker &worker) { worker.process(); });
        const QString second = capture([](ScreenshotWorker &worker) { worker.process(); });
        QVERIFY2(first.endsWith(QStringLiteral("-1.png")), qPrintable(first));
        // Chopping 6 characters removes "-1.png"; adding ".png" gives back the unnumbered name,
        // which must be one of those already taken.
        QVERIFY(taken.contains(first.chopped(6) + QStringLiteral(".png")));
        QVERIFY(second != first);
        // Within the same second the next free suffix is -2. If the clock has moved on, that
        // second's plain name is taken too and its suffix starts at -1 again.
        QVERIFY2(second.endsWith(QStringLiteral("-1.png")) || second.endsWith(QStringLiteral("-2.png")),
                 qPrintable(second));
        QVERIFY(!QImage(first, "PNG").isNull());
        QVERIFY(!QImage(second, "PNG").isNull());
        // The occupied files must keep their contents, so a capture may not overwrite them.
        for (const QString &path : qAsConst(taken)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("earlier shot"));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("missingMediaFolder");
        QTest::addColumn<QString>("error");
        QTest::newRow("no window") << QStringLiteral("null window") << false << ScreenshotErrors::kCannotGrabDesktop;
        QTest::newRow("no item") << QStringLiteral("null item") << false << ScreenshotErrors::kCannotGrabDesktop;
        QTest::newRow("item without window")
            << QStringLiteral("lone item") << false << ScreenshotErrors::kCannotGrabDesktop;
        QTest::newRow("desktop, media folder missing")
            << QStringLiteral("desktop") << true << ScreenshotErrors::kCannotSaveFile;
        QTest::newRow("window, media folder missing")
            << QStringLiteral("window") << true << ScreenshotErrors::kCannotSaveFile;
    }

    void failures()
    {
        QFETCH(QString, what);
        QFETCH(bool, missingMediaFolder);
        QFETCH(QString, error);
        const QString media = mediaPath();
        if (missingMediaFolder)
            Globals::instance()->setMediaFolder(m_data.filePath(QStringLiteral("no/such/folder")));
        // Belongs to no window, so there is nothing from which its picture could be grabbed.
        QQuickItem lone;
        QString reported;
        const QString path = capture(
            [&](ScreenshotWorker &worker) {
                if (what == QLatin1String("null window"))
                    worker.captureWindow(nullptr);
                else if (what == QLatin1String("null item"))
                    worker.captureItem(nullptr);
                else if (what == QLatin1String("lone item"))
                    worker.captureItem(&lone);
                else if (what == QLatin1String("desktop"))
                    worker.process();
                else
                    worker.captureWindow(&m_window);
            },
            &reported);
        // Restored before the checks, because a failing QVERIFY or QCOMPARE returns at once and
        // would leave the missing folder set.
        Globals::instance()->setMediaFolder(media);
        QVERIFY(path.isEmpty());
        QCOMPARE(reported, error);
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // File names start with this name without its blanks: "Velmora Test Client" gives
    // VelmoraTestClient-screenshot-.
    QGuiApplication::setApplicationName(QStringLiteral("Velmora Test Client"));
    QGuiApplication::setOrganizationName(QStringLiteral("Velmora Tests"));
    // The scene graph draws without OpenGL on the test's X server.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    TestScreenshot test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenshot.moc"
