// The board's registry with subsystem 16's real items: duplicates, the raster layer and
// z order, the removal ladder, cleaning, depth picking, the rotated-frame queries, the
// page stack, and the command facade's reports with their flags.

#include "tests/support/MessageLog.h"
#include "tests/support/PrivateHome.h"
#include "tests/whiteboard/canvas/RecordingListener.h"
#include "whiteboard/canvas/VarnixAPIImpl.h"
#include "whiteboard/canvas/VarnixAPIListener.h"
#include "whiteboard/canvas/WhiteboardCanvas.h"
#include "whiteboard/canvas/WhiteboardPage.h"
#include "whiteboard/items/GroupedShapeItem.h"
#include "whiteboard/items/ShapeFactory.h"
#include "whiteboard/items/ShapeLeaves.h"
#include "whiteboard/model/PenModel.h"
#include "whiteboard/tools/PixelErasableImage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Reparsing the id through QUuid gives every id the one spelling that toString() uses, so ids
// written in different styles compare equal as text. An id that does not parse turns into the null
// UUID's text, so two malformed ids would look the same here.
QString key(const QByteArray &id)
{
    return QUuid::fromString(QString::fromUtf8(id)).toString();
}

QString key(IShape *shape)
{
    return key(shape->id());
}

// The stroke runs from (x, 10) to (x + 30, 60), so x alone decides where it lies: strokeModel(300)
// spans 300 to 330. The model gets no parent here, and each caller passes it on through a canvas
// call or a command.
PenModel *strokeModel(qreal x)
{
    auto *model = new PenModel;
    model->addPoint(QPointF(x, 10));
    model->addPoint(QPointF(x + 30, 60));
    model->setCalculatedFrame();
    return model;
}

// deleteLater() only posts an event, and a test body does not return to the event loop while it
// runs. Sending the deferred deletes by hand makes them happen now, which the QPointer checks
// depend on.
void registryFlushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test drives the canvas and then compares what the listener heard, as strings of event, id
// and notify flag, with the whole expected list. An extra, missing or reordered report therefore
// fails as surely as a wrong one. Set-up calls report too, so most tests empty the heard list just
// before the call they examine.
class TestRegistry : public QObject
{
    Q_OBJECT

    testsupport::PrivateHome m_home;
    std::unique_ptr<WhiteboardCanvas> m_canvas;
    std::unique_ptr<RecordingListener> m_listener;

    // A sticky note (shown by itself, movable) with the frame and z, registered.
    IShape *note(const QRectF &frame, double z = 0, double rotation = 0)
    {
        // Everything is set before addShape(), so the canvas meets the item with its final frame,
        // z, rotation and state. Registration passes true, so the listener hears of each note made
        // this way.
        IShape *item = ShapeFactory::instance()->create(VarnixTypes::PostIt, m_canvas.get());
        item->setPosition(frame.topLeft());
        item->setSize(frame.size());
        item->setZ(z);
        item->setRotation(rotation);
        item->setCurrentState(VarnixTypes::Drawed);
        m_canvas->addShape(item, true);
        return item;
    }

    // A pen stroke put on the board from its model, as the relay does.
    IShape *stroke(qreal x, bool notify = true)
    {
        // This overload takes a model rather than an item, so the canvas has to supply the shape
        // itself. It is then looked up by the model's id, which means the model must still be
        // alive after the call.
        PenModel *model = strokeModel(x);
        m_canvas->addShape(model, notify, true);
        return m_canvas->getShape(QUuid::fromString(QString::fromUtf8(model->id())));
    }

    // The ids come in the canvas's own order, which the tests expect to be ascending by QUuid
    // comparison and not the order of adding.
    QStringList registered() const
    {
        QStringList ids;
        for (IShape *shape : m_canvas->shapes())
            ids.append(key(shape));
        return ids;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VelmoraTest"));
        QCoreApplication::setApplicationName(QStringLiteral("registry"));
        // QSignalSpy keeps signal arguments as QVariants, so the pointer type is made known before
        // layerAndZ() spies on itemCompleted and reads the item back.
        qRegisterMetaType<IShape *>();
    }

