/*
 * Checks the screen, file, clipboard and key helpers behind Utils, mostly with data tables. Screen
 * ratios depend on settings that Qt reads when the application starts, so those rows start this
 * same program as a child with "--ratios" and compare the one line it prints. The other tests run
 * in the parent under its own X server. Background checks use files of exact sizes, created in a
 * temporary folder.
 */
#include "client/screen/Utils.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using corvane::Utils;

// Runs under Xvfb. The screen table starts this program again ("--ratios") under X
// servers of other sizes, with Qt's density settings in the environment.

namespace {

// One line: ratios, scaled samples, screen size and the primary monitor's pixel size.
int printRatios(int argc, char *argv[])
{
    // The child's own application object, created under the environment that the parent prepared
    // for this row.
    QGuiApplication app(argc, argv);
    Utils utils;
    // Asked by screen id, the size comes in the monitor's real pixels, while width() and height()
    // are device-independent: a 3840x2160 screen scaled by 2 prints 1920 1080 and then 3840 2160.
    const QSize pixels = Utils::getScreenSize(Utils::getPrimaryScreenId());
    std::printf("%.4f %.4f %g %g %d %d %d %d\n", utils.dimensionRatio(), utils.fontRatio(),
                utils.scaleDimension(10), utils.scaleFont(13), utils.width(), utils.height(), pixels.width(),
                pixels.height());
    return 0;
}

QString urlOf(const QString &path)
{
    return QStringLiteral("file://") + path;
}

} // namespace

class TestUtils : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    QString fileOfSize(const QString &name, qint64 size)
    {
        // Resizing gives the file its length without writing any content. A failure yields an
        // empty name.
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return QString();
        return file.fileName();
    }

