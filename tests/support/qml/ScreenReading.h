#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace testsupport {

// Reads a window's picture as a reader sees it: how well each text and icon stands out
// from what is drawn around it, and whether each text is shown whole.
//
// Pixels decide, not the colours the documents ask for: an opacity, a layer, a picture
// behind or antialiasing that leaves a thin stroke paler than its colour all count.

// The contrast of two opaque colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);

struct ContrastReading
{
    QColor foreground; // what the eye takes for the text or the glyph
    QColor background; // the surface around it
    double ratio = 1;
    int inkPixels = 0; // pixels that differ from the surface
};

// The colour most pixels of area have (outside hole, when given), averaged over them:
// the surface a text or an icon is drawn on.
QColor dominantColour(const QImage &image, const QRect &area, const QRect &hole = QRect());

// Text drawn in colour within painted: the quarter of its pixels nearest that colour
// (the cores of the strokes) against the colour dominating the text's rectangle.
ContrastReading readText(const QImage &image, const QRect &painted, const QColor &colour);

// A glyph of any colours within area: the quarter of its pixels that stand out most from
// the surface around area.
ContrastReading readGlyph(const QImage &image, const QRect &area);

// Thresholds for text and for the glyphs a user must make out.
constexpr double kTextContrast = 4.5;
constexpr double kGlyphContrast = 3.0;

// What of a window a reader is shown: the visible texts (with a text), the theme's icons
// (images whose file names start with "ic-") and the handles of the scroll bars that
// show (a scroll bar that fades out when idle shows none), each on its own or inside within,
// neither hidden under a popup above nor dimmed by a modal one, nor drawn through a layer
// that the software renderer leaves out of the picture. An inactive control needs no
// contrast: disabled items are left out, and so are the texts of a control in the
// "disabled" status that still takes clicks (its icons still tell what it does).
struct ShownItems
{
    QList<QQuickItem *> texts;
    QList<QQuickItem *> icons;
    QList<QQuickItem *> scrollHandles;
};
ShownItems shownItems(QQuickWindow *window, const QQuickItem *within = nullptr);

// The texts below 4.5:1, and the icons and scroll bar handles below 3:1, in picture (the
// window's grab), each a line naming the item, its ratio and the two colours.
QStringList contrastFaults(QQuickWindow *window, const QImage &picture, const QQuickItem *within = nullptr);

// The texts shown cut short: elided (Text.truncated), wider than their box or taller by
// half a line or more, or reaching past what their clipping parents, their popup or the
// window show (a scrolling view counts as far as it can scroll).
QStringList fitFaults(QQuickWindow *window);

// The buttons of a window (push buttons, check boxes, radio buttons, tabs and any other
// control that takes clicks) that a screen reader cannot say what they do, read from the
// window's accessibility tree: each a line naming the item and the accessible name it
// has. A name counts by its words: with the window's test locators on, names are the
// locator, or the locator, the window's qaToken and the words, and a locator alone says
// nothing. A shown button the tree leaves out counts too. Turns accessibility on for the
// process (Qt Quick's controls publish their roles and names only while it is).
QStringList unnamedButtons(QQuickWindow *window);

// The rectangle a text item's letters take, in the window's coordinates.
QRectF paintedRect(const QQuickItem *text);

// Items of a window: the items it draws (its item tree, popups' items included, under
// its overlay), an item's rectangle and opacity as drawn, the popup item it is drawn in
// (null for the window's own content), and whether one item lies inside another.
QList<QQuickItem *> windowItems(QQuickWindow *window);
QRectF sceneRect(const QQuickItem *item);
qreal effectiveOpacity(const QQuickItem *item);
const QQuickItem *layerOf(const QQuickItem *item);
bool isInside(const QQuickItem *item, const QQuickItem *ancestor);

} // namespace testsupport
