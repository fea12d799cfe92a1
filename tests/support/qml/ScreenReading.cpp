#include "tests/support/qml/ScreenReading.h"

#include <QAccessible>
#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSet>
#include <QUrl>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

// A pixel this far (RGB distance, 0 to 441) from the surface belongs to the text or glyph.
constexpr int kInkDistance = 12;
// How far around an icon its surface is looked for.
constexpr int kSurfaceRing = 3;

double channel(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b);
    const int g = qGreen(a) - qGreen(b);
    const int bl = qBlue(a) - qBlue(b);
    return int(std::sqrt(double(r * r + g * g + bl * bl)));
}

QColor mean(const QVector<QRgb> &pixels)
{
    if (pixels.isEmpty())
        return QColor();
    qint64 r = 0, g = 0, b = 0;
    for (QRgb p : pixels) {
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
    }
    const qint64 n = pixels.size();
    return QColor(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// The pixels of area that differ from the surface.
QVector<QRgb> inkOf(const QImage &image, const QRect &area, QRgb surface)
{
    QVector<QRgb> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (distance(p, surface) > kInkDistance)
                ink << p;
        }
    }
    return ink;
}

// The first quarter of ink in the order given, at least one pixel.
QVector<QRgb> firstQuarter(QVector<QRgb> ink)
{
    ink.resize(std::max(1, (ink.size() + 3) / 4));
    return ink;
}

ContrastReading reading(const QColor &background, const QVector<QRgb> &ink, const QVector<QRgb> &chosen)
{
    ContrastReading result;
    result.background = background;
    result.inkPixels = ink.size();
    result.foreground = ink.isEmpty() ? background : mean(chosen);
    result.ratio = contrastRatio(result.foreground, result.background);
    return result;
}

