#include "client/config/Globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>

#include <openssl/bio.h>
#include <openssl/buffer.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/rollingfileappender.h>

// GCC says it builds with AddressSanitizer by __SANITIZE_ADDRESS__, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VELMORA_ADDRESS_SANITIZER)
// log4cxx 1.0 frees its fixed-window rolling policy's private part through a base type
// of another size when the appender goes at exit: harmless with the system allocator,
// but AddressSanitizer aborts on it. Every program that logs through Globals links this.
extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace corvane {

namespace {

const QString loggingPattern = QStringLiteral("%d{ISO8601}|%p|%t|%m%n");
constexpr size_t kMaxLogFileSize = 10485760;
constexpr int kMaxLogBackupIndex = 5;

QString withoutBlanks(QString name)
{
    return name.remove(QLatin1Char(' '));
}

QString genericDataBase()
{
    return QDir(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0)).absolutePath();
}

// Enters the folder name below dir, creating it first when it is not there. A folder
// that cannot be made leaves dir where it was.
void descend(QDir &dir, const QString &name)
{
    if (dir.cd(name))
        return;
    dir.mkpath(name);
    dir.cd(name);
}

void routeQtMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    log4cxx::LevelPtr level;
    switch (type) {
    case QtDebugMsg:
        level = log4cxx::Level::getDebug();
        break;
    case QtInfoMsg:
        level = log4cxx::Level::getInfo();
        break;
    case QtWarningMsg:
        level = log4cxx::Level::getWarn();
        break;
    case QtCriticalMsg:
        level = log4cxx::Level::getError();
        break;
    case QtFatalMsg:
        level = log4cxx::Level::getFatal();
        break;
    }
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    if (root->isEnabledFor(level))
        root->forcedLog(level, message.toStdString());
}

// The RSA private key of a PEM text (PKCS#1 or PKCS#8, enciphered under passPhrase or
// not) as the TLS back end writes it unenciphered ("RSA PRIVATE KEY"); empty when the
// text holds no RSA private key that passPhrase opens. Read with the crypto library
// itself, which the store's cipher has loaded already, not through the TLS back end.
QByteArray rsaKeyPem(const QByteArray &text, const QByteArray &passPhrase)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> in(BIO_new_mem_buf(text.constData(), int(text.size())),
                                                       &BIO_free);
    // With a pass phrase given and no callback, an enciphered key never prompts.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        in ? PEM_read_bio_PrivateKey(in.get(), nullptr, nullptr, const_cast<char *>(passPhrase.constData())) : nullptr,
        &EVP_PKEY_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
    BUF_MEM *written = nullptr;
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA") || !out
        || !PEM_write_bio_PrivateKey_traditional(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
        || BIO_get_mem_ptr(out.get(), &written) <= 0 || !written) {
        // No failure of ours may be read later as one of a TLS connection.
        ERR_clear_error();
        return QByteArray();
    }
    return QByteArray(written->data, int(written->length));
}

} // namespace

Globals *Globals::instance()
{
    static Globals globals;
    return &globals;
}

Globals::Globals()
    : QObject(nullptr)
    , m_logLevel(log4cxx::Level::INFO_INT)
{
    preCalculeLogFileName();
    initFolders();
}

Globals::~Globals()
{
    // Messages of the last static destructors go to Qt's default output, not to a
    // logger that may already be gone.
    qInstallMessageHandler(nullptr);
}

void Globals::preCalculeLogFileName()
{
    const QString app = withoutBlanks(QCoreApplication::applicationName());
    const QString org = withoutBlanks(QCoreApplication::organizationName());
    m_logFileName = genericDataBase() + QLatin1Char('/') + org + QLatin1Char('/') + app + QStringLiteral("/log/")
        + app + QStringLiteral(".log");
}

void Globals::initFolders()
{
    QDir dir(genericDataBase());
    descend(dir, withoutBlanks(QCoreApplication::organizationName()));
    descend(dir, withoutBlanks(QCoreApplication::applicationName()));
    m_dataFolder = dir;
    m_logFolder = m_dataFolder;
    descend(m_logFolder, QStringLiteral("log"));
    m_mediaFolder = m_dataFolder;
    descend(m_mediaFolder, QStringLiteral("media"));
    qDebug() << "DataFolder:" << m_dataFolder.path();
    qDebug() << "LogFolder:" << m_logFolder.path();
    initLogger();
}