private Q_SLOTS:
    void screenRatios_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("expected");
        // dimension ratio, font ratio, scaleDimension(10), scaleFont(13), width, height,
        // monitor pixels
        QTest::newRow("1920x1080 at 96 dpi") << QStringLiteral("1920x1080x24") << QStringList{QStringLiteral("QT_FONT_DPI=96")}
                                             << QStringLiteral("1.0000 1.0000 10 13 1920 1080 1920 1080");
        // Orientation does not matter: the longer side is still measured against 1920, so the
        // ratio stays 1.
        QTest::newRow("portrait 1080x1920") << QStringLiteral("1080x1920x24") << QStringList{QStringLiteral("QT_FONT_DPI=96")}
                                            << QStringLiteral("1.0000 1.0000 10 13 1080 1920 1080 1920");
        // The dimension ratio is 1440 / 1920 = 0.75, and the font ratio corrects it for density:
        // 0.75 * 96 / 72 = 1. Ten units scale to 7.5, given as 8.
        QTest::newRow("1440x900 at 72 dpi") << QStringLiteral("1440x900x24") << QStringList{QStringLiteral("QT_FONT_DPI=72")}
                                            << QStringLiteral("0.7500 1.0000 8 13 1440 900 1440 900");
        // Shows that scaled values are rounded up, not to the nearest number: 10 * 1.3333 = 13.33
        // gives 14, and 13 * 1.3333 = 17.33 gives 18.
        QTest::newRow("2560x1440 at 96 dpi") << QStringLiteral("2560x1440x24") << QStringList{QStringLiteral("QT_FONT_DPI=96")}
                                             << QStringLiteral("1.3333 1.3333 14 18 2560 1440 2560 1440");
        // Here 1280 / 1920 = 0.6667 and 0.6667 * 96 / 72 = 0.8889, so a font size of 13 becomes
        // 11.56 and then 12.
        QTest::newRow("1280x800 at 72 dpi") << QStringLiteral("1280x800x24") << QStringList{QStringLiteral("QT_FONT_DPI=72")}
                                            << QStringLiteral("0.6667 0.8889 7 12 1280 800 1280 800");
        // Higher density lowers only the font ratio: 96 / 144 = 0.6667, which takes 13 to 8.67 and
        // then 9.
        QTest::newRow("1920x1080 at 144 dpi") << QStringLiteral("1920x1080x24") << QStringList{QStringLiteral("QT_FONT_DPI=144")}
                                              << QStringLiteral("1.0000 0.6667 10 9 1920 1080 1920 1080");
        // Qt sizes are device-independent: a doubled screen counts as its half.
        QTest::newRow("3840x2160 scaled by 2")
            << QStringLiteral("3840x2160x24") << QStringList{QStringLiteral("QT_FONT_DPI=192"), QStringLiteral("QT_SCREEN_SCALE_FACTORS=2")}
            << QStringLiteral("1.0000 1.0000 10 13 1920 1080 3840 2160");
    }

    void screenRatios()
    {
        QFETCH(QString, screen);
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        testsupport::ChildOptions child{.underXvfb = true};
        child.environment.insert(QStringLiteral("VELMORA_XVFB_SCREEN"), screen);
        // Blanks out scale settings that the caller's environment may hold, since they would
        // change the sizes Qt reports. The row's own settings follow and so have the last word.
        child.environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString());
        child.environment.insert(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"), QString());
        // Splits at the first equals sign: "QT_FONT_DPI=96" gives the name QT_FONT_DPI and the
        // value 96.
        for (const QString &setting : environment)
            child.environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        const testsupport::ChildRun run = testsupport::runThisProgram({QStringLiteral("--ratios")}, child);
        QVERIFY2(run.passed(), run.err.constData());
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), expected);
    }

    void screenSizeFollowsPrimaryScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        Utils utils;
        QCOMPARE(utils.width(), screen->geometry().width());
        QCOMPARE(utils.height(), screen->geometry().height());
        QCOMPARE(utils.scaledWidth(), utils.width());
        QCOMPARE(utils.scaledHeight(), utils.height());
        QCOMPARE(Utils::getScreenSize(), screen->size());
        QVERIFY(Utils::getPrimaryScreenId() != 0);
        // An id that matches no screen gives a default QSize, which is invalid (-1 by -1) and not
        // 0 by 0.
        QCOMPARE(Utils::getScreenSize(-12345), QSize());
        QCOMPARE(utils.scaleDimension(0), 0.0);
        QVERIFY(!utils.touchScreen());
        QCOMPARE(utils.platformSafeMargins(), QRect(0, 0, 0, 0));
    }

    void isBackgroundValid_data()
    {
        // The rows below create files in this folder while the table is being built, so it has to
        // exist by now.
        QVERIFY(m_folder.isValid());
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("valid");
        // 2 * 1024 * 1024 = 2097152 bytes; the limit itself is still allowed and the next row
        // exceeds it by one.
        QTest::newRow("exactly 2 MiB") << urlOf(fileOfSize("two.png", 2097152)) << true;
        QTest::newRow("one byte more") << urlOf(fileOfSize("big.png", 2097153)) << false;
        QTest::newRow("small") << urlOf(fileOfSize("small.png", 10)) << true;
        // Existence is not part of the check: a file URL that leads nowhere still counts as valid.
        QTest::newRow("missing file") << urlOf(m_folder.filePath("missing.png")) << true;
        QTest::newRow("web address") << QStringLiteral("https://example.com/a.png") << false;
        QTest::newRow("plain path") << fileOfSize("plain.png", 10) << false;
        QTest::newRow("capital scheme") << QStringLiteral("FILE://") + fileOfSize("caps.png", 10) << false;
        QTest::newRow("empty") << QString() << false;
    }

    void isBackgroundValid()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QCOMPARE(Utils().isBackgroundValid(file), valid);
    }

    void isLocalFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("local");
        QTest::newRow("file URL") << QStringLiteral("file:///tmp/picture.png") << true;
        // The blank is left unencoded on purpose; the text need not be a strictly valid URL.
        QTest::newRow("file URL with blank") << QStringLiteral("file:///tmp/my picture.png") << true;
        QTest::newRow("capital scheme") << QStringLiteral("FILE:///tmp/picture.png") << false;
        QTest::newRow("web address") << QStringLiteral("https://example.com/picture.png") << false;
        QTest::newRow("plain path") << QStringLiteral("/tmp/picture.png") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void isLocalFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, local);
        QCOMPARE(Utils().isLocalFile(path), local);
    }

    void copyToClipboard()
    {
        const QString text = QStringLiteral("meeting 1234567890");
        Utils().copyToClipboard(text);
        // Read back after the temporary Utils is gone, so the text must not depend on that
        // object's lifetime.
        QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), text);
    }

    void isConfirmationKey_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("confirms");
        // Qt reports the main Return key and the keypad's Enter as different keys, and both have
        // to confirm.
        QTest::newRow("return") << int(Qt::Key_Return) << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("space") << int(Qt::Key_Space) << true;
        QTest::newRow("tab") << int(Qt::Key_Tab) << false;
        QTest::newRow("escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
    }

    void isConfirmationKey()
    {
        QFETCH(int, key);
        QFETCH(bool, confirms);
        QCOMPARE(Utils().isConfirmationKey(key), confirms);
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    // Decided before any application object exists, since printRatios creates its own and a
    // process may hold only one at a time. It also keeps "--ratios" away from the test runner's
    // option parser.
    if (argc > 1 && qstrcmp(argv[1], "--ratios") == 0)
        return printRatios(argc, argv);
    QGuiApplication app(argc, argv);
    TestUtils test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_utils.moc"
