/*
 * Checks selection groups, sticky notes, text boxes and the nodes that items paint, without a
 * scene graph running. Selected lines move from a shared canvas into the group; a gesture there
 * changes their models and is reported in one signal with parallel lists of ids and transforms.
 * Painting is called directly through Drawn, so the tests handle the returned nodes themselves.
 * The sticky-note test joins an item to a real QML editor, because font sizes are applied to the
 * editor's document.
 */
#include "whiteboard/items/ShapeLeaves.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <memory>

// The board item the gestures look for by class name.
class WhiteboardCanvas : public QQuickItem
{
    Q_OBJECT
};

namespace {

// Leaves with their drawing reachable from a test.
template<class Leaf>
class Drawn : public Leaf
{
public:
    using Leaf::Leaf;
    // Makes the protected paint call reachable, with no update data. Pass the node from the
    // previous call as old; by the scene graph's convention a nullptr result means that the item
    // has disposed of it, so it must not be used again.
    QSGNode *paint(QSGNode *old) { return this->updatePaintNode(old, nullptr); }
};

// Builds a finished line from board points. The item works out its own frame, so its position is
// not the start point.
std::unique_ptr<LineItem> memberAt(QQuickItem *canvas, const QPointF &start, const QPointF &end)
{
    auto item = std::make_unique<LineItem>(canvas);
    item->initModel();
    item->setConnections();
    item->addPoint(start);
    item->addPoint(end);
    item->setCurrentState(VarnixTypes::Drawed);
    return item;
}

QColor frameColour(QSGNode *node)
{
    // Neither cast is checked: the node must be a geometry node with a flat colour material, and
    // not null.
    return static_cast<QSGFlatColorMaterial *>(static_cast<QSGGeometryNode *>(node)->material())->color();
}

} // namespace

// The selection group, the sticky-note item and the leaves that draw frames or
// pictures.
class TestLeaves : public QObject
{
    Q_OBJECT

    WhiteboardCanvas m_canvas;

private Q_SLOTS:
    void initTestCase()
    {
        // The spies in groupGestures() read these lists back out of QVariant, which needs both
        // types registered first.
        qRegisterMetaType<QList<QUuid>>();
        qRegisterMetaType<QList<ShapeTransform>>();
    }

    void groupMembers()
    {
        GroupedShape group(&m_canvas);
        group.initModel();
        // A repeated call must leave the group usable and empty.
        group.initModel();
        QCOMPARE(group.type(), VarnixTypes::GroupedShape);
        QVERIFY(group.empty());
        const auto a = memberAt(&m_canvas, {10, 10}, {60, 40});
        const auto b = memberAt(&m_canvas, {100, 10}, {160, 80});
        group.selectShape(a.get());
        group.selectShape(b.get());
        QCOMPARE(group.getShapesGrouped(), (QList<IShape *>{a.get(), b.get()}));
        // Shapes keep their id as text while the group lists QUuid values, hence the conversion.
        // Both lists follow the order of selection.
        QCOMPARE(group.shapesId(), (QList<QUuid>{QUuid::fromString(QString::fromUtf8(a->id())),
                                                 QUuid::fromString(QString::fromUtf8(b->id()))}));
        QCOMPARE(a->currentState(), VarnixTypes::Grouped);
        QCOMPARE(a->parentItem(), &group);

        // Left without ungrouping, the shape keeps its id in the list.
        QVERIFY(group.removeShape(a.get(), false));
        QCOMPARE(group.getShapesGrouped(), QList<IShape *>{b.get()});
        QCOMPARE(group.shapesId().size(), 2);
        // The shape has already left, so the call reports false and its id stays in the list even
        // though ungrouping is now asked for. The final check of shapesId() finds that id alone.
        QVERIFY(!group.removeShape(a.get(), true));
        QVERIFY(group.removeShape(b.get(), true));
        QCOMPARE(b->parentItem(), &m_canvas);
        QCOMPARE(b->currentState(), VarnixTypes::Drawed);
        QCOMPARE(group.shapesId(), QList<QUuid>{QUuid::fromString(QString::fromUtf8(a->id()))});
        QVERIFY(group.empty());
        // Unlike the ungrouping of b, leaving with false does not serve as a return to the canvas,
        // so the test puts the shape back itself.
        a->setParentItem(&m_canvas);
    }

    void groupColoursReachMembersOnly()
    {
        GroupedShape group(&m_canvas);
        group.initModel();
        const auto a = memberAt(&m_canvas, {10, 10}, {60, 40});
        const auto b = memberAt(&m_canvas, {100, 10}, {160, 80});
        group.selectShape(a.get());
        group.selectShape(b.get());
        group.setLineColor(Qt::red);
        group.setBrushColor(Qt::green);
        group.setLineWidth(9);
        for (const auto *member : {a.get(), b.get()}) {
            QCOMPARE(member->model()->lineColor(), QColor(Qt::red));
            QCOMPARE(member->model()->brushColor(), QColor(Qt::green));
            QCOMPARE(member->model()->lineWidth(), 9);
        }
        // The group passes colours and widths on without taking them into its own model, which
        // keeps black and 0.
        QCOMPARE(group.model()->lineColor(), QColor(Qt::black));
        QCOMPARE(group.model()->lineWidth(), 0);
    }