void Globals::initLogger()
{
    const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
    m_logLevel = log4cxx::Level::INFO_INT;
    const log4cxx::LevelPtr level = log4cxx::Level::toLevel(m_logLevel);
    qInfo() << "Logger will be set to level:" << QString::fromStdString(level->toString());
    if (!m_logFolder.exists())
        m_logFolder.mkpath(QStringLiteral("."));

    log4cxx::helpers::Pool pool;
    auto layout = std::make_shared<log4cxx::PatternLayout>(loggingPattern.toStdString());
    layout->activateOptions(pool);

    auto file = std::make_shared<log4cxx::rolling::RollingFileAppender>();
    file->setName("File Appender");
    file->setLayout(layout);
    file->setFile(m_logFileName.toStdString());
    file->setAppend(true);
    file->setMaximumFileSize(kMaxLogFileSize);
    file->setMaxBackupIndex(kMaxLogBackupIndex);
    file->setThreshold(level);
    file->activateOptions(pool);
    root->addAppender(file);

    auto console = std::make_shared<log4cxx::ConsoleAppender>(layout, log4cxx::ConsoleAppender::getSystemOut());
    console->setName("Console Appender");
    console->setThreshold(level);
    console->activateOptions(pool);
    root->addAppender(console);

    qInstallMessageHandler(routeQtMessage);
    // Statics that log while they go (the camera) outlive the logger's own statics: from
    // the application's end on, messages go to Qt's default output.
    qAddPostRoutine([] { qInstallMessageHandler(nullptr); });
}

QDir Globals::dataFolder() const
{
    return m_dataFolder;
}

QDir Globals::logFolder() const
{
    return m_logFolder;
}

QString Globals::logFileName() const
{
    return m_logFileName;
}

QDir Globals::mediaFolder() const
{
    return m_mediaFolder;
}

void Globals::setDataFolder(const QString &path)
{
    m_dataFolder = QDir(path);
}

void Globals::setLogFolder(const QString &path)
{
    m_logFolder = QDir(path);
}

void Globals::setMediaFolder(const QString &path)
{
    m_mediaFolder = QDir(path);
}

void Globals::setLogFileName(const QString &path)
{
    m_logFileName = path;
}

void Globals::setConfigFile(const QString &fileName)
{
    m_configFile = fileName;
}

QString Globals::configFile() const
{
    const QString candidate = QDir(QCoreApplication::applicationDirPath()).filePath(m_configFile);
    if (QFileInfo::exists(candidate))
        return candidate;
    return m_dataFolder.filePath(m_configFile);
}

bool Globals::readPair(const QPair<QString, QString> &files, const QByteArray &passPhrase, TlsPair *pair)
{
    QFile keyFile(files.second);
    if (!keyFile.open(QIODevice::ReadOnly))
        return false;
    pair->key = rsaKeyPem(keyFile.readAll(), passPhrase);
    QFile chainFile(files.first);
    pair->chain = chainFile.open(QIODevice::ReadOnly) ? chainFile.readAll() : QByteArray();
    pair->set = true;
    pair->configuration.reset();
    return true;
}

QSslConfiguration Globals::configurationOf(const TlsPair &pair)
{
    if (!pair.configuration) {
        QSslConfiguration configuration;
        if (pair.set) {
            configuration.setLocalCertificateChain(QSslCertificate::fromData(pair.chain, QSsl::Pem));
            configuration.setPrivateKey(QSslKey(pair.key, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey));
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            configuration.setProtocol(QSsl::TlsV1_2OrLater);
        }
        pair.configuration = configuration;
    }
    return *pair.configuration;
}

void Globals::setLocalSSLConfig(const QPair<QString, QString> &files)
{
    if (readPair(files, QByteArray(), &m_localTls))
        m_key = QString::fromUtf8(m_localTls.key);
}

void Globals::setApiSSLConfig(const QPair<QString, QString> &files, const QString &passPhrase)
{
    readPair(files, passPhrase.toUtf8(), &m_apiTls);
}

QSslConfiguration Globals::localSSLConfig() const
{
    return configurationOf(m_localTls);
}

QSslConfiguration Globals::apiSSLConfig() const
{
    return configurationOf(m_apiTls);
}

QString Globals::key() const
{
    return m_key;
}

} // namespace corvane