    // Qt Test calls this before every test function and again before every data row, so no row
    // sees shapes, pages or connections left by another.
    void init()
    {
        m_canvas = std::make_unique<WhiteboardCanvas>();
        m_canvas->setSize(QSizeF(1000, 800));
        m_listener = std::make_unique<RecordingListener>();
        m_canvas->addListener(m_listener.get());
    }

    // The canvas goes first because it was given the listener as a raw pointer, and this way it
    // cannot outlive the object it reports to. The flush comes last so that deletions queued by
    // the test or by the teardown are done before the next test starts.
    void cleanup()
    {
        m_canvas.reset();
        m_listener.reset();
        registryFlushDeletions();
    }

    // When an id is already held by a live shape, the first holder wins: the newcomer is dropped
    // with one warning, nothing is reported, and the rejected item is queued for deletion.
    void liveDuplicateRefused()
    {
        IShape *first = stroke(0);
        m_listener->heard.clear();
        // The QPointer becomes null when the item is destroyed, which is how the last check can
        // see the deletion without touching freed memory.
        QPointer<IShape> second = ShapeFactory::instance()->create(VarnixTypes::Pen, m_canvas.get());
        second->setId(first->id());
        testsupport::MessageLog log;
        log.start();
        m_canvas->addShape(second, true);
        log.stop();
        QCOMPARE(log.warnings().size(), 1);
        const QString warning = log.warnings().first();
        QVERIFY2(warning.contains(QStringLiteral("void WhiteboardCanvas::addShape(IShape *, bool)"))
                     && warning.contains(QStringLiteral("Discard "))
                     && warning.contains(QString::fromUtf8(first->id()))
                     && warning.contains(QStringLiteral(" because it is in collection")),
                 qPrintable(warning));
        QCOMPARE(m_canvas->getShape(QUuid::fromString(QString::fromUtf8(first->id()))), first);
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QCOMPARE(m_listener->heard, QStringList());
        // The rejected item is expected to be gone only after this flush, since its deletion is
        // deferred.
        registryFlushDeletions();
        QVERIFY(!second);
    }

    // A locked item that was deleted is only marked removed; a new item with its id
    // takes its place.
    void removedMarkedReplaced()
    {
        // The QPointer follows the old item to its destruction, which the replacement is expected
        // to bring about once deferred deletes have run.
        QPointer<IShape> locked = stroke(0);
        locked->setCurrentState(VarnixTypes::Locked);
        m_canvas->deleteItem(locked, true);
        QVERIFY(locked->isRemoved());
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        m_listener->heard.clear();

        IShape *replacement = ShapeFactory::instance()->create(VarnixTypes::Pen, m_canvas.get());
        replacement->setId(locked->id());
        m_canvas->addShape(replacement, true);
        const QString id = key(replacement);
        // The old item's removal is reported before the new one's creation, and with flag 0
        // although addShape() was called with true. Only the creation carries the caller's flag.
        QCOMPARE(m_listener->heard, QStringList({"removed:" + id + ":0", "created:" + id + ":1"}));
        QCOMPARE(m_canvas->getShape(QUuid(id)), replacement);
        // The layer must have let go of the old stroke as well, or it would go on holding an item
        // that is about to be destroyed.
        QCOMPARE(m_canvas->rasterLayer()->shapes(), QList<IShape *>{replacement});
        registryFlushDeletions();
        QVERIFY(!locked);
    }

    // Drawn kinds are hidden and painted by the raster layer, pictures, texts and notes
    // show themselves; an item above the layer lifts it.
    void layerAndZ_data()
    {
        // The expected layer height is 10 unless an item needs more, and then it is one above that
        // item: z 15 gives 16, while z 5 leaves 10. The two rows with z 15 show that this holds
        // for painted items and for those shown by themselves.
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("z");
        QTest::addColumn<bool>("painted");
        QTest::addColumn<double>("layerZ");

        QTest::newRow("Pen") << 1 << 0.0 << true << 10.0;
        QTest::newRow("Rectangle") << 2 << 0.0 << true << 10.0;
        QTest::newRow("Ellipse") << 4 << 0.0 << true << 10.0;
        QTest::newRow("Line") << 5 << 0.0 << true << 10.0;
        QTest::newRow("Arrow") << 6 << 0.0 << true << 10.0;
        QTest::newRow("Highlight") << 7 << 0.0 << true << 10.0;
        QTest::newRow("Eraser") << 9 << 0.0 << true << 10.0;
        QTest::newRow("EraseSelection") << 10 << 0.0 << true << 10.0;
        QTest::newRow("Image") << 8 << 0.0 << false << 10.0;
        QTest::newRow("Text") << 15 << 0.0 << false << 10.0;
        QTest::newRow("PostIt") << 16 << 0.0 << false << 10.0;
        QTest::newRow("z 15 lifts the layer") << 1 << 15.0 << true << 16.0;
        QTest::newRow("z 15, shown by itself") << 16 << 15.0 << false << 16.0;
        QTest::newRow("z 5") << 1 << 5.0 << true << 10.0;
    }

