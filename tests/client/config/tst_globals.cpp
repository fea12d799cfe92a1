#include "client/config/Globals.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Openssl.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestMain.h"

#include <QSslKey>
#include <QTemporaryDir>
#include <QtTest>

using corvane::Globals;
using testsupport::ChildRun;
using testsupport::readFile;
using testsupport::runChildScenario;
using testsupport::sourceFile;

// Globals is a process-wide singleton that takes over logging, so every case runs in a
// child process of this test program ("--scenario NAME ..."), with its own data
// location (XDG_DATA_HOME).

namespace {

QString dataHome()
{
    return qEnvironmentVariable("XDG_DATA_HOME");
}

// Folders and log file of "My App" by "Org Name"; messages of every level.
int scenarioLog(const QString &marker)
{
    Globals *globals = Globals::instance();
    const QString data = dataHome() + QStringLiteral("/OrgName/MyApp");
    CHECK(globals->dataFolder().absolutePath() == data);
    CHECK(globals->logFolder().absolutePath() == data + QStringLiteral("/log"));
    CHECK(globals->mediaFolder().absolutePath() == data + QStringLiteral("/media"));
    CHECK(globals->logFileName() == data + QStringLiteral("/log/MyApp.log"));
    CHECK(globals->dataFolder().exists() && globals->logFolder().exists() && globals->mediaFolder().exists());
    qDebug() << "debug" << marker;
    qInfo() << "info" << marker;
    qWarning() << "warning" << marker;
    qCritical() << "critical" << marker;
    return 0;
}

// Eleven messages of 1 MiB: the file passes 10 MiB once and rolls.
int scenarioRoll()
{
    Globals::instance();
    const QString block(1 << 20, QLatin1Char('x'));
    for (int i = 0; i < 11; ++i)
        qInfo().noquote() << block;
    return 0;
}

int scenarioConfigFile()
{
    Globals *globals = Globals::instance();
    const QString name = QStringLiteral("globals-test-%1.ku").arg(QCoreApplication::applicationPid());
    globals->setConfigFile(name);
    CHECK(globals->configFile() == globals->dataFolder().filePath(name));
    CHECK(!QFile::exists(globals->configFile()));

    const QString nextToProgram = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    QFile file(nextToProgram);
    CHECK(file.open(QIODevice::WriteOnly));
    file.close();
    const QString found = globals->configFile();
    QFile::remove(nextToProgram);
    CHECK(found == nextToProgram);
    return 0;
}

int scenarioTls(const QString &workFolder)
{
    Globals *globals = Globals::instance();
    const QString chain = sourceFile("certificates/ssl_cert.pem");
    const QString key = sourceFile("certificates/velmorabox_key-nopass.pem");
    CHECK(globals->key().isEmpty());

    globals->setLocalSSLConfig({chain, key});
    QSslConfiguration local = globals->localSSLConfig();
    CHECK(local.localCertificateChain().size() == 3);
    CHECK(local.localCertificateChain().at(0).subjectInfo(QSslCertificate::CommonName).value(0)
          == QStringLiteral("velmorabox.local"));
    CHECK(local.localCertificateChain().at(0).issuerDisplayName()
          == local.localCertificateChain().at(1).subjectDisplayName());
    CHECK(!local.privateKey().isNull());
    CHECK(local.peerVerifyMode() == QSslSocket::VerifyNone);
    CHECK(local.protocol() == QSsl::TlsV1_2OrLater);
    CHECK(globals->key().startsWith(QStringLiteral("-----BEGIN RSA PRIVATE KEY-----\n")));
    const QString keyText = globals->key();

    // The key text is the TLS back end's PEM of the key, whatever PEM form the file has.
    const QString pkcs8 = workFolder + QStringLiteral("/key8.pem");
    CHECK(testsupport::writeFile(pkcs8, testsupport::runOpenssl({QStringLiteral("pkcs8"), QStringLiteral("-topk8"),
                                                                 QStringLiteral("-nocrypt")},
                                                                readFile(key))));
    CHECK(readFile(pkcs8).startsWith("-----BEGIN PRIVATE KEY-----"));
    globals->setLocalSSLConfig({chain, pkcs8});
    CHECK(globals->key() == keyText);
    CHECK(globals->localSSLConfig().privateKey() == QSslKey(readFile(key), QSsl::Rsa));

    // A key file that cannot be opened changes nothing.
    globals->setLocalSSLConfig({sourceFile("tests/support/certs/receiver.pem"), workFolder + QStringLiteral("/none")});
    CHECK(globals->key() == keyText);
    CHECK(globals->localSSLConfig().localCertificateChain().size() == 3);

    // A file that holds no key sets a null key and empties the key text.
    globals->setLocalSSLConfig({chain, chain});
    CHECK(globals->localSSLConfig().privateKey().isNull());
    CHECK(globals->key().isEmpty());

    // The API key is enciphered under a pass phrase.
    const QString apiKey = workFolder + QStringLiteral("/api.key");
    QFile keyFile(key);
    CHECK(keyFile.open(QIODevice::ReadOnly));
    QFile encrypted(apiKey);
    CHECK(encrypted.open(QIODevice::WriteOnly));
    encrypted.write(QSslKey(&keyFile, QSsl::Rsa).toPem("phrase-1"));
    encrypted.close();
    const QString apiCertificate = sourceFile("tests/support/certs/receiver.pem");
    globals->setApiSSLConfig({apiCertificate, apiKey}, QStringLiteral("phrase-1"));
    CHECK(!globals->apiSSLConfig().privateKey().isNull());
    CHECK(globals->apiSSLConfig().localCertificateChain().size() == 1);
    CHECK(globals->apiSSLConfig().peerVerifyMode() == QSslSocket::VerifyNone);
    CHECK(globals->key().isEmpty());
    globals->setApiSSLConfig({apiCertificate, apiKey}, QStringLiteral("phrase-2"));
    CHECK(globals->apiSSLConfig().privateKey().isNull());
    const QString apiKey8 = workFolder + QStringLiteral("/api8.key");
    CHECK(testsupport::writeFile(apiKey8, testsupport::runOpenssl({QStringLiteral("pkcs8"), QStringLiteral("-topk8"),
                                                                   QStringLiteral("-v2"), QStringLiteral("aes-256-cbc"),
                                                                   QStringLiteral("-passout"),
                                                                   QStringLiteral("pass:phrase-3")},
                                                                  readFile(key))));
    globals->setApiSSLConfig({apiCertificate, apiKey8}, QStringLiteral("phrase-3"));
    CHECK(globals->apiSSLConfig().privateKey() == QSslKey(readFile(key), QSsl::Rsa));
    return 0;
}

int runGlobalsScenario(const QStringList &arguments)
{
    const QString name = arguments.value(0);
    if (name == QLatin1String("log"))
        return scenarioLog(arguments.value(1));
    if (name == QLatin1String("roll"))
        return scenarioRoll();
    if (name == QLatin1String("configfile"))
        return scenarioConfigFile();
    if (name == QLatin1String("tls"))
        return scenarioTls(arguments.value(1));
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
}

QRegularExpression logLine(const QString &level, const QString &message)
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,\\d{3}\\|%1\\|[^|]+\\|%2$")
                                  .arg(level, QRegularExpression::escape(message)),
                              QRegularExpression::MultilineOption);
}

} // namespace

