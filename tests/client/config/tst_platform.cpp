#include "client/config/HardwareIdentifier.h"
#include "client/config/OsUtils.h"
#include "client/config/UtilsLinux.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/ProcessInfo.h"

#include <QtTest>

#include <memory>

class TestPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hardwareIdentifierForm()
    {
        const QString id = corvane::HardwareIdentifier::instance().GUID();
        QCOMPARE(id.size(), 40);
        const QRegularExpression form(QStringLiteral(
            "^X/\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$"));
        QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
        QCOMPARE(corvane::HardwareIdentifier::instance().GUID(), id);
    }

    void versionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("version");
        QTest::newRow("debian") << QStringLiteral("12") << true << QStringLiteral("12.0.0");
        QTest::newRow("ubuntu") << QStringLiteral("22.04") << true << QStringLiteral("22.4.0");
        QTest::newRow("three parts") << QStringLiteral("14.2.1") << true << QStringLiteral("14.2.1");
        QTest::newRow("kernel") << QStringLiteral("6.1.0-18-amd64") << true << QStringLiteral("6.1.0");
        QTest::newRow("rolling") << QStringLiteral("rolling") << false << QStringLiteral("0.0.0");
        QTest::newRow("empty") << QString() << false << QStringLiteral("0.0.0");
    }

    void versionText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, version);
        platform::foundation::OperatingSystemVersion v;
        QCOMPARE(platform::foundation::parseVersionText(text, &v), ok);
        QCOMPARE(QStringLiteral("%1.%2.%3").arg(v.majorVersion).arg(v.minorVersion).arg(v.patchVersion), version);
    }

    void runningSystemVersion()
    {
        std::unique_ptr<corvane::OsUtilsInterface> os(corvane::OsUtilsFactory::Create());
        QCOMPARE(corvane::OsUtilsInterface::OS_NAME, QStringLiteral("linux"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(os->getOsVersion()).hasMatch());
        QVERIFY(os->getOsVersion() != QStringLiteral("0.0.0"));
    }

    void resourcePath()
    {
        platform::foundation::setResourcePathOverride(QStringLiteral("/opt/velmora/"));
        QCOMPARE(UtilsLinux::getResourcePath(QStringLiteral("assets")), QStringLiteral("/opt/velmora/assets"));
        platform::foundation::setResourcePathOverride(QString());
        QVERIFY(UtilsLinux::getResourcePath(QStringLiteral("assets")).endsWith(QStringLiteral("/assets")));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