    // Carries one group through a drag, a repeated drag, the loss of a member and a pinch. The
    // counts of the group's signal build on one another, so the order of the steps matters.
    void groupGestures()
    {
        GroupedShape group(&m_canvas);
        group.initModel();
        group.addPoint(QPointF(0, 0));
        group.addPoint(QPointF(200, 100));
        const auto a = memberAt(&m_canvas, {10, 10}, {60, 40});
        const auto b = memberAt(&m_canvas, {100, 10}, {160, 80});
        const auto c = memberAt(&m_canvas, {20, 60}, {40, 90});
        group.selectShape(a.get());
        group.selectShape(b.get());
        group.selectShape(c.get());
        QVERIFY(!group.pinchEnabled());
        QCOMPARE(group.maxRotation(), 0.0);
        // The points (0, 0) and (200, 100) give a frame from (-36, -36) to (236, 136), so (250,
        // 150) is hit through the reach around the point and (300, 150) is too far away.
        QVERIFY(group.isInHitArea(QPointF(250, 150)));
        QVERIFY(!group.isInHitArea(QPointF(300, 150)));

        QSignalSpy moved(&group, &IShape::multipleTrasformed);
        QSignalSpy memberMoved(a.get(), &IShape::trasformed);
        const QPointF aBefore = a->model()->position();
        // The item is already at its new place when the drag ends. The frame began at (-36, -36),
        // so the step is (20, 30), and each member's model has to move by it.
        group.setPosition(QPointF(-16, -6));
        group.dragFinished(QPointF(-16, -6), false);
        QCOMPARE(moved.count(), 1);
        // The group's single signal speaks for its members; a signal from the member too would
        // report the move twice.
        QCOMPARE(memberMoved.count(), 0);
        QCOMPARE(a->model()->position(), aBefore + QPointF(20, 30));
        auto ids = moved.at(0).at(0).value<QList<QUuid>>();
        auto transforms = moved.at(0).at(1).value<QList<ShapeTransform>>();
        QCOMPARE(ids.size(), 3);
        QCOMPARE(transforms.size(), 3);
        // Each member's own place, not the group's.
        QCOMPARE(transforms.at(0).position(), a->model()->position());
        QCOMPARE(transforms.at(1).position(), b->model()->position());
        QCOMPARE(moved.at(0).at(2).toBool(), false);

        // The same place again: nothing.
        group.dragFinished(QPointF(-16, -6), true);
        QCOMPARE(moved.count(), 1);

        // A member that left without being ungrouped is not reported.
        QVERIFY(group.removeShape(b.get(), false));
        b->setParentItem(&m_canvas);
        group.setPosition(QPointF(0, 0));
        group.dragFinished(QPointF(0, 0), true);
        QCOMPARE(moved.count(), 2);
        ids = moved.at(1).at(0).value<QList<QUuid>>();
        transforms = moved.at(1).at(1).value<QList<ShapeTransform>>();
        // The id of b is still listed in the group but must be skipped here. Ids and transforms
        // are matched by index, so c moves up to index 1 in both.
        QCOMPARE(ids, (QList<QUuid>{QUuid::fromString(QString::fromUtf8(a->id())),
                                    QUuid::fromString(QString::fromUtf8(c->id()))}));
        QCOMPARE(transforms.size(), 2);
        QCOMPARE(transforms.at(1).position(), c->model()->position());

        group.pinchFinished(1.5, 0, true);
        QCOMPARE(moved.count(), 3);
        transforms = moved.at(2).at(1).value<QList<ShapeTransform>>();
        QCOMPARE(transforms.size(), 2);
        QCOMPARE(transforms.at(0).scale(), 1.5);
        // The line spans 50 by 30 and its frame adds 72 each way, which gives 122 by 102, and 183
        // by 153 after the pinch.
        QCOMPARE(a->model()->size(), QSizeF(122, 102) * 1.5);
    }

    void groupFrame()
    {
        Drawn<GroupedShape> group(&m_canvas);
        group.initModel();
        group.addPoint(QPointF(0, 0));
        group.addPoint(QPointF(100, 50));
        QVERIFY(!group.frameHidden());
        QSGNode *node = group.paint(nullptr);
        QVERIFY(node);
        QCOMPARE(frameColour(node), QColor(250, 0, 0, 100));
        QVERIFY(static_cast<QSGGeometryNode *>(node)->geometry()->vertexCount() > 0);
        // While the frame is shown, the old node is updated and returned, not replaced.
        QCOMPARE(group.paint(node), node);

        group.setCurrentState(VarnixTypes::Selected);
        QVERIFY(group.frameHidden());
        // Hiding the frame gives up the node, so the later paint starts from nullptr and has to
        // build a new one.
        QCOMPARE(group.paint(node), static_cast<QSGNode *>(nullptr));
        group.setCurrentState(VarnixTypes::Drawed);
        std::unique_ptr<QSGNode> shown(group.paint(nullptr));
        QVERIFY(shown);
    }