    void layerAndZ()
    {
        QFETCH(int, type);
        QFETCH(double, z);
        QFETCH(bool, painted);
        QFETCH(double, layerZ);

        IShape *item = ShapeFactory::instance()->create(VarnixTypes::ShapeType(type), m_canvas.get());
        QVERIFY(item);
        item->setZ(z);
        // The item starts out visible, so a hidden item after addShape() shows that the canvas hid
        // it.
        item->setVisible(true);
        QSignalSpy completed(m_canvas.get(), &WhiteboardCanvas::itemCompleted);
        m_canvas->addShape(item, false);
        // The completion signal comes once even though the item is added with notify false.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).value<IShape *>(), item);
        QCOMPARE(m_canvas->rasterLayer()->shapes().contains(item), painted);
        // An item is either painted by the layer or visible itself, never both, as otherwise it
        // would be drawn twice.
        QCOMPARE(item->isVisible(), !painted);
        QCOMPARE(m_canvas->maxCurrentZ(), layerZ);
    }

    // What deleteItem does with an item, by its state and the current tool.
    void deleteItemLadder_data()
    {
        // Three outcomes are covered. Locked items, and selected ones under the pen, stay
        // registered and visible but are marked removed. Persisting items stay and are marked too,
        // but are hidden. The others leave the registry and are reported. The tool matters for a
        // selected item: with tool 1 it stays, with tool 12 it goes.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("staysRegistered");
        QTest::addColumn<bool>("markedRemoved");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("reported");

        QTest::newRow("locked") << int(VarnixTypes::Locked) << 1 << true << true << true << false;
        QTest::newRow("persisting") << int(VarnixTypes::Persisting) << 1 << true << true << false << false;
        QTest::newRow("selected, pen") << int(VarnixTypes::Selected) << 1 << true << true << true << false;
        QTest::newRow("selected, move tool") << int(VarnixTypes::Selected) << 12 << false << false << false << true;
        QTest::newRow("drawn") << int(VarnixTypes::Drawed) << 1 << false << false << false << true;
        QTest::newRow("drawn, selection tool") << int(VarnixTypes::Drawed) << 14 << false << false << false << true;
    }

    void deleteItemLadder()
    {
        QFETCH(int, state);
        QFETCH(int, tool);
        QFETCH(bool, staysRegistered);
        QFETCH(bool, markedRemoved);
        QFETCH(bool, visible);
        QFETCH(bool, reported);

        IShape *item = note(QRectF(10, 10, 100, 100));
        m_canvas->setCurrentShape(tool);
        // The state is set after the tool, so that choosing a tool cannot alter the state that
        // deleteItem() is meant to meet.
        item->setCurrentState(VarnixTypes::ShapeState(state));
        m_listener->heard.clear();

        m_canvas->deleteItem(item, true);

        QCOMPARE(m_canvas->getShapesNumber(), staysRegistered ? 1 : 0);
        // The item is still read after it may have left the registry, so deferred deletes must not
        // be flushed before these checks; cleanup() does that later.
        QCOMPARE(item->isRemoved(), markedRemoved);
        QCOMPARE(item->isVisible(), visible);
        // (The move tool's reset also reports that nothing is selected.)
        const QStringList removals = m_listener->heard.filter(QStringLiteral("removed"));
        QCOMPARE(removals, reported ? QStringList{"removed:" + key(item) + ":1"} : QStringList());
        // Null and unknown ids do nothing.
        m_canvas->deleteItem(static_cast<IShape *>(nullptr), true);
        m_canvas->deleteItem(QUuid::createUuid(), true);
        QCOMPARE(m_listener->heard.filter(QStringLiteral("removed")), removals);
    }

