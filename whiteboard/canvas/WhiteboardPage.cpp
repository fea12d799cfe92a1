/*
 * Shows a set of shapes inside one image-backed item and frames them with a thick blue border.
 * setShapes takes ownership through the list, and the destructor deletes what is still there.
 */
#include "whiteboard/canvas/WhiteboardPage.h"

#include "whiteboard/items/IShape.h"

#include <QPainter>
#include <QPen>

namespace {

int g_pageCount = 0;

} // namespace

WhiteboardPage::WhiteboardPage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(metaObject()->className())).arg(++g_pageCount));
    setFlag(ItemHasContents, true);
    setRenderTarget(QQuickPaintedItem::Image);
}

WhiteboardPage::~WhiteboardPage()
{
    for (IShape *shape : qAsConst(m_shapes))
        delete shape;
}

void WhiteboardPage::setShapes(const QList<IShape *> &shapes)
{
    for (IShape *shape : shapes) {
        m_shapes.append(shape);
        // A parent item is a visual parent only and does not delete its children, so ownership
        // rests on the list alone.
        shape->setParentItem(this);
        shape->disableGestures();
    }
}

void WhiteboardPage::paint(QPainter *painter)
{
    painter->setPen(QPen(QBrush(Qt::blue, Qt::SolidPattern), 20, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->drawRect(boundingRect());
}