    void textFrameWhileDrawing()
    {
        Drawn<TextItem> text(nullptr, nullptr);
        text.initModel();
        text.setConnections();
        text.addPoint(QPointF(10, 10));
        text.addPoint(QPointF(110, 60));
        QSGNode *node = text.paint(nullptr);
        QVERIFY(node);
        QCOMPARE(frameColour(node), QColor(Qt::black));
        // Read now, because the node is gone once the paint below returns nullptr.
        const int dotted = static_cast<QSGGeometryNode *>(node)->geometry()->vertexCount();
        text.setCurrentState(VarnixTypes::Drawed);
        QCOMPARE(text.paint(node), static_cast<QSGNode *>(nullptr));

        // A sticky note's frame is always there, and invisible.
        Drawn<PostItItem> note(nullptr, nullptr);
        note.initModel();
        note.setConnections();
        note.addPoint(QPointF(10, 10));
        note.addPoint(QPointF(110, 60));
        note.setCurrentState(VarnixTypes::Drawed);
        std::unique_ptr<QSGNode> frame(note.paint(nullptr));
        QVERIFY(frame);
        QCOMPARE(frameColour(frame.get()), QColor(Qt::transparent));
        // Solid, so drawn with fewer pieces than the dotted one.
        QVERIFY(static_cast<QSGGeometryNode *>(frame.get())->geometry()->vertexCount() < dotted);
    }

    void stickyNote()
    {
        PostItItem note(nullptr, nullptr);
        note.initModel();
        note.setConnections();
        note.setType(VarnixTypes::PostIt);
        auto *model = static_cast<TextModel *>(note.model());
        QVERIFY(dynamic_cast<PostItModel *>(model));
        QCOMPARE(model->backgroundColor(), QColor(0xff, 0xe4, 0x01));
        // These are the note's values before it has an editor. Once setTarget() has run, the
        // alignment is left while the size is still 40.
        QCOMPARE(note.alignment(), Qt::Alignment(Qt::AlignHCenter));
        QCOMPARE(note.fontSize(), 40);
        note.setText(QStringLiteral("buy milk and bread"), false);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Rich text is needed for the document to hold formats that differ from one character to
        // the next.
        component.setData("import QtQuick 2.15\nTextEdit { width: 300; height: 100; textFormat: TextEdit.RichText }",
                          QUrl());
        std::unique_ptr<QQuickItem> editor(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(editor, qPrintable(component.errorString()));
        note.setTarget(editor.get());
        QTextDocument *document = editor->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        QCOMPARE(note.fontSize(), 40);
        QCOMPARE(note.alignment(), Qt::Alignment(Qt::AlignLeft));

        // The size goes on the whole note, with what its start holds; not only on the
        // word at the cursor.
        QTextCursor start(document);
        start.setPosition(0);
        // Selects "buy", the first three characters, and makes them bold. Position 10, set below,
        // lies in "and", outside the bold part, so bold found there later must have come from the
        // note's start.
        start.setPosition(3, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        start.mergeCharFormat(bold);
        note.setCursorPosition(10);
        QSignalSpy sizeSpy(&note, &TextShapeItem::fontSizeChanged);
        note.setFontSize(24);
        QCOMPARE(sizeSpy.count(), 1);
        // A cursor reports the format of the character before it, hence 1 and not 0.
        // characterCount() includes the closing paragraph separator, so one less is the position
        // behind the last letter.
        for (int position : {1, 10, document->characterCount() - 1}) {
            QTextCursor at(document);
            at.setPosition(position);
            QCOMPARE(at.charFormat().fontPointSize(), 24.0);
            QCOMPARE(at.charFormat().fontWeight(), int(QFont::Bold));
        }
        QCOMPARE(note.fontSize(), 24);
        // The size it already has at its start: nothing happens.
        note.setFontSize(24);
        QCOMPARE(sizeSpy.count(), 1);

        // Without an editor nothing can be set.
        PostItItem detached(nullptr, nullptr);
        detached.initModel();
        QSignalSpy detachedSpy(&detached, &TextShapeItem::fontSizeChanged);
        detached.setFontSize(12);
        QCOMPARE(detachedSpy.count(), 0);
    }

    void pictureKeepsItsNodeWhileLoading()
    {
        Drawn<ImageItem> picture(nullptr, nullptr);
        picture.initModel();
        picture.setConnections();
        QSGNode placeholder;
        // With no picture loaded, the item hands back whatever it was given, be it a node or
        // nullptr. The placeholder lives on the stack, so the item must not delete it either.
        QCOMPARE(picture.paint(&placeholder), &placeholder);
        QCOMPARE(picture.paint(nullptr), static_cast<QSGNode *>(nullptr));
    }
};

QTEST_MAIN(TestLeaves)
#include "tst_leaves.moc"
