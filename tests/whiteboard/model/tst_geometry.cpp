/*
 * Pins down the free functions that scale, turn and compare points and rectangles. They take plain
 * values and keep no state, so the cases run without an application object. Coordinates grow to
 * the right and downwards, so a positive angle turns clockwise on screen. Scaling works about a
 * rectangle's centre, and comparison uses a tolerance that the models' setters depend on to tell a
 * change from rounding.
 */
#include "whiteboard/model/VarnixGeometry.h"

#include <QtTest>

// Scaled and turned shapes are placed, selected and erased with these: wrong signs or
// centres move shapes on every participant's board.
class TestGeometry : public QObject
{
    Q_OBJECT

    static bool near(const QPointF &a, const QPointF &b) { return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9; }

private Q_SLOTS:
    // The shift is half the growth of the size. At scale 2 a 100 x 50 size grows by 100 x 50, so
    // unscalePoint takes (50, 25) off (10, 10) and scalePoint adds it. The two are inverse to each
    // other for equal arguments.
    void scaling()
    {
        QCOMPARE(varnixgeometry::unscalePoint(QPointF(10, 10), QSizeF(100, 50), 2), QPointF(-40, -15));
        QCOMPARE(varnixgeometry::scalePoint(QPointF(10, 10), QSizeF(100, 50), 2), QPointF(60, 35));
        QRectF rect(0, 0, 100, 100);
        // Changes the rectangle in place and keeps its centre (50, 50): half of 100 leaves 50,
        // which starts at 25.
        varnixgeometry::scaleRect(rect, 0.5);
        QCOMPARE(rect, QRectF(25, 25, 50, 50));
    }

    // Relative to the centre, the top-left corner is (-50, -50). A turn by 90 degrees maps (x, y)
    // to (-y, x), giving (50, -50), which is (100, 0) again in board coordinates.
    void rotateRectPoint_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("expected");
        // Corners of (0, 0, 100, 100) turn about its centre (50, 50).
        QTest::newRow("top-left by 90") << QPointF(0, 0) << 90.0 << QPointF(100, 0);
        QTest::newRow("top-left by 0") << QPointF(0, 0) << 0.0 << QPointF(0, 0);
        QTest::newRow("top-right by 90") << QPointF(100, 0) << 90.0 << QPointF(100, 100);
        QTest::newRow("bottom-left by 90") << QPointF(0, 100) << 90.0 << QPointF(0, 0);
        QTest::newRow("bottom-right by 180") << QPointF(100, 100) << 180.0 << QPointF(0, 0);
        // The point is off the corner by 1e-13 and must still be taken for it. Turned about the
        // origin instead, it would end near (0, 0) and not at x = 100.
        QTest::newRow("top-left within the fuzzy tolerance") << QPointF(1e-13, 0) << 90.0 << QPointF(100, 1e-13);
        // Any other point turns about the origin.
        QTest::newRow("no corner by 90") << QPointF(50, 0) << 90.0 << QPointF(0, 50);
    }

    void rotateRectPoint()
    {
        QFETCH(QPointF, point);
        QFETCH(double, angle);
        QFETCH(QPointF, expected);
        const QPointF result = varnixgeometry::rotateRectPoint(point, QRectF(0, 0, 100, 100), angle);
        QVERIFY2(near(result, expected), qPrintable(QStringLiteral("(%1, %2)").arg(result.x()).arg(result.y())));
    }

    // The polygon lists the corners clockwise from the top-left. Turning keeps that order, so
    // index 0 stays the original top-left corner even though it now lies at the top right.
    void rotateRect()
    {
        const QRectF rect(10, 20, 30, 40);
        QCOMPARE(varnixgeometry::rotateRect(rect, 0), QPolygonF({QPointF(10, 20), QPointF(40, 20), QPointF(40, 60), QPointF(10, 60)}));
        const QPolygonF turned = varnixgeometry::rotateRect(QRectF(0, 0, 100, 100), 90);
        QCOMPARE(turned.size(), 4);
        QVERIFY(near(turned.at(0), QPointF(100, 0)));
        QVERIFY(near(turned.at(1), QPointF(100, 100)));
        QVERIFY(near(turned.at(2), QPointF(0, 100)));
        QVERIFY(near(turned.at(3), QPointF(0, 0)));
    }

    // Touching edges do not count as an intersection, and neither does an empty rectangle lying
    // inside the other.
    void rectsIntersection_data()
    {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<double>("angleA");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<double>("angleB");
        QTest::addColumn<bool>("expected");
        QTest::newRow("touching, unturned") << QRectF(0, 0, 10, 10) << 0.0 << QRectF(10, 0, 10, 10) << 0.0 << false;
        QTest::newRow("overlapping, unturned") << QRectF(0, 0, 10, 10) << 0.0 << QRectF(9, 0, 10, 10) << 0.0 << true;
        QTest::newRow("empty rectangle, unturned") << QRectF(0, 0, 10, 10) << 0.0 << QRectF(5, 5, 0, 0) << 0.0 << false;
        // The turned square reaches about 2.07 beyond its side.
        QTest::newRow("turned corner reaches") << QRectF(0, 0, 10, 10) << 45.0 << QRectF(12, 0, 10, 10) << 0.0 << true;
        QTest::newRow("turned corner falls short") << QRectF(0, 0, 10, 10) << 45.0 << QRectF(12.2, 0, 10, 10) << 0.0 << false;
        QTest::newRow("both turned, apart") << QRectF(0, 0, 10, 10) << 30.0 << QRectF(50, 50, 10, 10) << 60.0 << false;
    }

    void rectsIntersection()
    {
        QFETCH(QRectF, a);
        QFETCH(double, angleA);
        QFETCH(QRectF, b);
        QFETCH(double, angleB);
        QFETCH(bool, expected);
        QCOMPARE(varnixgeometry::rectsIntersection(a, angleA, b, angleB), expected);
    }

    // The tolerance is relative, 1e-12 of the value: 1e-13 is within it at 100 but not at 0.01. A
    // relative measure is useless against zero, so there the limit is an absolute 1e-12.
    void fuzzyEqual_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("q");
        QTest::addColumn<bool>("equal");
        QTest::newRow("relative tolerance") << 100.0 << 100.0 + 1e-13 << true;
        QTest::newRow("beyond relative tolerance") << 0.01 << 0.01 + 1e-13 << false;
        QTest::newRow("zero within 1e-12") << 0.0 << 1e-13 << true;
        QTest::newRow("zero beyond 1e-12") << 0.0 << 1e-11 << false;
        // The largest double marks unset values. Two of them have to compare equal, or setting an
        // unset value again would look like a change.
        QTest::newRow("unset against unset") << std::numeric_limits<double>::max() << std::numeric_limits<double>::max() << true;
        QTest::newRow("unset against a value") << std::numeric_limits<double>::max() << 100.0 << false;
        QTest::newRow("NaN") << qQNaN() << qQNaN() << false;
    }

    void fuzzyEqual()
    {
        QFETCH(double, p);
        QFETCH(double, q);
        QFETCH(bool, equal);
        QCOMPARE(varnixgeometry::fuzzyEqual(p, q), equal);
        // The other coordinate is 1 on both sides, so the result for sizes and points rests on p
        // and q alone.
        QCOMPARE(varnixgeometry::fuzzyEqual(QSizeF(p, 1), QSizeF(q, 1)), equal);
        QCOMPARE(varnixgeometry::fuzzyEqual(QPointF(1, p), QPointF(1, q)), equal);
    }
};

QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
