#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariantMap>

class QQmlEngine;

namespace corvane {

// The language of the user interface: the languages offered (one translation catalogue
// each in ":/translations"), the one applied at start, switching at run time and
// whether it is written right to left ("TranslatorManager" of module "Corvane").
// Languages are codes ("en-gb") in the settings and the analytics, display names
// ("English") in the interface and in this object's properties.
class TranslationsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool isRtlLanguage READ isRtlLanguage NOTIFY isRtlLanguageChanged)

public:
    // Code to display name of every language the program knows; loadLanguages() merges
    // the configured extra languages in.
    static QMap<QString, QString> g_languages;
    // The languages written right to left, code to display name.
    static QMap<QString, QString> rtl_languages;

    explicit TranslationsManager(QQmlEngine *engine, QObject *parent = nullptr);
    ~TranslationsManager() override;

    QStringList findQmFiles() const;

    // Builds the offered list and applies the start language: the stored choice, else
    // the system locale's, else English.
    Q_INVOKABLE void loadLanguages();
    // Code to display name (QML reads only variant maps).
    Q_INVOKABLE QVariantMap languagesWithCode() const;

    QStringList languages() const;
    QString language() const;
    // The user's choice: stored and applied.
    void setLanguage(const QString &name);
    bool isRtlLanguage() const;

    void setApplicationLanguage(const QString &name);
    void setIsRtlLanguage(const QString &name);

Q_SIGNALS:
    void languageChanged();
    void languagesChanged();
    void isRtlLanguageChanged();

private:
    QTranslator m_translator;
    QQmlEngine *m_engine = nullptr;
    QStringList m_languages;
    QMap<QString, QString> m_files;
    QString m_language;
    bool m_isRtl = false;
};

} // namespace corvane