bool isTextItem(const QQuickItem *item)
{
    return (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        && !item->property("text").toString().isEmpty();
}

// The handle of a scroll bar: what a reader looks for to tell that a list goes on.
bool isScrollHandle(const QQuickItem *item)
{
    const QQuickItem *bar = item->parentItem();
    return bar && bar->inherits("QQuickScrollBar") && bar->property("contentItem").value<QQuickItem *>() == item;
}

bool isIcon(const QQuickItem *item)
{
    if (!item->inherits("QQuickImage") || item->property("status").toInt() != 1 /* Image.Ready */)
        return false;
    return item->property("source").toUrl().fileName().startsWith(QLatin1String("ic-"));
}

// A control shown as inactive on purpose: disabled, or in the library's "disabled"
// status while still taking clicks (a tool the moderator switched off).
bool looksInactive(const QQuickItem *item)
{
    if (!item->isEnabled())
        return true;
    for (; item; item = item->parentItem()) {
        if (item->property("status").toString() == QLatin1String("disabled"))
            return true;
    }
    return false;
}

// Drawn through a layer, which Qt Quick's software renderer leaves out: not in the picture.
bool inLayer(const QQuickItem *item)
{
    const QQuickWindow *window = item->window();
    if (!window || !window->rendererInterface()
        || window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return false;
    for (; item; item = item->parentItem()) {
        const auto *layer = item->property("layer").value<QObject *>();
        if (layer && layer->property("enabled").toBool())
            return true;
    }
    return false;
}

// The popups' layer of the window (its popups and the dimmers of the modal ones), in the
// order they are drawn.
QList<QQuickItem *> overlayStack(QQuickWindow *window)
{
    QList<QQuickItem *> stack;
    for (QQuickItem *child : window->contentItem()->childItems()) {
        if (child->inherits("QQuickOverlay"))
            stack = child->childItems();
    }
    std::stable_sort(stack.begin(), stack.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    return stack;
}

// Whether a popup drawn after the item's own layer covers rect, or a modal one dims all
// that lies below it.
bool hidden(const QQuickItem *item, const QRectF &rect, const QList<QQuickItem *> &stack)
{
    const QQuickItem *layer = layerOf(item);
    const int from = layer ? int(stack.indexOf(const_cast<QQuickItem *>(layer))) + 1 : 0;
    for (int i = from; i < stack.size(); ++i) {
        const QQuickItem *above = stack[i];
        if (!above->isVisible() || above->opacity() <= 0)
            continue;
        const QRectF covered = sceneRect(above);
        if (!above->inherits("QQuickPopupItem")) {
            // A modal popup's dimmer spans the window.
            if (covered.contains(sceneRect(above->parentItem()).adjusted(1, 1, -1, -1)))
                return true;
            continue;
        }
        if (covered.intersects(rect))
            return true;
    }
    return false;
}

// What of rect the item's clipping parents (and its own clip), its popup and the window
// let show; with scrolling, a scrolling view (and what holds it) lets show what it can
// scroll into view.
QRectF shownPart(const QQuickItem *item, QRectF rect, bool scrolling)
{
    bool scrollsAcross = false;
    bool scrollsDown = false;
    // Bounds that a scrolling view inside them can bring rect into, on the axes it scrolls.
    const auto reachable = [&](QRectF bounds) {
        if (scrollsAcross) {
            bounds.setLeft(std::min(bounds.left(), rect.left()));
            bounds.setRight(std::max(bounds.right(), rect.right()));
        }
        if (scrollsDown) {
            bounds.setTop(std::min(bounds.top(), rect.top()));
            bounds.setBottom(std::max(bounds.bottom(), rect.bottom()));
        }
        return bounds;
    };
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        // A popup draws its content on its own background, whether it clips or not.
        if (up->inherits("QQuickPopupItem")) {
            rect = rect.intersected(reachable(sceneRect(up)));
            continue;
        }
        if (!up->clip())
            continue;
        QRectF bounds = reachable(sceneRect(up));
        const auto *content = up->inherits("QQuickFlickable") ? up->property("contentItem").value<QQuickItem *>() : nullptr;
        if (scrolling && content) {
            const qreal contentWidth = up->property("contentWidth").toReal();
            const qreal contentHeight = up->property("contentHeight").toReal();
            const QRectF all = content->mapRectToScene(QRectF(0, 0, contentWidth, contentHeight));
            if (contentWidth > up->width() + 1) {
                scrollsAcross = true;
                bounds.setLeft(std::min(bounds.left(), all.left()));
                bounds.setRight(std::max(bounds.right(), all.right()));
            }
            if (contentHeight > up->height() + 1) {
                scrollsDown = true;
                bounds.setTop(std::min(bounds.top(), all.top()));
                bounds.setBottom(std::max(bounds.bottom(), all.bottom()));
            }
        }
        rect = rect.intersected(bounds);
    }
    if (const QQuickWindow *window = item->window())
        rect = rect.intersected(reachable(QRectF(QPointF(0, 0), QSizeF(window->size()))));
    return rect;
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    for (const QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        name = up->objectName().isEmpty() ? QString() : up->objectName() + QStringLiteral("/…");
    QString what = item->property("text").toString();
    if (what.isEmpty())
        what = item->property("source").toUrl().fileName();
    if (what.size() > 40)
        what = what.left(39) + QChar(0x2026);
    const QRectF rect = sceneRect(item);
    return QStringLiteral("%1 %2 \"%3\" at %4,%5 %6x%7")
        .arg(QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0), name, what)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

bool isButtonRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// The words of an accessible name: what follows the window's token, or the whole name
// unless it is a locator alone (the object name of the item or of one of the two above
// it, whose name a control takes when it has none of its own).
QString wordsOf(const QString &name, const QQuickItem *item, const QString &token)
{
    const int at = token.isEmpty() ? -1 : name.indexOf(token);
    if (at >= 0)
        return name.mid(at + token.size()).trimmed();
    for (int level = 0; item && level <= 2; ++level, item = item->parentItem()) {
        if (!item->objectName().isEmpty() && item->objectName() == name)
            return QString();
    }
    return name.trimmed();
}

QRect toPixels(const QRectF &rect, const QImage &picture)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRectF scaled(rect.topLeft() * ratio, rect.size() * ratio);
    // The pixels the rectangle touches.
    return QRect(QPoint(int(std::floor(scaled.left())), int(std::floor(scaled.top()))),
                 QPoint(int(std::ceil(scaled.right())) - 1, int(std::ceil(scaled.bottom())) - 1))
        .intersected(picture.rect());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor dominantColour(const QImage &image, const QRect &area, const QRect &hole)
{
    // Colours sorted into boxes of 16 levels a channel: antialiasing and a gentle gradient
    // stay in the surface's box, a text's few pixels of each shade do not outweigh it.
    QHash<int, QVector<QRgb>> boxes;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!hole.isEmpty() && hole.contains(x, y))
                continue;
            const QRgb p = image.pixel(x, y);
            boxes[(qRed(p) >> 4) << 8 | (qGreen(p) >> 4) << 4 | (qBlue(p) >> 4)] << p;
        }
    }
    const QVector<QRgb> *most = nullptr;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        if (!most || it->size() > most->size())
            most = &it.value();
    }
    return most ? mean(*most) : QColor();
}

