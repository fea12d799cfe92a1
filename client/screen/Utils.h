#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

namespace corvane {

// Scales the interface, designed for a 1920 by 1080 screen at 96 dpi, to the primary
// screen, and answers a few file, clipboard and screen questions for QML ("Utils" of
// module "Screen"). The ratios are taken once, at construction.
class Utils : public QObject
{
    Q_OBJECT

public:
    explicit Utils(QObject *parent = nullptr);

    Q_INVOKABLE double scaleDimension(int value) const;
    Q_INVOKABLE double scaleFont(int value) const;
    Q_INVOKABLE int scaledWidth() const;
    Q_INVOKABLE int scaledHeight() const;
    Q_INVOKABLE int width() const;
    Q_INVOKABLE int height() const;
    Q_INVOKABLE bool touchScreen() const;
    // Whether transparent windows show what lies under them (a compositing manager runs).
    Q_INVOKABLE bool compositorRunning() const;
    // A "file://" URL of a file of at most 2 MiB.
    Q_INVOKABLE bool isBackgroundValid(const QString &file) const;
    Q_INVOKABLE bool isLocalFile(const QString &path) const;
    Q_INVOKABLE void copyToClipboard(const QString &text) const;
    Q_INVOKABLE QRect platformSafeMargins() const;
    // Keys that activate the focused control of the component library (Return, Enter,
    // Space).
    Q_INVOKABLE bool isConfirmationKey(int key) const;

    double dimensionRatio() const;
    double fontRatio() const;

    // The primary screen in device-independent pixels and its logical dots per inch.
    static QSize getScreenSize();
    static float getScreenDpi();
    // The primary monitor's id and a monitor's size in device pixels, as the screen
    // capturer knows them.
    static int getPrimaryScreenId();
    static QSize getScreenSize(const int &displayId);

private:
    double m_dimensionRatio = 1.0;
    double m_fontRatio = 1.0;
    bool m_touchScreen = false;
};

} // namespace corvane
