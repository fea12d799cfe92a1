/*
 * Derives two scaling ratios from the primary screen, applies them to the sizes QML passes in, and
 * answers small questions from Qt or the X11 helpers. The constructor fixes the ratios and the
 * touch flag; width, height and the static getters ask again on each call, so a later screen
 * change shows in them and not in the ratios. With no screen, the static getters for the primary
 * screen's size and density fall back to the design values, while width and height give 0.
 */
#include "client/screen/Utils.h"

#include "platform/x11/Display.h"

#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTouchDevice>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

const QString kFileScheme = QStringLiteral("file://");
constexpr qint64 kMaxBackgroundSize = 2 * 1024 * 1024;
// The size and density the interface was designed for, used when there is no screen.
const QSize kDesignSize(1920, 1080);
constexpr float kDesignDpi = 96.0f;

} // namespace

Utils::Utils(QObject *parent)
    : QObject(parent)
{
    const QSize size = getScreenSize();
    float dpi = getScreenDpi();
    qDebug() << "Screen data:" << size << dpi;
    // The density is a divisor below, so zero or a negative value is replaced first.
    if (dpi <= 0.0f)
        dpi = kDesignDpi;

    // Sides are compared by length, not by orientation: a 1080 by 1920 portrait screen gets the
    // same ratio, 1.0, as a 1920 by 1080 one.
    const double shortSide = std::min(size.width(), size.height());
    const double longSide = std::max(size.width(), size.height());
    // The smaller quotient wins, so that a scaled layout fits both ways: 2560 by 1080 gives
    // min(1.0, 1.33), which is 1.0.
    m_dimensionRatio = std::min(shortSide / 1080.0, longSide / 1920.0);
    // Divides the density out of the font ratio. A 3840 by 2160 screen at 192 dpi has a dimension
    // ratio of 2.0 and a font ratio of 2.0 * 0.5 = 1.0, so scaleDimension(12) is 24 and
    // scaleFont(12) stays 12.
    m_fontRatio = m_dimensionRatio * (96.0 / dpi);
    qDebug() << "Screen ratios:" << m_dimensionRatio << m_fontRatio << 96.0 / dpi;

    const QList<const QTouchDevice *> devices = QTouchDevice::devices();
    m_touchScreen = std::any_of(devices.cbegin(), devices.cend(), [](const QTouchDevice *device) {
        return device->type() == QTouchDevice::TouchScreen;
    });
}

double Utils::scaleDimension(int value) const
{
    // Rounded up, so a positive size never shrinks to 0: at a ratio of 0.5, 1 becomes 1 and 5
    // becomes 3.
    return std::ceil(value * m_dimensionRatio);
}

double Utils::scaleFont(int value) const
{
    return std::ceil(value * m_fontRatio);
}

int Utils::scaledWidth() const
{
    return width();
}

int Utils::scaledHeight() const
{
    return height();
}

int Utils::width() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int Utils::height() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

bool Utils::touchScreen() const
{
    return m_touchScreen;
}

bool Utils::compositorRunning() const
{
    return platform::x11::compositorRunning();
}

bool Utils::isBackgroundValid(const QString &file) const
{
    // The prefix test is case-sensitive, and a plain path without the scheme is refused too.
    if (!file.startsWith(kFileScheme))
        return false;
    // A file that does not open has size 0 and passes: whoever shows it finds out.
    QFile background(QUrl(file, QUrl::TolerantMode).toLocalFile());
    background.open(QIODevice::ReadOnly);
    // The limit itself passes: 2097152 bytes is valid, one byte more is not.
    return background.size() <= kMaxBackgroundSize;
}

bool Utils::isLocalFile(const QString &path) const
{
    if (!path.startsWith(kFileScheme))
        return false;
    return QUrl(path, QUrl::TolerantMode).isLocalFile();
}

void Utils::copyToClipboard(const QString &text) const
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QRect Utils::platformSafeMargins() const
{
    // A null rectangle, meaning that no margins are reserved on this platform.
    return QRect();
}

bool Utils::isConfirmationKey(int key) const
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

double Utils::dimensionRatio() const
{
    return m_dimensionRatio;
}

double Utils::fontRatio() const
{
    return m_fontRatio;
}

QSize Utils::getScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : kDesignSize;
}

float Utils::getScreenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? float(screen->logicalDotsPerInch()) : kDesignDpi;
}

int Utils::getPrimaryScreenId()
{
    return platform::x11::primaryMonitorId();
}

QSize Utils::getScreenSize(const int &displayId)
{
    return platform::x11::monitorPixelSize(displayId);
}

} // namespace corvane
