#pragma once

#include <QDir>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>
#include <QString>

#include <optional>

namespace corvane {

// Where the client keeps its files, the two TLS configurations of the program and the
// logger. Created at start-up, right after the application and organisation names are
// set; the first call makes the data, log and media folders and starts logging.
class Globals : public QObject
{
    Q_OBJECT

public:
    static Globals *instance();
    ~Globals() override;

    QDir dataFolder() const;
    QDir logFolder() const;
    QString logFileName() const;
    QDir mediaFolder() const;

    void setDataFolder(const QString &path);
    void setLogFolder(const QString &path);
    void setMediaFolder(const QString &path);
    // The running file appender keeps the file it opened.
    void setLogFileName(const QString &path);

    // Bare file name of the machine settings store.
    void setConfigFile(const QString &fileName);
    // The store next to the executable when one is there, else in the data folder.
    QString configFile() const;

    // Certificate chain file and unencrypted RSA key file (PEM).
    void setLocalSSLConfig(const QPair<QString, QString> &files);
    // Certificate file and RSA key file enciphered under passPhrase (PEM).
    void setApiSSLConfig(const QPair<QString, QString> &files, const QString &passPhrase);
    QSslConfiguration localSSLConfig() const;
    QSslConfiguration apiSSLConfig() const;

    // PEM text of the local private key: the key string of the machine settings store.
    QString key() const;

    // Writes the block of lines that opens every run's log (defined with the shell,
    // which owns the version it reports).
    void headerLogSysInfo();

private:
    Globals();

    void preCalculeLogFileName();
    void initFolders();
    void initLogger();

    // A TLS pair as given: the certificate chain as its file holds it, the key as the
    // unenciphered PEM of the RSA private key (empty when there is none the pass phrase
    // opens). The configuration is made at its first use: the first TLS object made loads
    // the TLS back end, its ciphers and the system's authorities, which start-up does not
    // need.
    struct TlsPair
    {
        bool set = false;
        QByteArray chain;
        QByteArray key;
        mutable std::optional<QSslConfiguration> configuration;
    };
    static bool readPair(const QPair<QString, QString> &files, const QByteArray &passPhrase, TlsPair *pair);
    static QSslConfiguration configurationOf(const TlsPair &pair);

    TlsPair m_localTls;
    TlsPair m_apiTls;
    QString m_key;
    QString m_configFile;
    QDir m_logFolder;
    QString m_logFileName;
    QDir m_mediaFolder;
    QDir m_dataFolder;
    // log4cxx level value; INFO, so debug messages reach no appender.
    int m_logLevel;
};

} // namespace corvane