ContrastReading readText(const QImage &image, const QRect &painted, const QColor &colour)
{
    const QRect area = painted.intersected(image.rect());
    if (area.isEmpty())
        return {};
    const QColor background = dominantColour(image, area.adjusted(-1, -1, 1, 1));
    QVector<QRgb> ink = inkOf(image, area, background.rgb());
    const QRgb target = colour.rgb();
    std::stable_sort(ink.begin(), ink.end(),
                     [target](QRgb a, QRgb b) { return distance(a, target) < distance(b, target); });
    return reading(background, ink, firstQuarter(ink));
}

ContrastReading readGlyph(const QImage &image, const QRect &area)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return {};
    QRect ring = inside.adjusted(-kSurfaceRing, -kSurfaceRing, kSurfaceRing, kSurfaceRing).intersected(image.rect());
    const QColor surface = ring == inside ? dominantColour(image, inside) : dominantColour(image, ring, inside);
    QVector<QRgb> ink = inkOf(image, inside, surface.rgb());
    std::stable_sort(ink.begin(), ink.end(), [&surface](QRgb a, QRgb b) {
        return contrastRatio(QColor(a), surface) > contrastRatio(QColor(b), surface);
    });
    return reading(surface, ink, firstQuarter(ink));
}

QRectF paintedRect(const QQuickItem *text)
{
    return text->mapRectToScene(text->boundingRect());
}

QList<QQuickItem *> windowItems(QQuickWindow *window)
{
    QList<QQuickItem *> items;
    QList<QQuickItem *> walk{window->contentItem()};
    while (!walk.isEmpty()) {
        QQuickItem *item = walk.takeLast();
        items << item;
        walk << item->childItems();
    }
    return items;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

const QQuickItem *layerOf(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem"))
            return item;
    }
    return nullptr;
}

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

ShownItems shownItems(QQuickWindow *window, const QQuickItem *inside)
{
    ShownItems shown;
    const QList<QQuickItem *> stack = overlayStack(window);
    for (QQuickItem *item : windowItems(window)) {
        const bool text = isTextItem(item);
        const bool handle = !text && isScrollHandle(item);
        // Icons of a control that looks inactive but takes clicks still tell what it does.
        if ((!text && !handle && !isIcon(item)) || !item->isVisible() || !item->isEnabled()
            || (text && looksInactive(item)) || effectiveOpacity(item) <= 0.01 || (inside && !isInside(item, inside))
            || inLayer(item))
            continue;
        const QRectF seen = shownPart(item, text ? paintedRect(item) : sceneRect(item), false);
        if (seen.width() < 2 || seen.height() < 2 || hidden(item, seen, stack))
            continue;
        (text ? shown.texts : handle ? shown.scrollHandles : shown.icons) << item;
    }
    return shown;
}