class TestGlobals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldersAndLog()
    {
        QTemporaryDir home;
        const QString logFile = home.filePath(QStringLiteral("OrgName/MyApp/log/MyApp.log"));
        for (const QString &marker : {QStringLiteral("first"), QStringLiteral("second")}) {
            const ChildRun run = runChildScenario(home.path(), {QStringLiteral("log"), marker});
            QVERIFY2(run.passed(), run.err.constData());
            const QString file = QString::fromUtf8(readFile(logFile));
            const QString console = QString::fromUtf8(run.out);
            for (const QString &output : {file, console}) {
                QVERIFY2(logLine(QStringLiteral("INFO"), QStringLiteral("info \"%1\"").arg(marker)).match(output).hasMatch(),
                         qPrintable(output));
                QVERIFY(logLine(QStringLiteral("WARN"), QStringLiteral("warning \"%1\"").arg(marker)).match(output).hasMatch());
                QVERIFY(logLine(QStringLiteral("ERROR"), QStringLiteral("critical \"%1\"").arg(marker)).match(output).hasMatch());
                QVERIFY(!output.contains(QStringLiteral("debug \"")));
            }
            // Messages from before the logger exists go to Qt's default output.
            QVERIFY(run.err.contains("DataFolder: \"" + home.filePath(QStringLiteral("OrgName/MyApp")).toUtf8() + '"'));
            QVERIFY(!file.contains(QStringLiteral("DataFolder:")));
        }
        // The second run appends.
        const QString file = QString::fromUtf8(readFile(logFile));
        QVERIFY(file.indexOf(QStringLiteral("info \"first\"")) >= 0);
        QVERIFY(file.indexOf(QStringLiteral("info \"first\"")) < file.indexOf(QStringLiteral("info \"second\"")));
    }

    void logRollsAtTenMebibytes()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("OrgName/MyApp/log")));
        const QString logFile = home.filePath(QStringLiteral("OrgName/MyApp/log/MyApp.log"));
        for (int i = 1; i <= 5; ++i) {
            QFile backup(logFile + QStringLiteral(".%1").arg(i));
            QVERIFY(backup.open(QIODevice::WriteOnly));
            backup.write(QByteArray("backup ") + QByteArray::number(i));
        }
        const ChildRun run = runChildScenario(home.path(), {QStringLiteral("roll")},
                                              {.output = testsupport::ChildOutput::DiscardStandardOutput});
        QVERIFY2(run.passed(), run.err.constData());
        QVERIFY(QFileInfo(logFile + QStringLiteral(".1")).size() >= 10485760);
        QVERIFY(QFileInfo(logFile).size() < 10485760);
        QVERIFY(QFileInfo(logFile).size() > (1 << 20));
        for (int i = 2; i <= 5; ++i)
            QCOMPARE(readFile(logFile + QStringLiteral(".%1").arg(i)), QByteArray("backup ") + QByteArray::number(i - 1));
        QVERIFY(!QFile::exists(logFile + QStringLiteral(".6")));
    }

    void configFile()
    {
        QTemporaryDir home;
        const ChildRun run = runChildScenario(home.path(), {QStringLiteral("configfile")});
        QVERIFY2(run.passed(), run.err.constData());
    }

    void tlsConfigurations()
    {
        QTemporaryDir home;
        const ChildRun run = runChildScenario(home.path(), {QStringLiteral("tls"), home.path()});
        QVERIFY2(run.passed(), run.err.constData());
    }
};

VELMORA_TEST_MAIN(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--scenario")) {
        QCoreApplication::setApplicationName(QStringLiteral("My App"));
        QCoreApplication::setOrganizationName(QStringLiteral("Org Name"));
        return runGlobalsScenario(arguments.mid(2));
    }
    TestGlobals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_globals.moc"
