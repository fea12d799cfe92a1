/*
 * Checks how a video source and a video item are tied together and what they report, mostly
 * without a window. The item is bound through setSource(), frames or dimensions then go in through
 * the source, and the tests read the item's state and count its signals with spies. Where a spy is
 * created matters, since it counts only what is emitted afterwards. The last case opens a window
 * on the software backend, where the item must leave the background untouched.
 */
#include "avcore/KUQTSurfaceItem.h"
#include "avcore/QTVideoSource.h"
#include "avcore/VideoDataFrame.h"
#include "tests/support/MessageLog.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <memory>

using avcore::KUQTSurfaceItem;
using avcore::QTVideoSource;
using avcore::VideoDataFrame;

namespace {

// Exposes how many receivers the item's destroyed signal has.
class CountedItem : public KUQTSurfaceItem
{
public:
    // receivers() is protected in QObject, hence the subclass. The count reveals whether a
    // connection to the item was left behind or made twice.
    int destroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject *))); }
};

// Makes a frame with dimensions and rotation but a null data pointer, which is enough for cases
// that do not draw. The rotation is set on the field afterwards.
std::shared_ptr<VideoDataFrame> frameOf(int width, int height, int rotation = 0,
                                        avcore::ColorFormat format = avcore::I420)
{
    auto frame = std::make_shared<VideoDataFrame>(static_cast<uint8_t *>(nullptr), width, width, height, format, 0,
                                                  false);
    frame->rotation = rotation;
    return frame;
}

} // namespace

class TestVideoSurfaceItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt takes the choice of backend only before the first QQuickWindow exists, so it is made
    // ahead of the other cases.
    void initTestCase()
    {
        // These cases need no drawing; the one that looks at the window checks that a
        // scene graph other than OpenGL shows nothing.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    void sameItemBoundTwice()
    {
        QTVideoSource source;
        CountedItem item;
        QSignalSpy changed(&source, &QTVideoSource::renderItemChanged);
        QSignalSpy sourceChanged(&item, &KUQTSurfaceItem::sourceChanged);
        item.setSource(&source);
        item.setSource(&source);
        // Binding the same pair again is not skipped: both signals are emitted a second time.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(sourceChanged.count(), 2);
        QCOMPARE(source.getRenderItem(), &item);
        QCOMPARE(item.source(), &source);
        // Still one receiver after two bindings, so the second replaces the first connection or
        // leaves it alone, and does not add another.
        QCOMPARE(item.destroyedReceivers(), 1);
    }

    void reboundSourceSurvivesFirstItem()
    {
        QTVideoSource source;
        auto first = std::make_unique<CountedItem>();
        CountedItem second;
        first->setSource(&source);
        second.setSource(&source);
        // Binding the second item cuts the source's connection to the first. Otherwise destroying
        // the first would make the source drop an item that is still in use.
        QCOMPARE(first->destroyedReceivers(), 0);
        first.reset();
        QCOMPARE(source.getRenderItem(), &second);
        source.setFrame(frameOf(320, 240));
        QCOMPARE(second.frameSize(), QSize(320, 240));
    }

    void destroyedItemIsForgotten()
    {
        QTVideoSource source;
        QSignalSpy changed(&source, &QTVideoSource::renderItemChanged);
        auto item = std::make_unique<KUQTSurfaceItem>();
        item->setSource(&source);
        item.reset();
        QCOMPARE(source.getRenderItem(), nullptr);
        // The one signal comes from the binding; destroying the item clears the pointer without a
        // further signal.
        QCOMPARE(changed.count(), 1);
        // Frames after that go nowhere.
        source.setFrame(frameOf(16, 16));
        // With no item bound, these calls have to return without doing anything.
        source.flush();
        source.removeRenderItem();
    }

    void destroyedSourceIsForgotten()
    {
        auto source = std::make_unique<QTVideoSource>();
        KUQTSurfaceItem item;
        item.setSource(source.get());
        // The item must not be left with a dangling pointer: source() turns null once the source
        // is destroyed.
        source.reset();
        QCOMPARE(item.source(), nullptr);
    }

    void removeRenderItemFlushes()
    {
        QTVideoSource source;
        CountedItem item;
        item.setSource(&source);
        source.setFrame(frameOf(1280, 720));
        // Both spies start after the binding and the first frame, so they count just what the
        // removal causes.
        QSignalSpy changed(&source, &QTVideoSource::renderItemChanged);
        QSignalSpy sizeChanged(&item, &KUQTSurfaceItem::frameSizeChanged);
        source.removeRenderItem();
        QCOMPARE(item.frameSize(), QSize(0, 0));
        QCOMPARE(sizeChanged.count(), 1);
        QCOMPARE(source.getRenderItem(), nullptr);
        // Removal empties the item and disconnects it but, unlike setRenderItem(), does not
        // announce the change.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(item.destroyedReceivers(), 0);
        // The item still names the source it was given.
        QCOMPARE(item.source(), &source);
    }

    // Objects other than a video item take nothing, and other sources bind nothing.
    void foreignObjects()
    {
        QTVideoSource source;
        QObject other;
        // The source stores any QObject and returns it from getRenderItem(); the frame, dimension
        // and flush calls below just have no effect on it.
        source.setRenderItem(&other);
        source.setFrame(frameOf(16, 16));
        source.updateDimens(16, 16, 90);
        source.flush();
        QCOMPARE(source.getRenderItem(), &other);

        KUQTSurfaceItem item;
        QSignalSpy sourceChanged(&item, &KUQTSurfaceItem::sourceChanged);
        // The item likewise keeps a foreign source and signals the change, while the render item
        // of the real source stays what it was.
        item.setSource(&other);
        QCOMPARE(item.source(), &other);
        QCOMPARE(sourceChanged.count(), 1);
        QCOMPARE(source.getRenderItem(), &other);
    }

    // A signal is expected only when a value differs from the one before, starting from size 0 x 0
    // and rotation 0. In the last row the rotation goes 0, 90, 90, 180, which makes two changes,
    // and the size changes once, with the first frame.
    void frameSignals_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<QList<int>>("rotations");
        QTest::addColumn<int>("sizeSignals");
        QTest::addColumn<int>("rotationSignals");
        QTest::newRow("same size twice, then turned")
            << QList<QSize>{{1280, 720}, {1280, 720}, {720, 1280}} << QList<int>{0, 0, 0} << 2 << 0;
        QTest::newRow("rotation 0 then 90") << QList<QSize>{{640, 480}, {640, 480}} << QList<int>{0, 90} << 1 << 1;
        QTest::newRow("rotation changes twice") << QList<QSize>{{640, 480}, {640, 480}, {640, 480}}
                                                << QList<int>{90, 90, 180} << 1 << 2;
    }
    // The two lists are walked with one index, so a row needs as many rotations as sizes.
    void frameSignals()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(QList<int>, rotations);
        QFETCH(int, sizeSignals);
        QFETCH(int, rotationSignals);
        QTVideoSource source;
        KUQTSurfaceItem item;
        item.setSource(&source);
        QSignalSpy sizeChanged(&item, &KUQTSurfaceItem::frameSizeChanged);
        QSignalSpy rotationChanged(&item, &KUQTSurfaceItem::frameRotationChanged);
        for (int i = 0; i < sizes.size(); ++i)
            source.setFrame(frameOf(sizes[i].width(), sizes[i].height(), rotations[i]));
        QCOMPARE(sizeChanged.count(), sizeSignals);
        QCOMPARE(rotationChanged.count(), rotationSignals);
        QCOMPARE(item.frameSize(), sizes.last());
        QCOMPARE(item.frameRotation(), rotations.last());
    }

    void flushEmptiesTheItem()
    {
        KUQTSurfaceItem item;
        item.setFrame(frameOf(640, 480, 90));
        QSignalSpy sizeChanged(&item, &KUQTSurfaceItem::frameSizeChanged);
        QSignalSpy rotationChanged(&item, &KUQTSurfaceItem::frameRotationChanged);
        // Called by name, which works only while flush() is known to the meta-object system, as
        // QML also requires.
        QVERIFY(QMetaObject::invokeMethod(&item, "flush"));
        QCOMPARE(item.frameSize(), QSize(0, 0));
        QCOMPARE(item.frameRotation(), 0);
        // One signal each, for 640 x 480 going back to 0 x 0 and for 90 going back to 0.
        QCOMPARE(sizeChanged.count(), 1);
        QCOMPARE(rotationChanged.count(), 1);
    }

    void updateDimensNotifiesSize()
    {
        QTVideoSource source;
        KUQTSurfaceItem item;
        item.setSource(&source);
        QSignalSpy sizeChanged(&item, &KUQTSurfaceItem::frameSizeChanged);
        QSignalSpy rotationChanged(&item, &KUQTSurfaceItem::frameRotationChanged);
        source.updateDimens(1920, 1080, 270);
        QCOMPARE(item.frameSize(), QSize(1920, 1080));
        QCOMPARE(item.frameRotation(), 270);
        QCOMPARE(sizeChanged.count(), 1);
        // The rotation does change from 0 to 270, yet updateDimens() signals only the size; with
        // setFrame() the same change would be signalled.
        QCOMPARE(rotationChanged.count(), 0);
    }

    void scissorAlwaysNotifies()
    {
        KUQTSurfaceItem item;
        QSignalSpy changed(&item, &KUQTSurfaceItem::scissorChanged);
        item.setScissor(false);
        QCOMPARE(changed.count(), 1);
        item.setScissor(true);
        item.setScissor(true);
        // Setting true twice counts twice, so listeners cannot take the signal as proof of a new
        // value.
        QCOMPARE(changed.count(), 3);
        QVERIFY(item.scissor());
        QVERIFY(item.property("scissor").toBool());
    }

    void itemFlagsAndNativeWindow()
    {
        KUQTSurfaceItem item;
        QVERIFY(item.flags() & QQuickItem::ItemClipsChildrenToShape);
        QVERIFY(item.flags() & QQuickItem::ItemHasContents);
        QCOMPARE(item.getNativeWindow(), nullptr);
    }

    void frameCapturerIsKept()
    {
        QTVideoSource source;
        QCOMPARE(source.getFrameCapturer(), nullptr);
        // Only the pointer value is stored and compared. The source's address serves as something
        // non-null and must not be used as a real capturer.
        avcore::FrameCapturer *capturer = reinterpret_cast<avcore::FrameCapturer *>(&source);
        source.setFrameCapturer(capturer);
        QCOMPARE(source.getFrameCapturer(), capturer);
    }

    void nothingDrawnWithoutOpenGl()
    {
        QQuickWindow window;
        window.setColor(QColor(10, 20, 30));
        window.resize(200, 100);
        auto *item = new KUQTSurfaceItem(window.contentItem());
        item->setSize(QSizeF(200, 100));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);

        testsupport::MessageLog log;
        // Started after the window is exposed, so messages from its set-up are not recorded.
        log.start();
        // White is far from the background. Fitted into 200 x 100, the square picture would cover
        // x from 50 to 150, so the point sampled below would show it.
        std::vector<uint8_t> white(16 * 16 * 4, 0xff);
        item->setFrame(std::make_shared<VideoDataFrame>(white.data(), 16, 16, 16, avcore::RGBA8888, 0, true));
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        // Waits for a repaint after the new frame; without it the grab could show a window that
        // has not yet dealt with the frame.
        QVERIFY(swapped.wait());
        QCOMPARE(window.grabWindow().pixelColor(100, 50), QColor(10, 20, 30));
        // Compares the whole list, so one extra message, for instance from the repaint or the
        // grab, would fail the case.
        QCOMPARE(log.texts(), QStringList{"Doing color format 12"});
    }
};

QTEST_MAIN(TestVideoSurfaceItem)
#include "tst_videosurfaceitem.moc"
