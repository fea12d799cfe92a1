#include "client/config/APSettings.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using corvane::APSettings;

using Setter = std::function<void(APSettings &)>;
Q_DECLARE_METATYPE(Setter)

// The settings file has no name, so the values live in this process only; every
// object of the process sees the same ones.
class TestAPSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First, while nothing is set.
    void emptyStore()
    {
        APSettings settings;
        QCOMPARE(settings.name(), QString());
        QCOMPARE(settings.password(), QString());
        QCOMPARE(settings.ip(), QString());
        QCOMPARE(settings.netmask(), QString());
        QCOMPARE(settings.band(), QString());
        QCOMPARE(settings.share(), false);
        QCOMPARE(settings.releaseChannel(), QStringLiteral("1"));
    }

    void setters_data()
    {
        QTest::addColumn<Setter>("set");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("name") << Setter([](APSettings &s) { s.setName(QStringLiteral("Room 4")); })
                              << QStringList{"SSID=Room 4"} << QByteArray("nameChanged") << QVariant("Room 4");
        QTest::newRow("password") << Setter([](APSettings &s) { s.setPassword(QStringLiteral("p4ss")); })
                                  << QStringList{"PASSPHRASE=p4ss"} << QByteArray("passwordChanged")
                                  << QVariant("p4ss");
        QTest::newRow("channel") << Setter([](APSettings &s) { s.setReleaseChannel(QStringLiteral("11")); })
                                 << QStringList{"CHANNEL=11"} << QByteArray("channelChanged") << QVariant("11");
        QTest::newRow("ip") << Setter([](APSettings &s) { s.setIp(QStringLiteral("192.168.12.1")); })
                            << QStringList{"GATEWAY=192.168.12.1"} << QByteArray("ipChanged")
                            << QVariant("192.168.12.1");
        QTest::newRow("netmask") << Setter([](APSettings &s) { s.setNetmask(QStringLiteral("255.255.255.0")); })
                                 << QStringList{"NETMASK=255.255.255.0"} << QByteArray("netmaskChanged")
                                 << QVariant("255.255.255.0");
        QTest::newRow("band") << Setter([](APSettings &s) { s.setBand(APSettings::kBand5Ghz); })
                              << QStringList{"FREQ_BAND=5"} << QByteArray("bandChanged") << QVariant("5");
        QTest::newRow("share on") << Setter([](APSettings &s) { s.setShare(true); })
                                  << QStringList{"SHARE_METHOD=nat", "INTERNET_IFACE=eth0"}
                                  << QByteArray("shareChanged") << QVariant(true);
        QTest::newRow("share off") << Setter([](APSettings &s) { s.setShare(false); })
                                   << QStringList{"SHARE_METHOD=none", "INTERNET_IFACE="}
                                   << QByteArray("shareChanged") << QVariant(false);
        QTest::newRow("PAC proxy on") << Setter([](APSettings &s) { s.setPacProxy(true); })
                                      << QStringList{"PAC_PROXY=enable"} << QByteArray("pacProxyChanged")
                                      << QVariant(true);
        QTest::newRow("PAC proxy off") << Setter([](APSettings &s) { s.setPacProxy(false); })
                                       << QStringList{"PAC_PROXY=disable"} << QByteArray("pacProxyChanged")
                                       << QVariant(false);
        QTest::newRow("Atheros") << Setter([](APSettings &s) { s.setAtheros(true); })
                                 << QStringList{"HT_CAPAB=" + APSettings::kAtherosCapabilities} << QByteArray()
                                 << QVariant();
        QTest::newRow("Intel") << Setter([](APSettings &s) { s.setAtheros(false); })
                               << QStringList{"HT_CAPAB=" + APSettings::kIntelCapabilities} << QByteArray()
                               << QVariant();
    }

    // Each setter writes and signals every time, also with the value already stored.
    void setters()
    {
        QFETCH(Setter, set);
        QFETCH(QStringList, stored);
        QFETCH(QByteArray, signal);
        QFETCH(QVariant, argument);
        APSettings settings;
        QList<QVariantList> emitted;
        const QMetaObject *meta = settings.metaObject();
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(&settings, meta->method(i)));
        }
        for (const QString &entry : stored)
            settings.setValue(entry.section(QLatin1Char('='), 0, 0), QStringLiteral("before"));

        set(settings);
        set(settings);
        for (const QString &entry : stored) {
            const QString key = entry.section(QLatin1Char('='), 0, 0);
            QVERIFY(settings.contains(key));
            QCOMPARE(settings.value(key).toString(), entry.section(QLatin1Char('='), 1));
        }
        QStringList signalNames;
        for (const auto &spy : spies) {
            for (const QVariantList &arguments : qAsConst(*spy)) {
                signalNames.append(QString::fromLatin1(spy->signal()));
                QCOMPARE(arguments, QVariantList{argument});
            }
        }
        const QString expected = signal.isEmpty() ? QString() : QString::fromLatin1(signal + '(');
        QCOMPARE(signalNames.size(), signal.isEmpty() ? 0 : 2);
        for (const QString &name : qAsConst(signalNames))
            QVERIFY2(name.startsWith(expected), qPrintable(name));
    }

    void shareReadsAnyMethodButNone_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("share");
        QTest::newRow("none") << QStringLiteral("none") << false;
        QTest::newRow("nat") << QStringLiteral("nat") << true;
        QTest::newRow("bridge") << QStringLiteral("bridge") << true;
        QTest::newRow("None") << QStringLiteral("None") << true;
    }

    void shareReadsAnyMethodButNone()
    {
        QFETCH(QString, method);
        QFETCH(bool, share);
        APSettings settings;
        settings.setValue(APSettings::kShareKey, method);
        QCOMPARE(settings.share(), share);
        // Another object reads the same values.
        QCOMPARE(APSettings().share(), share);
    }
};

QTEST_GUILESS_MAIN(TestAPSettings)
#include "tst_apsettings.moc"
