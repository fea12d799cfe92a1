#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace corvane::theme {

// Named colours, numeric parameters and texts of the interface, read once from
// "colors_argb.json", "parameters.json" and "texts.json" in the assets folder.
// One object serves the native side and QML ("ThemeManager" of module "Corvane").
class ThemeManager : public QObject
{
    Q_OBJECT

public:
    static const QString ASSET_COLORS_JSON;
    static const QString ASSET_PARAMETERS_JSON;
    static const QString ASSET_TEXTS_JSON;

    static ThemeManager *instance();
    // QML singleton factory: the same object as instance(), which stays the program's
    // (the engine does not delete it).
    static ThemeManager *instanceOfThemeManager(QQmlEngine *engine, QJSEngine *scriptEngine);

    void init();
    QJsonObject jsonFromFile(const QString &path) const;

    // Empty text (colour, text) or -1 (parameter), with a warning, for a name that the
    // files do not give with the right type.
    Q_INVOKABLE QString color(const QString &reqColor) const;
    Q_INVOKABLE int parameter(const QString &reqParameter) const;
    Q_INVOKABLE QString text(const QString &reqText) const;
    Q_INVOKABLE QString imagesPath() const;

private:
    ThemeManager() = default;

    QJsonObject m_colors;
    QJsonObject m_parameters;
    QJsonObject m_texts;
};

} // namespace corvane::theme
