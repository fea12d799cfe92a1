#include "tests/support/OpenGlDriver.h"
#include "tests/support/Waits.h"
#include "whiteboard/items/PenItem.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/items/ShapeLeaves.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QColor BACKGROUND(Qt::white);

bool near(const QColor &actual, const QColor &expected, int tolerance = 8)
{
    return std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
           && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Whether some pixel of the line from a to b shows the colour.
bool anyOnLine(const QImage &image, const QPoint &a, const QPoint &b, const QColor &expected, int tolerance = 8)
{
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= steps; ++i) {
        const QPoint p = a + (b - a) * (double(i) / std::max(steps, 1));
        if (near(image.pixelColor(p), expected, tolerance))
            return true;
    }
    return false;
}

} // namespace

// Every kind of shape drawn by its own item in a real window: what the user sees while
// drawing.
class TestShapeWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQuickWindow> m_window;
    QTemporaryDir m_dir;

    // What the window shows on the screen.
    QImage shown() const { return m_window->screen()->grabWindow(m_window->winId()).toImage(); }

    IShape *fixedShape(VarnixTypes::ShapeType type, const QPointF &start, const QPointF &end, const QColor &colour)
    {
        IShape *item = ShapeFactory::instance()->create(type, m_window->contentItem());
        item->setLineColor(colour);
        item->setLineWidth(6);
        item->setBrushColor(Qt::transparent);
        item->addPoint(start);
        item->addPoint(start);
        item->addPoint((start + end) / 2);
        item->addPoint(end);
        item->setCurrentState(VarnixTypes::Drawed);
        return item;
    }

    // A stroke drawn as the drawing tool does it.
    IShape *stroke(VarnixTypes::ShapeType type, const QList<QPointF> &points, const QColor &colour, int width, int alpha)
    {
        IShape *item = ShapeFactory::instance()->create(type, m_window->contentItem());
        item->setPosition(points.constFirst() - QPointF(72, 72));
        item->setSize(QSizeF(144, 144));
        item->setLineColor(colour);
        item->setLineWidth(width);
        item->setBrushColor(Qt::transparent);
        item->setAlphaLevel(alpha);
        item->addPoint(points.constFirst());
        for (const QPointF &point : points)
            item->addPoint(point);
        item->endShape();
        item->setCurrentState(VarnixTypes::Drawed);
        return item;
    }

    static QList<QPointF> along(double y, double from, double to)
    {
        QList<QPointF> points;
        for (double x = from; x <= to; x += 10)
            points.append(QPointF(x, y));
        return points;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->setColor(BACKGROUND);
        m_window->resize(640, 400);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        testsupport::keepOpenGlDriversLoaded();
    }

    void everyKindShows()
    {
        stroke(VarnixTypes::Pen, along(40, 20, 180), Qt::red, 8, 255);
        stroke(VarnixTypes::Highlight, along(80, 20, 180), Qt::green, 12, 100);
        stroke(VarnixTypes::Eraser, along(330, 20, 180), Qt::black, 40, 50);
        fixedShape(VarnixTypes::Rectangle, {20, 130}, {180, 210}, Qt::blue);
        fixedShape(VarnixTypes::Ellipse, {220, 130}, {380, 210}, Qt::magenta);
        fixedShape(VarnixTypes::Line, {220, 40}, {380, 40}, QColor(0, 128, 128));
        fixedShape(VarnixTypes::Arrow, {220, 80}, {380, 80}, QColor(255, 128, 0));

        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(20, 90, 200));
        const QString path = m_dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(picture.save(path));
        IShape *image = ShapeFactory::instance()->create(VarnixTypes::Image, m_window->contentItem());
        auto *imageModel = static_cast<ImageModel *>(image->model());
        QSignalSpy loaded(imageModel, &ImageModel::imageLoaded);
        imageModel->setPath(path);
        QVERIFY(loaded.wait());
        image->setPosition(QPointF(420, 40));

        // A text box being drawn shows a dotted frame; a forming selection a dashed one.
        IShape *text = ShapeFactory::instance()->create(VarnixTypes::Text, m_window->contentItem());
        text->addPoint(QPointF(438, 148));
        text->addPoint(QPointF(582, 192));
        auto *group = new GroupedShape(m_window->contentItem());
        group->initModel();
        group->addPoint(QPointF(456, 276));
        group->addPoint(QPointF(564, 324));

        QImage image_;
        const auto showsEverything = [&] {
            image_ = shown();
            return near(image_.pixelColor(100, 40), Qt::red) && near(image_.pixelColor(440, 55), QColor(20, 90, 200));
        };
        QTRY_VERIFY_WITH_TIMEOUT(showsEverything(), testsupport::kEventTimeoutMs);

        // Pen, highlighter and eraser: the highlighter and the eraser are see-through.
        QVERIFY(near(image_.pixelColor(100, 43), Qt::red));
        QVERIFY(near(image_.pixelColor(100, 49), BACKGROUND));
        QVERIFY(near(image_.pixelColor(100, 80), QColor(155, 255, 155), 12));
        QVERIFY(near(image_.pixelColor(100, 330), QColor(205, 205, 205), 12));
        // Hollow rectangle and ellipse: outline drawn, inside left alone.
        QVERIFY(near(image_.pixelColor(20, 170), Qt::blue));
        QVERIFY(near(image_.pixelColor(100, 130), Qt::blue));
        QVERIFY(near(image_.pixelColor(100, 170), BACKGROUND));
        QVERIFY(near(image_.pixelColor(220, 170), Qt::magenta));
        QVERIFY(near(image_.pixelColor(300, 130), Qt::magenta));
        QVERIFY(near(image_.pixelColor(300, 170), BACKGROUND));
        QVERIFY(near(image_.pixelColor(300, 40), QColor(0, 128, 128)));
        // The arrow's shaft and the far corner of its head.
        QVERIFY(near(image_.pixelColor(300, 80), QColor(255, 128, 0)));
        QVERIFY(near(image_.pixelColor(366, 88), QColor(255, 128, 0)));
        QVERIFY(near(image_.pixelColor(300, 95), BACKGROUND));
        // The picture at its place and size.
        QVERIFY(near(image_.pixelColor(421, 41), QColor(20, 90, 200)));
        QVERIFY(near(image_.pixelColor(458, 68), QColor(20, 90, 200)));
        QVERIFY(near(image_.pixelColor(462, 55), BACKGROUND));
        // The frames: black dots along the text box, translucent red dashes along the group.
        QVERIFY(anyOnLine(image_, {420, 130}, {600, 130}, Qt::black, 40));
        QVERIFY(anyOnLine(image_, {420, 240}, {600, 240}, QColor(255, 155, 155), 20));

        // Once the text box is drawn and the selection made, their frames go.
        text->setCurrentState(VarnixTypes::Drawed);
        group->setCurrentState(VarnixTypes::Selected);
        QTRY_VERIFY_WITH_TIMEOUT(!anyOnLine(image_ = shown(), {420, 130}, {600, 130}, Qt::black, 40)
                                     && !anyOnLine(image_, {420, 240}, {600, 240}, QColor(255, 155, 155), 20),
                                 testsupport::kEventTimeoutMs);
    }

    // A hidden stroke (the raster layer paints the finished ones) builds no geometry until
    // it is shown: shown again, it is drawn as it is then, not as it was when hidden.
    void hiddenStrokeShownAsItIs_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("width");
        QTest::newRow("recoloured while hidden") << QColor(Qt::green) << 8;
        QTest::newRow("widened while hidden") << QColor(Qt::red) << 24;
    }

    void hiddenStrokeShownAsItIs()
    {
        QFETCH(QColor, colour);
        QFETCH(int, width);
        std::unique_ptr<IShape> item(stroke(VarnixTypes::Pen, along(370, 20, 600), Qt::red, 8, 255));
        QTRY_VERIFY_WITH_TIMEOUT(near(shown().pixelColor(300, 370), Qt::red), testsupport::kEventTimeoutMs);
        item->setVisible(false);
        QTRY_VERIFY_WITH_TIMEOUT(near(shown().pixelColor(300, 370), BACKGROUND), testsupport::kEventTimeoutMs);
        item->setLineColor(colour);
        item->setLineWidth(width);
        // A frame drawn while it is hidden.
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        QVERIFY(swapped.wait(testsupport::kEventTimeoutMs));

        item->setVisible(true);
        QTRY_VERIFY_WITH_TIMEOUT(near(shown().pixelColor(300, 370), colour), testsupport::kEventTimeoutMs);
        // Half the width from its middle line, and beyond.
        QVERIFY(near(shown().pixelColor(300, 370 + width / 2 - 2), colour));
        QVERIFY(near(shown().pixelColor(300, 370 + width / 2 + 3), BACKGROUND));
    }
};

QTEST_MAIN(TestShapeWindow)
#include "tst_shapewindow.moc"