    // For a group, deleteItem() emits removeSelection and sends the listener nothing. The group
    // was never registered and is still the test's to free, hence the delete at the end.
    void deleteGroupRemovesTheSelection()
    {
        auto *group = new GroupedShape(m_canvas.get());
        group->initModel();
        QSignalSpy removeSelection(m_canvas.get(), &WhiteboardCanvas::removeSelection);
        m_canvas->deleteItem(group, true);
        QCOMPARE(removeSelection.count(), 1);
        QCOMPARE(m_listener->heard, QStringList());
        delete group;
    }

    // Cleaning leaves locked and persisting items and reports the rest once.
    void cleanKeepsLockedAndPersisting()
    {
        // Cleaning an empty board is silent, with no report of an empty removal.
        m_canvas->clean(false);
        QCOMPARE(m_listener->heard, QStringList());

        IShape *drawn = note(QRectF(0, 0, 50, 50));
        IShape *locked = note(QRectF(60, 0, 50, 50));
        IShape *persisting = note(QRectF(120, 0, 50, 50));
        IShape *pen = stroke(200);
        locked->setCurrentState(VarnixTypes::Locked);
        persisting->setCurrentState(VarnixTypes::Persisting);
        QStringList gone = {key(drawn), key(pen)};
        // The batch report lists ids in QUuid order, so the expected list is sorted with the same
        // comparison; the order of creation would match only by chance.
        std::sort(gone.begin(), gone.end(), [](const QString &a, const QString &b) { return QUuid(a) < QUuid(b); });
        m_listener->heard.clear();

        m_canvas->clean(false);

        // Two shapes go, yet there is a single report, and its closing 0 is the false given to
        // clean().
        QCOMPARE(m_listener->heard, QStringList{"removedAll:" + gone.join(QLatin1Char(',')) + ":0"});
        QStringList kept = {key(locked), key(persisting)};
        std::sort(kept.begin(), kept.end(), [](const QString &a, const QString &b) { return QUuid(a) < QUuid(b); });
        QCOMPARE(registered(), kept);

        // A batch of only fixed items still reports, with no ids; an empty batch does not.
        m_listener->heard.clear();
        m_canvas->deleteItems({locked}, true);
        m_canvas->deleteItems({}, true);
        // Nothing stands between the two colons because the locked item was skipped, and the 1 is
        // the flag passed in. The call with the empty list adds no second entry.
        QCOMPARE(m_listener->heard, QStringList{"removedAll::1"});
    }

    void nextShapeInDepth()
    {
        const QRectF frame(100, 100, 100, 100);
        IShape *pressed = note(frame, 12);
        note(frame, 12);
        IShape *below = note(frame, 11);
        note(frame, 3);
        note(QRectF(500, 500, 50, 50), 5);
        // The point is in the pressed item's own coordinates: (50, 50) is the middle of the note,
        // (150, 150) on the board, while as a board point it would miss every note. The search
        // wants a strictly lower z, so the other note at 12 is passed over and the one at 11 is
        // found.
        QCOMPARE(m_canvas->nextShapeInDepth(pressed, QPointF(50, 50)), below);
        // From z 11 the next is 3 and not 5, because the note at z 5 lies at (500, 500), away from
        // the point.
        QCOMPARE(m_canvas->nextShapeInDepth(below, QPointF(50, 50))->z(), 3.0);
    }

    // The queries test the frame turned by the item's rotation, its size cut to whole
    // numbers.
    void intersecting_data()
    {
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QRectF>("query");
        QTest::addColumn<bool>("found");

        const QRectF square(100, 100, 100, 100);
        const QRectF corner(195, 195, 10, 10);
        QTest::newRow("corner, not turned") << square << 0.0 << corner << true;
        // The square turns about its centre (150, 150) and becomes a diamond reaching about 70.7
        // along each axis. The query's nearest corner, (195, 195), is 45 + 45 = 90 away when both
        // axes are added, which is more than 70.7, so it is missed.
        QTest::newRow("corner turned away by 45") << square << 45.0 << corner << false;
        // The diamond's right tip lies near x = 220.7, so it reaches a query starting at 215,
        // which the unturned edge at 200 would not.
        QTest::newRow("edge reached by the turn") << square << 45.0 << QRectF(215, 145, 10, 10) << true;
        // Cut to 10, the width ends at 110, short of the query's left edge at 110.5. Uncut it
        // would end at 110.9 and be found, so this row fails if the size is rounded or kept whole.
        QTest::newRow("width 10.9 as 10") << QRectF(100, 100, 10.9, 50) << 0.0 << QRectF(110.5, 120, 5, 5) << false;
        QTest::newRow("width 11") << QRectF(100, 100, 11, 50) << 0.0 << QRectF(110.5, 120, 5, 5) << true;
    }

