// The whiteboard's settings store: every write through it is announced, a key is
// written only once by setValueIfNotSet, and empty texts count as missing.

#include "tests/support/PrivateHome.h"
#include "whiteboard/core/Settings.h"

#include <QSignalSpy>
#include <QtTest>

// The test functions share one store on disk: a default-constructed Settings and a
// default-constructed QSettings both find it through the organisation and application names. Those
// names must be set before the first store is built, and init() empties the store before each test
// function and data row.
class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A failure here ends the run before init() clears anything, since Qt Test skips the test
        // functions once initTestCase() has failed.
        QVERIFY(m_home.isValid());
        // Becomes the directory of the settings file, with the application name as its base name:
        // VelmoraTest/settings.conf, the path checked in writesAndAnnounces().
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("settings"));
    }

    void init()
    {
        Settings settings;
        settings.clear();
    }

    void writesAndAnnounces()
    {
        Settings settings;
        QSignalSpy changed(&settings, &Settings::settingChanged);
        settings.setValue(QStringLiteral("a/b"), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("a/b"));
        // The store may hold writes back for a while; flushing puts the file on disk for the check
        // below and lets status() report on the write.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
        // Written to the application's default store, which another object reads.
        QCOMPARE(Settings().value(QStringLiteral("a/b")).toInt(), 3);
        QCOMPARE(QSettings().value(QStringLiteral("a/b")).toInt(), 3);
        QVERIFY(QFile::exists(m_home.configPath() + QStringLiteral("/VelmoraTest/settings.conf")));
    }

    void setValueIfNotSet_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<int>("signals");

        QTest::newRow("missing") << QVariant() << QVariant(QStringLiteral("new")) << 1;
        QTest::newRow("set") << QVariant(QStringLiteral("old")) << QVariant(QStringLiteral("old")) << 0;
        // A key holding an empty text is there all the same.
        QTest::newRow("empty text") << QVariant(QString()) << QVariant(QString()) << 0;
    }

    void setValueIfNotSet()
    {
        QFETCH(QVariant, before);
        QFETCH(QVariant, expected);
        QFETCH(int, signals);

        Settings settings;
        if (before.isValid())
            settings.setValue(QStringLiteral("key"), before);
        // Created after the preparing write, whose own announcement would otherwise be counted and
        // turn the 0 of the "set" row into 1.
        QSignalSpy changed(&settings, &Settings::settingChanged);
        settings.setValueIfNotSet(QStringLiteral("key"), QStringLiteral("new"));
        QCOMPARE(changed.count(), signals);
        QCOMPARE(settings.value(QStringLiteral("key")).toString(), expected.toString());
    }

    void reading_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("boolTrueDefault");
        QTest::addColumn<bool>("boolFalseDefault");

        QTest::newRow("missing") << QVariant() << true << true << false;
        // Empty, yet present: the stored text reads as false even where the default is true, so
        // the default serves missing keys alone.
        QTest::newRow("empty text") << QVariant(QString()) << true << false << false;
        QTest::newRow("text") << QVariant(QStringLiteral("x")) << false << true << true;
        QTest::newRow("true") << QVariant(true) << false << true << true;
        // A zero counts as a value, not as empty, and reads as false whatever the default.
        QTest::newRow("zero") << QVariant(0) << false << false << false;
    }

    void reading()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, empty);
        QFETCH(bool, boolTrueDefault);
        QFETCH(bool, boolFalseDefault);

        const QString key = QStringLiteral("read");
        {
            Settings writer;
            if (stored.isValid())
                writer.setValue(key, stored);
        }
        // Read back from the file, as text.
        Settings settings;
        QCOMPARE(settings.isEmpty(key), empty);
        QCOMPARE(settings.boolValue(key, true), boolTrueDefault);
        QCOMPARE(settings.boolValue(key), boolFalseDefault);
        // An empty text stays valid, which is how value() tells it from a missing key although
        // isEmpty() is true for both.
        QCOMPARE(settings.value(key).isValid(), stored.isValid());
        QCOMPARE(settings.value(key, 7).isValid(), true);
    }

    void initToDefaultsOnce()
    {
        Settings settings;
        QSignalSpy changed(&settings, &Settings::settingChanged);
        settings.initToDefaults();
        settings.initToDefaults();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("testproperty"));
        // boolValue() falls back to false here, so true has to come from the stored default.
        QVERIFY(settings.boolValue(QStringLiteral("testproperty")));
    }

private:
    testsupport::PrivateHome m_home;
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