QStringList contrastFaults(QQuickWindow *window, const QImage &picture, const QQuickItem *inside)
{
    QStringList faults;
    const ShownItems shown = shownItems(window, inside);
    const auto report = [&](const char *kind, const QQuickItem *item, const ContrastReading &read, double minimum) {
        if (read.ratio >= minimum)
            return;
        faults << QStringLiteral("%1 %2:1 (%3 on %4): %5")
                      .arg(QLatin1String(kind))
                      .arg(read.ratio, 0, 'f', 2)
                      .arg(read.foreground.name(), read.background.name(), describe(item));
    };
    for (const QQuickItem *text : shown.texts) {
        const QRect area = toPixels(shownPart(text, paintedRect(text), false), picture);
        report("text", text, readText(picture, area, text->property("color").value<QColor>()), kTextContrast);
    }
    for (const QQuickItem *icon : shown.icons) {
        const QRect area = toPixels(shownPart(icon, sceneRect(icon), false), picture);
        report("icon", icon, readGlyph(picture, area), kGlyphContrast);
    }
    for (const QQuickItem *handle : shown.scrollHandles) {
        const QRect area = toPixels(shownPart(handle, sceneRect(handle), false), picture);
        report("scroll bar", handle, readGlyph(picture, area), kGlyphContrast);
    }
    return faults;
}

QStringList fitFaults(QQuickWindow *window)
{
    QStringList faults;
    const QList<QQuickItem *> stack = overlayStack(window);
    for (QQuickItem *item : windowItems(window)) {
        // A field's own text scrolls within it.
        if (!item->inherits("QQuickText") || item->property("text").toString().isEmpty() || !item->isVisible()
            || effectiveOpacity(item) <= 0.01)
            continue;
        const QRectF painted = paintedRect(item);
        const QRectF seen = shownPart(item, painted, true);
        if (seen.isEmpty() || hidden(item, seen, stack))
            continue;
        const qreal contentWidth = item->property("contentWidth").toReal();
        const qreal contentHeight = item->property("contentHeight").toReal();
        const int lineCount = item->property("lineCount").toInt();
        QString why;
        if (item->property("truncated").toBool())
            why = QStringLiteral("elided");
        else if (contentWidth > item->width() + 1)
            why = QStringLiteral("%1 wide in a box of %2").arg(contentWidth).arg(item->width());
        // A line a little taller than its box (a fallback font's metrics) shows whole;
        // half a line more spills onto what follows.
        else if (contentHeight > item->height() + std::max(1.0, contentHeight / std::max(1, lineCount) / 2))
            why = QStringLiteral("%1 high in a box of %2").arg(contentHeight).arg(item->height());
        else if (seen.width() < painted.width() - 1 || seen.height() < painted.height() - 1)
            why = QStringLiteral("cut to %1x%2 of %3x%4")
                      .arg(seen.width())
                      .arg(seen.height())
                      .arg(painted.width())
                      .arg(painted.height());
        if (!why.isEmpty())
            faults << QStringLiteral("%1: %2").arg(why, describe(item));
    }
    return faults;
}

QStringList unnamedButtons(QQuickWindow *window)
{
    // As the desktop's bridge turns it on when a screen reader runs: only then do Qt
    // Quick's controls publish their roles and names.
    if (!QAccessible::isActive()) {
        if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(true);
    }
    const QString token = window->property("qaToken").toString();
    QStringList faults;
    QSet<const QObject *> met;
    QList<QAccessibleInterface *> walk{QAccessible::queryAccessibleInterface(window)};
    while (!walk.isEmpty()) {
        QAccessibleInterface *node = walk.takeLast();
        if (!node || !node->isValid() || node->state().invisible)
            continue;
        for (int i = 0; i < node->childCount(); ++i)
            walk << node->child(i);
        const auto *item = qobject_cast<const QQuickItem *>(node->object());
        if (!item)
            continue;
        met.insert(item);
        if (!isButtonRole(node->role()) && !item->inherits("QQuickAbstractButton"))
            continue;
        const QString name = node->text(QAccessible::Name);
        if (wordsOf(name, item, token).isEmpty())
            faults << QStringLiteral("no name (\"%1\"): %2").arg(name, describe(item));
    }
    for (const QQuickItem *item : windowItems(window)) {
        if (item->inherits("QQuickAbstractButton") && item->isVisible() && effectiveOpacity(item) > 0.01
            && !met.contains(item))
            faults << QStringLiteral("not in the accessibility tree: %1").arg(describe(item));
    }
    return faults;
}

} // namespace testsupport