    void intersecting()
    {
        QFETCH(QRectF, frame);
        QFETCH(double, rotation);
        QFETCH(QRectF, query);
        QFETCH(bool, found);

        IShape *item = note(frame, 0, rotation);
        // The locked twin has the very same frame, so every hit on the item would be a hit on it
        // too. The expected counts of one show that both queries leave locked shapes out.
        IShape *locked = note(frame, 0, rotation);
        locked->setCurrentState(VarnixTypes::Locked);
        QCOMPARE(m_canvas->intersectingShapesAt(query, false), found ? QList<IShape *>{item} : QList<IShape *>());
        QCOMPARE(m_canvas->shapesAt(query).size(), found ? 1 : 0);

        // Selection by rectangle: what is met Selected, the others Drawed.
        item->setCurrentState(found ? VarnixTypes::Drawed : VarnixTypes::Selected);
        m_canvas->selectIntersectingShapes(query, false);
        QCOMPARE(item->currentState(), found ? VarnixTypes::Selected : VarnixTypes::Drawed);
        QCOMPARE(m_canvas->hasSelected(), found);
        QCOMPARE(locked->currentState(), VarnixTypes::Locked);
    }

    void boundingShapesRect()
    {
        IShape *a = note(QRectF(10, 20, 30, 40));
        IShape *b = note(QRectF(100, 5, 10, 10));
        QCOMPARE(m_canvas->boundingShapesRect({}), QRectF(0, 0, 0, 0));
        QCOMPARE(m_canvas->boundingShapesRect({QUuid::createUuid().toString()}), QRectF(0, 0, 0, 0));
        // The first note covers x 10 to 40 and y 20 to 60, the second x 100 to 110 and y 5 to 15,
        // so together they span x 10 to 110 and y 5 to 60. The unknown id between them is skipped
        // and must not pull the rectangle towards (0, 0).
        QCOMPARE(m_canvas->boundingShapesRect({key(a), QUuid::createUuid().toString(), key(b)}),
                 QRectF(10, 5, 100, 55));
    }

    // Saved pages hold the board's shapes and come back last in first out; while saved,
    // no stroke of theirs is painted, and once back each is painted once.
    void pages()
    {
        IShape *first = stroke(0);
        IShape *firstNote = note(QRectF(0, 0, 40, 40));
        // Saving moves the shapes themselves to the page: they leave the registry and the raster
        // layer, become children of the page and take the state Saved.
        m_canvas->newPage();
        QCOMPARE(m_canvas->getShapesNumber(), 0);
        QCOMPARE(m_canvas->rasterLayer()->shapes(), QList<IShape *>());
        QCOMPARE(m_canvas->pages().size(), 1);
        WhiteboardPage *page = m_canvas->pages().first();
        QVERIFY(page->objectName().startsWith(QStringLiteral("WhiteboardPage")));
        // The expected value goes through float because 0.1f widened to double differs from 0.1 by
        // more than QCOMPARE's tolerance for doubles.
        QCOMPARE(page->scale(), double(0.1f));
        QCOMPARE(page->shapes().size(), 2);
        QCOMPARE(first->parentItem(), page);
        QCOMPARE(first->currentState(), VarnixTypes::Saved);

        IShape *second = stroke(300);
        m_canvas->newPage();
        QCOMPARE(m_canvas->pages().size(), 2);
        QVERIFY(m_canvas->pages().last()->objectName() != page->objectName());

        m_canvas->reloadPage();
        QCOMPARE(registered(), QStringList{key(second)});
        QCOMPARE(m_canvas->rasterLayer()->shapes(), QList<IShape *>{second});
        QVERIFY(second->liesOnBoard());
        // The item's origin maps straight to its position, so neither the page's scale nor an
        // offset from it remains once the shape is back on the board.
        QCOMPARE(second->mapToItem(m_canvas.get(), QPointF(0, 0)), second->position());
        QCOMPARE(second->currentState(), VarnixTypes::Drawed);

        m_canvas->reloadPage();
        // Reloading adds to what is on the board instead of replacing it: the second stroke stays
        // and the first page brings back a stroke and a note, which makes three. Only the two
        // strokes belong to the raster layer.
        QCOMPARE(m_canvas->getShapesNumber(), 3);
        QCOMPARE(m_canvas->rasterLayer()->shapes().count(first), 1);
        QCOMPARE(m_canvas->rasterLayer()->shapes().size(), 2);
        QVERIFY(m_canvas->getShape(QUuid(key(firstNote))));
        QVERIFY(m_canvas->pages().isEmpty());

        testsupport::MessageLog log;
        log.start();
        // With no page left the call only warns, and the shapes on the board stay as they were.
        m_canvas->reloadPage();
        log.stop();
        QCOMPARE(log.warnings(), QStringList{"void WhiteboardCanvas::popPage() There are no saved pages"});
        QCOMPARE(m_canvas->getShapesNumber(), 3);
    }

