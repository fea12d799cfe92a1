/*
 * Checks that video frames reach the screen with the right colour, shape and place. The drawing
 * cases share one window, created in initTestCase() and emptied in init(); they hand a frame to an
 * item and poll screen pixels until these match the expected colour. Polling is needed because
 * painting happens some time after setFrame() returns. The fitting arithmetic and the render
 * node's properties are checked on nodes made directly, outside the window. The shared item
 * carries its state from case to case, so a case that changes a setting has to put it back.
 */
#include "avcore/KUQTOpenGlRenderer.h"
#include "avcore/KUQTSurfaceItem.h"
#include "avcore/QTVideoSource.h"
#include "avcore/VideoDataFrame.h"
#include "tests/avcore/ColorFormatMetaType.h"
#include "tests/support/OpenGlDriver.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickItem>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

using avcore::ColorFormat;
using avcore::KUQTSurfaceItem;
using avcore::VideoDataFrame;

namespace {

// Stands for "nothing drawn here". Each channel is more than 3 away from 0, so a black window does
// not pass near() as background.
const QColor kBackground(10, 20, 30);

// The fitting arithmetic of the base node, without OpenGL.
class FitProbe : public avcore::KUQTRenderer
{
public:
    void render(const RenderState *) override {}
};

// Clamps before scaling because YUV conversion can leave the range: the YUV420P row 90, 180, 60
// gives red 0.353 - 0.371 = -0.018, which has to show as 0.
int channel(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

// The colour a solid frame shows: c0, c1, c2 are Y, U, V for the YUV formats, R, G, B
// for the packed RGB ones (5, 6, 5 bits for RGB565).
QColor expectedColor(ColorFormat format, int c0, int c1, int c2)
{
    // U and V are stored with an offset of one half, so they are centred on zero before the matrix
    // is applied.
    const double y = c0 / 255.0, u = c1 / 255.0 - 0.5, v = c2 / 255.0 - 0.5;
    switch (format) {
    case avcore::YUV420P:
    case avcore::I420:
    case avcore::YV12:
        return QColor(channel(y + 1.402 * v), channel(y - 0.344 * u - 0.714 * v), channel(y + 1.772 * u));
    // The two-plane formats use other coefficients than the three-plane ones. For 150, 100, 170
    // the first matrix gives 210, 129, 101 and this one 198, 136, 94, far enough apart for near()
    // to notice a mix-up.
    case avcore::NV12:
    case avcore::NV21:
    case avcore::YUV420SP:
        return QColor(channel(y + 1.13983 * v), channel(y - 0.39465 * u - 0.58060 * v), channel(y + 2.03211 * u));
    case avcore::RGB565:
        // Scales each channel from its own bit depth: 20, 40, 10 become 165, 162, 82.
        return QColor(channel(c0 / 31.0), channel(c1 / 63.0), channel(c2 / 31.0));
    default:
        return QColor(c0, c1, c2);
    }
}

// A solid frame of width x height that owns a copy of its data.
std::shared_ptr<VideoDataFrame> solidFrame(ColorFormat format, int c0, int c1, int c2, int width = 16, int height = 8)
{
    const size_t pixels = size_t(width) * height;
    // One chroma sample covers 2 x 2 pixels: a 16 x 8 frame has 128 Y values and 32 each of U and
    // V. The halves are integer divisions, so width and height should be even.
    const size_t quarter = size_t(width / 2) * (height / 2);
    std::vector<uint8_t> bytes;
    auto repeat = [&](std::initializer_list<int> pixel, size_t count) {
        for (size_t i = 0; i < count; ++i)
            for (int byte : pixel)
                bytes.push_back(uint8_t(byte));
    };
    switch (format) {
    case avcore::YV12: {
        // V in the second plane, U in the third, handed over by position.
        std::vector<uint8_t> y(pixels, uint8_t(c0)), v(quarter, uint8_t(c2)), u(quarter, uint8_t(c1));
        // The planes are local vectors that die on return, so the frame has to copy them; the last
        // argument asks for that.
        return std::make_shared<VideoDataFrame>(y.data(), v.data(), u.data(), width, width / 2, width / 2, width,
                                                height, format, 0, true);
    }
    case avcore::YUV420P:
    case avcore::I420:
        repeat({c0}, pixels);
        repeat({c1}, quarter);
        repeat({c2}, quarter);
        break;
    case avcore::NV12:
    case avcore::YUV420SP:
        repeat({c0}, pixels);
        repeat({c1, c2}, quarter);
        break;
    case avcore::NV21:
        repeat({c0}, pixels);
        repeat({c2, c1}, quarter);
        break;
    case avcore::RGB24:
        repeat({c0, c1, c2}, pixels);
        break;
    case avcore::BGR24:
        repeat({c2, c1, c0}, pixels);
        break;
    case avcore::RGBA8888:
        repeat({c0, c1, c2, 255}, pixels);
        break;
    case avcore::BGRA8888:
        repeat({c2, c1, c0, 255}, pixels);
        break;
    case avcore::ARGB8888:
        repeat({255, c0, c1, c2}, pixels);
        break;
    case avcore::ABGR8888:
        repeat({255, c2, c1, c0}, pixels);
        break;
    case avcore::RGB565: {
        // Packs red into the top five bits and stores the low byte first: 20, 40, 10 give 0xA50A,
        // written as 0x0A, 0xA5.
        const uint16_t value = uint16_t(c0 << 11 | c1 << 5 | c2);
        repeat({value & 0xff, value >> 8}, pixels);
        break;
    }
    default:
        break;
    }
    return std::make_shared<VideoDataFrame>(bytes.data(), width, width, height, format, 0, true);
}

// Allows 3 steps per channel for rounding in the shader and on the screen; alpha is not compared.
bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
           && std::abs(actual.blue() - expected.blue()) <= 3;
}

// A 400 x 300 window filled by one video item.
class Scene
{
public:
    // The item gets its size by hand, so it would not follow a later resize of the window. It is
    // created under the window's content item, and Scene does not delete it itself.
    Scene()
    {
        window.setColor(kBackground);
        window.resize(400, 300);
        item = new KUQTSurfaceItem(window.contentItem());
        item->setSize(QSizeF(400, 300));
        window.show();
    }
    // Has to succeed before pixel() is of use: until the window is exposed there is no picture to
    // grab. Returns false when the wait times out.
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    // What the window shows on the screen (grabWindow() would render a frame of its own).
    QColor pixel(int x, int y)
    {
        // The coordinates count from the window's top left corner, and just that one pixel is
        // fetched.
        return window.screen()->grabWindow(window.winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
    }

    QQuickWindow window;
    KUQTSurfaceItem *item = nullptr;
};

// Gives the text for failure messages, such as "10,20,30".
QByteArray describe(const QColor &color)
{
    return QByteArray::number(color.red()) + "," + QByteArray::number(color.green()) + ","
           + QByteArray::number(color.blue());
}

// Waits until the pixel shows `expected`, repainting as the item asks.
#define COMPARE_PIXEL(scene, x, y, expected)                                                                         \
    do {                                                                                                             \
        QColor shown_;                                                                                               \
        QTRY_VERIFY2(near(shown_ = (scene).pixel(x, y), expected),                                                  \
                     "shown " + describe(shown_) + ", expected " + describe(expected));                              \
    } while (false)

} // namespace

// Qt Test runs the private slots in the order they are declared, init() before each of them and
// before each data row. A slot ending in _data supplies the rows for the slot it is named after.
class TestVideoRenderer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The types have to be registered before webCamDocument() loads its QML document.
        avcore::registerQmlTypes();
        m_scene = std::make_unique<Scene>();
        QVERIFY(m_scene->exposed());
    }

    // Each drawing case starts from an empty item in the one window (a new window
    // costs a new context and its shader builds).
    void init()
    {
        m_scene->item->flush();
        // Waiting for the background keeps an old picture from passing as the new one: NV12 and
        // NV21 follow each other in colours() and expect the same colour, so the second would
        // match at once on what the first left.
        COMPARE_PIXEL(*m_scene, 200, 150, kBackground);
    }

    void cleanupTestCase()
    {
        // Reset here, not in the destructor, so that the window is gone before the call below.
        m_scene.reset();
        testsupport::keepOpenGlDriversLoaded();
    }

    void fitFrame_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QRectF>("fitted");
        // The scale is the smaller of 400/1280 and 300/720, so 1280 x 720 becomes 400 x 225 and
        // the remaining 75 is split into two bars of 37.5.
        QTest::newRow("wide frame, bars above and below") << QSize(1280, 720) << 0 << QRectF(0, 37.5, 400, 225);
        // For a quarter turn the frame is fitted into 300 x 400, giving 300 x 225, and the
        // rectangle is in coordinates before turning. Turning by 90 takes (x, y) to (-y, x), so y
        // from -312.5 to -87.5 lands on x from 87.5 to 312.5.
        QTest::newRow("90: turned into x 87.5 to 312.5") << QSize(640, 480) << 90 << QRectF(0, -312.5, 300, 225);
        QTest::newRow("180: turned onto the whole item") << QSize(640, 480) << 180 << QRectF(-400, -300, 400, 300);
        // Turning by 270 takes (x, y) to (y, -x): x from -300 to 0 lands on y from 0 to 300, and
        // the picture covers the same area as with 90.
        QTest::newRow("270") << QSize(640, 480) << 270 << QRectF(-300, 87.5, 300, 225);
        QTest::newRow("other rotations are not turned") << QSize(1280, 720) << 45 << QRectF(0, 37.5, 400, 225);
        QTest::newRow("tall frame, bars left and right") << QSize(300, 600) << 0 << QRectF(125, 0, 150, 300);
        // A frame without width or height has no scale, and the result is a null rectangle.
        QTest::newRow("width 0") << QSize(0, 720) << 0 << QRectF();
        QTest::newRow("height 0") << QSize(1280, 0) << 90 << QRectF();
    }
    void fitFrame()
    {
        QFETCH(QSize, frame);
        QFETCH(int, rotation);
        QFETCH(QRectF, fitted);
        QQuickItem item;
        // The fractions show that sync() cuts the size down to whole units: 400.7 becomes 400,
        // where rounding would give 401.
        item.setSize(QSizeF(400.7, 300.2));
        FitProbe node;
        node.sync(&item);
        QCOMPARE(node.rect(), QRectF(0, 0, 400, 300));
        // fitFrame() works from both the item's size taken in sync() and these frame dimensions,
        // so both calls come first.
        node.updateDimens(frame.width(), frame.height(), rotation);
        QCOMPARE(node.fitFrame(), fitted);
        if (fitted.isNull())
            QVERIFY(node.fitFrame().isEmpty());
    }

    void nodeProperties()
    {
        // The node creates OpenGL textures, so it needs a current context; an offscreen surface
        // provides one without showing a window.
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        QVERIFY(context.create());
        QVERIFY(context.makeCurrent(&surface));
        {
            // The inner block destroys the node while the context is still current, so that its
            // OpenGL objects can be released.
            avcore::KUQTOpenGlRenderer node;
            QCOMPARE(int(node.changedStates()), 0x11);
            node.setScissor(true);
            // Turning the scissor on adds the bit 0x04 to 0x11 and leaves the other bits as they
            // were.
            QCOMPARE(int(node.changedStates()), 0x15);
            QCOMPARE(int(node.flags()), 0x03);
            // Valid indices run from 0 to 3; those just outside give -1 and not a texture name.
            QCOMPARE(node.getTextureId(-1), -1);
            QCOMPARE(node.getTextureId(4), -1);
            QSet<int> names;
            for (int i = 0; i < 4; ++i)
                names.insert(node.getTextureId(i));
            // A set drops duplicates, so four entries mean four different textures. Zero is ruled
            // out because OpenGL does not hand it out as a texture name.
            QCOMPARE(names.size(), 4);
            QVERIFY(!names.contains(0));
            QVERIFY(!node.shouldCrop());
            avcore::PictureRegion region(0, 0, 0, 1);
            node.updatePictureRegion(region);
            QVERIFY(node.shouldCrop());
        }
        context.doneCurrent();
    }

    // The second and third values differ in each row, so swapped U and V, or swapped colour
    // channels, change the result. The RGB565 row stays within 31, 63 and 31.
    void colours_data()
    {
        QTest::addColumn<ColorFormat>("format");
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::newRow("I420") << avcore::I420 << 150 << 100 << 170;
        QTest::newRow("YUV420P") << avcore::YUV420P << 90 << 180 << 60;
        QTest::newRow("YV12, V in the second plane") << avcore::YV12 << 150 << 100 << 170;
        QTest::newRow("NV12") << avcore::NV12 << 150 << 100 << 170;
        QTest::newRow("NV21") << avcore::NV21 << 150 << 100 << 170;
        QTest::newRow("YUV420SP") << avcore::YUV420SP << 120 << 160 << 90;
        QTest::newRow("RGB24") << avcore::RGB24 << 200 << 40 << 90;
        QTest::newRow("BGR24") << avcore::BGR24 << 200 << 40 << 90;
        QTest::newRow("RGBA8888") << avcore::RGBA8888 << 30 << 210 << 120;
        QTest::newRow("BGRA8888") << avcore::BGRA8888 << 30 << 210 << 120;
        QTest::newRow("ARGB8888") << avcore::ARGB8888 << 250 << 130 << 5;
        QTest::newRow("ABGR8888") << avcore::ABGR8888 << 250 << 130 << 5;
        QTest::newRow("RGB565") << avcore::RGB565 << 20 << 40 << 10;
    }
    void colours()
    {
        QFETCH(ColorFormat, format);
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, c2);
        Scene &scene = *m_scene;
        scene.item->setFrame(solidFrame(format, c0, c1, c2));
        // The 16 x 8 frame is scaled by 25 to 400 x 200, so it covers y from 50 to 250 and the
        // sampled centre lies inside.
        COMPARE_PIXEL(scene, 200, 150, expectedColor(format, c0, c1, c2));
    }

    // A 4:3 frame turned by 90 degrees stands in the middle of the 400 x 300 item,
    // from x 87.5 to 312.5.
    void rotation()
    {
        Scene &scene = *m_scene;
        auto frame = solidFrame(avcore::RGBA8888, 200, 100, 50, 64, 48);
        frame->rotation = 90;
        scene.item->setFrame(frame);
        const QColor picture(200, 100, 50);
        // The picture is awaited first: on the freshly emptied window the background checks below
        // would pass before anything was drawn.
        COMPARE_PIXEL(scene, 200, 150, picture);
        COMPARE_PIXEL(scene, 200, 5, picture);
        // Unturned, a 4:3 frame would fill the whole item, so background at x 50 and 350 is what
        // proves the turn.
        COMPARE_PIXEL(scene, 50, 150, kBackground);
        COMPARE_PIXEL(scene, 350, 150, kBackground);
    }

    void flushShowsNothing()
    {
        Scene &scene = *m_scene;
        scene.item->setFrame(solidFrame(avcore::RGB24, 250, 250, 250));
        // The picture has to be seen before the flush, or the background afterwards would prove
        // nothing.
        COMPARE_PIXEL(scene, 200, 150, QColor(250, 250, 250));
        scene.item->flush();
        COMPARE_PIXEL(scene, 200, 150, kBackground);
        COMPARE_PIXEL(scene, 10, 10, kBackground);
    }

    // Clipping to the scene graph's scissor rectangle (the item's own) keeps the picture.
    void scissorStillDraws()
    {
        Scene &scene = *m_scene;
        scene.item->setScissor(true);
        // COMPARE_PIXEL returns from the function on failure, so a guard restores the shared item
        // on each way out.
        const auto scissorOff = qScopeGuard([&] { scene.item->setScissor(false); });
        scene.item->setFrame(solidFrame(avcore::RGB24, 60, 160, 220));
        COMPARE_PIXEL(scene, 200, 150, QColor(60, 160, 220));
        COMPARE_PIXEL(scene, 5, 100, QColor(60, 160, 220));
    }

    // A frame without the planes its format needs is not uploaded: the last picture
    // stays, drawn in the new frame's shape.
    void framesWithoutPlanesKeepThePicture()
    {
        Scene &scene = *m_scene;
        scene.item->setFrame(solidFrame(avcore::I420, 150, 100, 170));
        const QColor shown = expectedColor(avcore::I420, 150, 100, 170);
        // The 16 x 8 picture spans the full width, so x 50 lies inside it now and outside the
        // upright shape that follows.
        COMPARE_PIXEL(scene, 50, 150, shown);
        // Upright 8 x 16 fits from x 125 to 275.
        scene.item->setFrame(
            std::make_shared<VideoDataFrame>(static_cast<uint8_t *>(nullptr), 8, 8, 16, avcore::I420, 0, true));
        COMPARE_PIXEL(scene, 50, 150, kBackground);
        // No wait is needed here: background at x 50 has already shown that the new shape is on
        // screen.
        QVERIFY(near(scene.pixel(200, 150), shown));
    }

    // Frames come from a worker thread while the window renders them; the last one stays.
    void framesFromAnotherThread()
    {
        Scene &scene = *m_scene;
        std::atomic<int> swaps{0};
        // The window may render in its own thread, so the counter is atomic and the direct
        // connection counts in the emitting thread without waiting for the event loop.
        const QMetaObject::Connection counting = connect(
            &scene.window, &QQuickWindow::frameSwapped, this, [&swaps] { ++swaps; }, Qt::DirectConnection);
        std::atomic<bool> done{false};
        std::atomic<bool> stop{false};
        std::thread producer([&] {
            // Until the window has drawn a few of them, whatever the machine's pace.
            for (int i = 0; !stop && (swaps < 5 || i < 20); ++i) {
                // Alternating between 32 and 16 pixels makes the frame size change with each frame
                // while the window is drawing.
                const bool wide = i % 2;
                scene.item->setFrame(solidFrame(avcore::I420, 40 + i % 100, 128, 128, wide ? 32 : 16, 8));
            }
            scene.item->setFrame(solidFrame(avcore::NV12, 150, 100, 170));
            // Set after the final NV12 frame is handed over, so whoever sees it knows that no
            // later frame follows.
            done = true;
        });
        // Also when the wait below fails and returns.
        const auto joinProducer = qScopeGuard([&] {
            // The order matters: without the stop flag the producer could go on waiting for swaps,
            // and join() would block. Without the join, destroying the running thread object would
            // end the program.
            stop = true;
            producer.join();
        });
        // The wait keeps processing events, which lets the window go on drawing and the swap count
        // rise.
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        disconnect(counting);
        COMPARE_PIXEL(scene, 200, 150, expectedColor(avcore::NV12, 150, 100, 170));
        QCOMPARE(scene.item->frameSize(), QSize(16, 8));
    }

    // The camera view document binds its item to the source it is given.
    void webCamDocument()
    {
        // Declared before the component and the item so that it is destroyed after both.
        QQmlEngine engine;
        QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/qml/WebCam.qml")));
        std::unique_ptr<QQuickItem> webCam(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(webCam, qPrintable(component.errorString()));
        webCam->setSize(QSizeF(400, 300));
        // Sets only the visual parent; the unique_ptr stays the owner and removes the item from
        // the shared window at the end.
        webCam->setParentItem(m_scene->window.contentItem());
        avcore::QTVideoSource source;
        QVERIFY(webCam->setProperty("source", QVariant::fromValue<QObject *>(&source)));
        // The source has been given no item by this test, so a video item found here was bound by
        // the document.
        auto *item = qobject_cast<KUQTSurfaceItem *>(source.getRenderItem());
        QVERIFY(item);
        QCOMPARE(item->size(), QSizeF(400, 300));
        source.setFrame(solidFrame(avcore::BGRA8888, 90, 200, 30));
        COMPARE_PIXEL(*m_scene, 200, 150, QColor(90, 200, 30));
    }

private:
    // Null until initTestCase() has run; init() and the drawing cases use it without a check.
    std::unique_ptr<Scene> m_scene;
};

// The test class is declared in a .cpp file, so the moc output is included below; without it the
// class's meta-object code would be missing at link time.
QTEST_MAIN(TestVideoRenderer)
#include "tst_videorenderer.moc"

#undef COMPARE_PIXEL
