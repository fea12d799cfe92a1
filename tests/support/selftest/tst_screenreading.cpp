/*
 * Checks the helpers that judge screens by their pixels and items, using inputs whose right result
 * is known. Contrast is tested first as plain arithmetic on colour pairs, then on images painted
 * here and read back. Two QML windows then hold items that are good or faulty on purpose, and the
 * reported faults must be exactly the expected ones. Each window case waits for the window to be
 * exposed and its popup to be open before it reads anything.
 */
#include "tests/support/Waits.h"
#include "tests/support/qml/Frames.h"
#include "tests/support/qml/ScreenReading.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The screens' reader: colour pairs whose contrast is known, drawn as a screen draws
// them (antialiased text, thin icon strokes, solid shapes), read back from the pixels; a
// small window whose texts and icons are found, measured and checked for being whole; and
// one of known buttons, named as a screen reader names them.
class tst_ScreenReading : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QQmlEngine m_engine;
    // Declared after the engine, so it is destroyed before it even if cleanupTestCase() doesn't
    // run.
    std::unique_ptr<QQuickWindow> m_window;

    // An image of background with something drawn on it in foreground.
    static QImage drawn(const QString &shape, const QColor &foreground, const QColor &background, int size)
    {
        // The format has no alpha, so the pixels read back are the final blended colours.
        QImage image(160, 48, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (shape == QLatin1String("text") || shape == QLatin1String("bold text")) {
            QFont font(QStringLiteral("Sans"));
            // Sized in pixels, not points, so the screen's resolution doesn't change how thick the
            // letters are.
            font.setPixelSize(size);
            font.setBold(shape == QLatin1String("bold text"));
            painter.setFont(font);
            painter.setPen(foreground);
            painter.drawText(QRect(8, 4, 144, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 2.0"));
        } else if (shape == QLatin1String("stroke")) {
            // A chevron as an icon of 24 units drawn at size pixels, stroked 2 units wide.
            const qreal unit = size / 24.0;
            // At size 16 a unit is 2/3 of a pixel: the path runs from (14, 12) to (18, 16) to (14,
            // 20), in a stroke about 1.33 pixels wide. So thin a line has few fully covered
            // pixels, which is why strokes read fainter than their colour.
            QPainterPath path;
            path.moveTo(8 + 9 * unit, 8 + 6 * unit);
            path.lineTo(8 + 15 * unit, 8 + 12 * unit);
            path.lineTo(8 + 9 * unit, 8 + 18 * unit);
            painter.setPen(QPen(foreground, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
        } else if (shape == QLatin1String("block")) {
            // Whole-pixel edges leave no blended pixels, so a block shows its exact colour.
            // Another shape name, such as "none", draws nothing and leaves the plain background.
            painter.fillRect(QRect(8, 8, size, size), foreground);
        }
        return image;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Releases the window while the engine that created it is still alive.
    void cleanupTestCase() { m_window.reset(); }

    void ratio_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The next row swaps the colours
        // and expects the same, since the lighter one counts as the numerator whichever comes
        // first.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same") << QColor("#1A5FB4") << QColor("#1A5FB4") << 1.0;
        QTest::newRow("grey at the text threshold") << QColor("#77767B") << QColor(Qt::white) << 4.50;
        QTest::newRow("brand blue on white") << QColor("#1A5FB4") << QColor(Qt::white) << 6.29;
        QTest::newRow("dark arrow on brand blue") << QColor("#241F31") << QColor("#1A5FB4") << 2.54;
        QTest::newRow("light green on white") << QColor("#2EC27E") << QColor(Qt::white) << 2.30;
    }

    void ratio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Compared in whole hundredths, the precision of the table: 4.496 and 4.504 both become
        // 450 and pass for 4.50, while 4.49 fails.
        QCOMPARE(qRound(testsupport::contrastRatio(a, b) * 100), qRound(ratio * 100));
    }

    // Drawn, then read: solid shapes read as their colours; antialiased text and thin
    // strokes read fainter than their colours, never stronger; what fails the threshold
    // by design fails it on screen.
    void reading_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("atLeast");
        QTest::addColumn<double>("atMost");
        const QColor white(Qt::white);
        // Blocks get narrow bounds, since no blending blurs their colour. In the text and stroke
        // rows the upper bound is about the contrast of the pure colours, such as 21.0 for black
        // on white, and the lower one leaves room for antialiasing.
        QTest::newRow("solid navy block") << "block" << QColor("#241F31") << white << 16 << 15.9 << 16.2;
        QTest::newRow("solid block on blue") << "block" << QColor("#241F31") << QColor("#1A5FB4") << 16 << 2.5 << 2.6;
        QTest::newRow("large bold black text") << "bold text" << QColor(Qt::black) << white << 32 << 18.0 << 21.0;
        QTest::newRow("large text on dark") << "bold text" << QColor(Qt::white) << QColor("#241F31") << 32 << 14.0
                                            << 16.1;
        QTest::newRow("small grey text at the threshold")
            << "text" << QColor("#77767B") << white << 10 << 3.0 << 4.5;
        QTest::newRow("grey text on the dark background")
            << "text" << QColor("#67666B") << QColor("#241F31") << 12 << 1.5 << 2.8;
        // The upper bound is the ratio of the same two colours in ratio_data(), 2.54: a thin
        // stroke may lose contrast but not gain it.
        QTest::newRow("dark chevron on blue") << "stroke" << QColor("#241F31") << QColor("#1A5FB4") << 16 << 1.3 << 2.54;
        QTest::newRow("white chevron on blue") << "stroke" << white << QColor("#1A5FB4") << 16 << 3.0 << 6.3;
        QTest::newRow("light green chevron on white") << "stroke" << QColor("#2EC27E") << white << 16 << 1.2 << 2.3;
        // With nothing to find, the reading must be 1, not a failure or a made-up colour.
        QTest::newRow("nothing drawn") << "none" << QColor(Qt::black) << white << 16 << 1.0 << 1.0;
    }

    void reading()
    {
        QFETCH(QString, shape);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(int, size);
        QFETCH(double, atLeast);
        QFETCH(double, atMost);
        const QImage image = drawn(shape, foreground, background, size);
        // Leaves out a margin of 4 pixels on each side of the 160 by 48 image; all the shapes are
        // drawn inside it.
        const QRect area(4, 4, 152, 40);
        // Covers "text" and "bold text". The text reader is told the intended colour, while the
        // glyph reader has to find it in the pixels.
        const testsupport::ContrastReading read = shape.contains(QLatin1String("text"))
            ? testsupport::readText(image, area, foreground)
            : testsupport::readGlyph(image, area);
        const QString seen = QStringLiteral("%1:1, %2 on %3")
                                 .arg(read.ratio)
                                 .arg(read.foreground.name(), read.background.name());
        // The background must be read exactly, blended edges or not, because the ratio is measured
        // against it.
        QCOMPARE(read.background, background);
        // The bounds have two decimals, so half a hundredth is allowed for their rounding: with a
        // bound of 2.54, a reading of 2.544 passes.
        QVERIFY2(read.ratio >= atLeast - 0.005 && read.ratio <= atMost + 0.005, qPrintable(seen));
    }

    // A window of known items: which texts, icons and scroll bar handles are shown, which
    // fall short, which texts are cut.
    void window()
    {
        // A dark glyph on a transparent ground, as the theme's icons are.
        QFile icon(m_dir.filePath(QStringLiteral("ic-test.svg")));
        QVERIFY(icon.open(QIODevice::WriteOnly));
        icon.write("<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
                   "<rect x='4' y='4' width='16' height='16' fill='#241F31'/></svg>");
        // Closed before the window is created, so that the whole icon is on disk when the window
        // loads it.
        icon.close();
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/tests/support/selftest/ReadingWindow.qml")));
        // The icon's address is an initial property, so it is set before the window's bindings are
        // first evaluated. A QML error gives a null window, and the check below prints the reason.
        m_window.reset(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(
            {{QStringLiteral("icon"), QUrl::fromLocalFile(icon.fileName())}})));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        auto *list = m_window->findChild<QObject *>(QStringLiteral("list"));
        QVERIFY(list);
        // Being exposed is not enough: the list's own texts, such as "inList", are expected below.
        // If the property were missing it would read as false, and the wait would fail at its
        // limit.
        QVERIFY(QTest::qWaitFor([&] { return list->property("opened").toBool(); }, testsupport::kEventTimeoutMs));
        // Opening may have moved items, so a newly prepared frame is awaited before positions and
        // pixels are read.
        QVERIFY(testsupport::waitForPreparedFrame(m_window.get()));

        const testsupport::ShownItems shown = testsupport::shownItems(m_window.get());
        QStringList texts;
        for (const QQuickItem *item : shown.texts)
            texts << item->objectName();
        // Sorted, so that the order in which the items are found doesn't matter here or in the
        // lists below.
        texts.sort();
        QCOMPARE(texts,
                 QStringList({"clipped", "elided", "faint", "inList", "pastPopup", "readable", "snug", "squeezed",
                              "whiteOnBlue", "wider"}));
        QStringList icons;
        for (const QQuickItem *item : shown.icons)
            icons << item->objectName();
        icons.sort();
        QCOMPARE(icons, QStringList({"darkOnBlue", "darkOnWhite"}));
        QStringList bars;
        // A handle is identified by the scroll bar it belongs to, its parent item.
        for (const QQuickItem *item : shown.scrollHandles)
            bars << item->parentItem()->objectName();
        bars.sort();
        QCOMPARE(bars, QStringList({"darkBar", "paleBar"}));

        // The picture is grabbed after the waits above, so its pixels match the item positions
        // they are compared with.
        const QStringList contrast = testsupport::contrastFaults(m_window.get(), m_window->grabWindow());
        // The exact count makes this a check for false alarms too: with one fault each for
        // "faint", "darkOnBlue" and "paleBar", items such as "whiteOnBlue" can't have been
        // reported.
        QCOMPARE(contrast.size(), 3);
        // The spaces keep the match to the whole name. The joined list is printed on failure to
        // show what was reported instead.
        QVERIFY2(contrast.filter(QStringLiteral(" faint ")).size() == 1, qPrintable(contrast.join('\n')));
        QVERIFY2(contrast.filter(QStringLiteral(" darkOnBlue ")).size() == 1, qPrintable(contrast.join('\n')));
        QVERIFY(contrast.filter(QStringLiteral("icon ")).size() == 1);
        QVERIFY2(contrast.filter(QRegularExpression("^scroll bar .* paleBar/")).size() == 1, qPrintable(contrast.join('\n')));

        const QStringList fit = testsupport::fitFaults(m_window.get());
        // The five are matched one by one below, each by its kind of fault and its item, so "snug"
        // and "readable" must have passed.
        QCOMPARE(fit.size(), 5);
        QVERIFY2(fit.filter(QRegularExpression("^elided: .* elided ")).size() == 1, qPrintable(fit.join('\n')));
        // Only the box's width is fixed; the text's measured width depends on the installed font,
        // so the pattern takes any number.
        QVERIFY2(fit.filter(QRegularExpression("^[0-9.]+ wide in a box of 60: .* wider ")).size() == 1,
                 qPrintable(fit.join('\n')));
        QVERIFY2(fit.filter(QRegularExpression("^cut to .* clipped ")).size() == 1, qPrintable(fit.join('\n')));
        QVERIFY2(fit.filter(QRegularExpression("^cut to .* pastPopup ")).size() == 1, qPrintable(fit.join('\n')));
        QVERIFY2(fit.filter(QRegularExpression("^[0-9.]+ high in a box of 20: .* squeezed ")).size() == 1,
                 qPrintable(fit.join('\n')));
    }

    // A window of known buttons: which a screen reader can say what they do, which it
    // cannot (no words, a test locator alone or before nothing, left out of the tree),
    // in the window and in a popup.
    void buttonNames()
    {
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(QStringLiteral(VELMORA_SOURCE_DIR "/tests/support/selftest/NamingWindow.qml")));
        // Owned by this case alone and destroyed at its end, apart from the window kept in the
        // member.
        const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *popup = window->findChild<QObject *>(QStringLiteral("popup"));
        QVERIFY(popup);
        // Buttons in the popup are checked as well, so it has to be fully open before they are
        // looked for.
        QVERIFY(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, testsupport::kEventTimeoutMs));

        const QStringList faults = testsupport::unnamedButtons(window.get());
        QStringList unnamed;
        // Accepts the two wordings of a fault and captures the button's name, the second word
        // after the colon: from "no name (\"x\"): T iconOnlyUnnamed " it takes "iconOnlyUnnamed".
        const QRegularExpression line(QStringLiteral("^(no name \\(\".*\"\\)|not in the accessibility tree): \\S+ (\\S+) "));
        for (const QString &fault : faults) {
            const QRegularExpressionMatch match = line.match(fault);
            // A fault worded otherwise fails here instead of being silently dropped from the list.
            QVERIFY2(match.hasMatch(), qPrintable(fault));
            unnamed << match.captured(2);
        }
        unnamed.sort();
        // Buttons meant to be reported have "Unnamed" in their own names, so another name in this
        // list is a false alarm and a missing one is a button overlooked.
        QCOMPARE(unnamed, QStringList({"btnLocatorUnnamed", "btnNoWordsUnnamed", "chkBoxUnnamed/…", "drawnUnnamed",
                                       "iconOnlyUnnamed", "inPopupUnnamed", "leftOutUnnamed"}));
        // One of the seven is reported for being left out of the tree; the other six have no
        // usable name.
        QVERIFY2(faults.filter(QStringLiteral("not in the accessibility tree: ")).size() == 1, qPrintable(faults.join('\n')));
    }
};

// Needs the full GUI application, for the windows and for drawing text into images.
QTEST_MAIN(tst_ScreenReading)
#include "tst_screenreading.moc"