    // The facade passes the flag on unchanged, to every connection of a listener.
    void facadeKeepsTheFlag_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::newRow("local") << true;
        QTest::newRow("mirrored") << false;
    }

    void facadeKeepsTheFlag()
    {
        QFETCH(bool, notify);
        const QString flag = notify ? QStringLiteral("1") : QStringLiteral("0");
        // init() has already added this listener, so it is now connected twice and each report is
        // expected twice.
        m_canvas->addListener(m_listener.get());

        PenModel *model = strokeModel(0);
        const QString id = key(model->id());
        AddShapeCommand add;
        add.model = model;
        m_canvas->addShape(add, notify);
        QCOMPARE(m_listener->heard, QStringList({"created:" + id + ":" + flag, "created:" + id + ":" + flag}));
        QCOMPARE(m_canvas->getShape(QUuid(id))->createByUser(), notify);

        m_listener->heard.clear();
        TransformShapeCommand transform;
        transform.id = QUuid(id);
        transform.model = strokeModel(50);
        // The new model takes the old id, so the transform replaces the shape under the same id
        // and later lookups and the removal still find it.
        transform.model->setId(model->id());
        transform.transform = ShapeTransform(QPointF(), 0, 3.0);
        m_canvas->transformShape(&transform, notify);
        // The replacement is registered quietly; the move is reported, at scale 1.
        QCOMPARE(m_listener->heard.mid(0, 4), QStringList({"removed:" + id + ":0", "removed:" + id + ":0",
                                                           "created:" + id + ":0", "created:" + id + ":0"}));
        // The caller's flag returns in the transform report. The last figure is the scale, 1
        // although the command carried 3.0.
        QCOMPARE(m_listener->heard.mid(4),
                 QStringList({"transformed:" + id + ":" + flag + ":1", "transformed:" + id + ":" + flag + ":1"}));

        m_listener->heard.clear();
        // One call must drop both connections. After the listener is added again the removal is
        // heard once; a leftover connection would make it two or more.
        m_canvas->removeListener(m_listener.get());
        RemoveShapeCommand remove;
        remove.id = QUuid(id);
        m_canvas->addListener(m_listener.get());
        m_canvas->removeShape(remove, notify);
        QCOMPARE(m_listener->heard, QStringList{"removed:" + id + ":" + flag});
        QCOMPARE(m_canvas->getShapesNumber(), 0);
    }

    // Clearing through the facade is reported as one batch removal with flag 1, and the separate
    // cleared signal stays silent.
    void facadeClear()
    {
        IShape *a = stroke(0);
        IShape *b = note(QRectF(0, 0, 10, 10));
        QSignalSpy cleared(m_canvas->api(), &VarnixAPIImpl::cleared);
        QSignalSpy removedAll(m_canvas->api(), &VarnixAPIImpl::multipleShapesRemoved);
        QStringList ids = {key(a), key(b)};
        std::sort(ids.begin(), ids.end(), [](const QString &x, const QString &y) { return QUuid(x) < QUuid(y); });
        m_listener->heard.clear();
        m_canvas->clear();
        QCOMPARE(m_listener->heard, QStringList{"removedAll:" + ids.join(QLatin1Char(',')) + ":1"});
        QCOMPARE(removedAll.count(), 1);
        QCOMPARE(cleared.count(), 0);
    }

    void facadeQueriesAndSelection()
    {
        IShape *a = note(QRectF(100, 100, 50, 50));
        IShape *b = note(QRectF(300, 100, 50, 50));
        QCOMPARE(m_canvas->shapesAt(QPointF(120, 120)), QList<ShapeModel *>{a->model()});
        // A point query acts as a 1 by 1 rectangle starting at that point. At (149.5, 149.5) it
        // still overlaps the note's corner, which ends at 150.
        QCOMPARE(m_canvas->api()->shapesAt(QPointF(149.5, 149.5)),
                 m_canvas->api()->shapesAt(QRectF(149.5, 149.5, 1, 1)));
        QCOMPARE(m_canvas->shape(QUuid(key(b))), b->model());
        QCOMPARE(m_canvas->shape(QUuid::createUuid()), nullptr);
        QCOMPARE(m_canvas->allShapes().size(), 2);

        UpdateShapeCommand update;
        update.id = QUuid(key(a));
        update.properties.setLineColor(Qt::red);
        update.properties.setBrushColor(Qt::blue);
        update.properties.setLineWidth(9);
        m_canvas->updateShape(&update, true);
        QCOMPARE(a->lineColor(), QColor(Qt::red));
        QCOMPARE(a->lineWidth(), 9);

        m_listener->heard.clear();
        UpdateSelectionCommand none;
        m_canvas->updateSelection(none);
        UpdateSelectionCommand both;
        // The unknown id is dropped from the selection and the other two keep the order given. The
        // report uses the ids as the shapes hold them, so the expected text does not go through
        // key().
        both.ids = {key(a), QUuid::createUuid().toString(), key(b)};
        m_canvas->updateSelection(both);
        QCOMPARE(m_listener->heard,
                 QStringList({"selection:", "selection:" + QString::fromUtf8(a->id()) + "," + QString::fromUtf8(b->id())}));

        // A transform of several shapes names a null model for an id not on the board.
        QSignalSpy transformed(m_canvas->api(), &VarnixAPIImpl::multipleShapesTransformed);
        // The result holds one model for each id in the same order, so the unknown id keeps its
        // place with a null entry. Code reading the list has to allow for nulls.
        m_canvas->api()->onMultipleShapesTransformed({QUuid(key(a)), QUuid::createUuid()}, {}, true);
        const auto result = transformed.at(0).at(0).value<TransformShapesResult>();
        QCOMPARE(result.models, QList<ShapeModel *>({a->model(), nullptr}));
    }

    void lookups()
    {
        IShape *a = note(QRectF(0, 0, 10, 10));
        IShape *b = note(QRectF(0, 0, 10, 10));
        b->setExternalId("ext-b");
        // The last item is the one with the greatest id in QUuid order, not the one added last, so
        // the expected shape has to be worked out from the two ids.
        IShape *last = QUuid(key(a)) < QUuid(key(b)) ? b : a;
        QCOMPARE(m_canvas->lastItem(), last);
        QCOMPARE(m_canvas->getShapeById(b->id()), b);
        QCOMPARE(m_canvas->getShapeByExternalId("ext-b"), b);
        // An empty external id finds the shape that was never given one, so it does not mean that
        // nothing matches.
        QCOMPARE(m_canvas->getShapeByExternalId(QByteArray()), a);
        // The whole external id has to match; a leading part of it finds nothing.
        QCOMPARE(m_canvas->getShapeByExternalId("ext"), nullptr);
        m_canvas->deleteItemByExternalId("ext-b");
        QCOMPARE(m_canvas->getShapesNumber(), 1);
        QCOMPARE(m_canvas->property("item").value<IShape *>(), a);
    }

    void cleanupTestCase() {}
};

// The macro supplies main() with the application object that the canvas items and posted events
// need. The moc output is included after it because the Q_OBJECT class is defined in this source
// and not in a header.
QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
