/*
 * Changes the models of picture and document items and checks what arrives on the items: stacking,
 * geometry, validity, hits and signals. An item first needs a model, from the constructor or
 * initModel(), and then setConnections(), after which model changes reach it. Resizing runs the
 * other way, from a finished gesture on the item into the model. The tests share no items, so
 * their order does not matter.
 */
#include "whiteboard/items/ImageShapeItem.h"
#include "whiteboard/items/OfficeDocumentItem.h"

#include <QtTest>

// Picture and document items follow their models through connections of their own.
class TestContentItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSignalSpy keeps signal arguments as QVariant, so custom argument types must be
        // registered before a spy records them.
        qRegisterMetaType<ShapeResize>();
    }

    void creationDateRestacks()
    {
        QQuickItem board;
        ImageShapeItem older(&board, new ImageModel);
        OfficeDocumentItem newer(&board, new OfficeDocumentModel);
        older.setConnections();
        newer.initModel();
        newer.setConnections();
        older.model()->setCreationDate(2000);
        newer.model()->setCreationDate(1000);
        QVERIFY(older.z() > newer.z());
        newer.model()->setCreationDate(3000);
        QVERIFY(newer.z() > older.z());
        // The stacking value is the creation date itself, so the later item lies on top.
        QCOMPARE(newer.z(), 3000.0);
    }

    void groupedPictureStays()
    {
        QQuickItem board;
        QQuickItem group(&board);
        ImageShapeItem item(&board, nullptr);
        item.initModel();
        item.setConnections();
        ShapeModel *model = item.model();
        model->setPosition(QPointF(30, 40));
        model->setSize(QSizeF(10, 10));
        QCOMPARE(item.position(), QPointF(30, 40));
        QCOMPARE(item.QQuickItem::size(), QSizeF(10, 10));

        // Inside a group the item stops following its model: the model goes to (70, 80) and 45
        // degrees while the item stays at (30, 40) unrotated. After ungroup() the next model
        // change arrives again.
        item.group(&group);
        model->setPosition(QPointF(70, 80));
        model->setRotation(45);
        QCOMPARE(item.position(), QPointF(30, 40));
        QCOMPARE(item.rotation(), 0.0);

        item.ungroup(&board);
        model->setPosition(QPointF(90, 95));
        QCOMPARE(item.position(), QPointF(90, 95));
    }

    void pictureItem()
    {
        ImageShapeItem item(nullptr, nullptr);
        item.initModel();
        item.setConnections();
        QVERIFY(item.isMovable());
        QVERIFY(!item.isValid());
        QCOMPARE(item.type(), VarnixTypes::Image);
        QSignalSpy uploading(&item, &IShape::uploadingPercentChanged);
        item.setUploadingPercent(40);
        QCOMPARE(uploading.count(), 1);

        QTemporaryDir dir;
        QImage picture(12, 7, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = dir.filePath(QStringLiteral("p.png"));
        QVERIFY(picture.save(path));
        auto *model = static_cast<ImageModel *>(item.model());
        QSignalSpy loaded(model, &ImageModel::imageLoaded);
        model->setPath(path);
        // The picture loads asynchronously, so the event loop has to run until imageLoaded; before
        // that the item has neither its size nor its validity.
        QVERIFY(loaded.wait());
        QVERIFY(item.isValid());
        QCOMPARE(item.QQuickItem::size(), QSizeF(12, 7));
        QVERIFY(item.isInHitArea(QPointF(11, 6), 1));
        // The picture is 12 wide, and a size of 1 at x = 13 does not reach back to it.
        QVERIFY(!item.isInHitArea(QPointF(13, 6), 1));
    }

    void documentItem()
    {
        OfficeDocumentItem item(nullptr, nullptr);
        item.initModel();
        item.initModel(); // the url signal is connected once
        item.setConnections();
        QVERIFY(item.isValid());
        QVERIFY(!item.pinchEnabled());
        QCOMPARE(item.QQuickItem::size(), QSizeF(0, 0));
        // The 800 by 600 size appears with binded(); until then the item measures 0 by 0.
        item.model()->binded();
        QCOMPARE(item.QQuickItem::size(), QSizeF(800, 600));

        QSignalSpy urlSpy(&item, &OfficeDocumentItem::urlChanged);
        static_cast<OfficeDocumentModel *>(item.model())->setUrl(QStringLiteral("https://example.org/a.pdf"));
        // A second connection from the repeated initModel() would make this 2.
        QCOMPARE(urlSpy.count(), 1);
        QCOMPARE(item.url(), QStringLiteral("https://example.org/a.pdf"));
        QCOMPARE(item.property("url").toString(), QStringLiteral("https://example.org/a.pdf"));
        item.setUrl(QStringLiteral("https://example.org/b.pdf"));
        QCOMPARE(urlSpy.count(), 2);
    }

    void documentResize()
    {
        OfficeDocumentItem item(nullptr, nullptr);
        item.initModel();
        item.setConnections();
        QSignalSpy resized(&item, &IShape::resized);
        item.resizeFinished(QPointF(5, 5), QSizeF(400, 300), true);
        QCOMPARE(resized.count(), 1);
        QCOMPARE(item.model()->size(), QSizeF(400, 300));
        // The same position and size again are not announced. Below, a shift of x from 5 to 6 with
        // the size unchanged is enough for a new signal.
        item.resizeFinished(QPointF(5, 5), QSizeF(400, 300), true);
        QCOMPARE(resized.count(), 1);
        item.resizeFinished(QPointF(6, 5), QSizeF(400, 300), false);
        QCOMPARE(resized.count(), 2);
        QCOMPARE(resized.at(1).at(2).toBool(), false);
        QCOMPARE(item.model()->position(), QPointF(6, 5));
    }
};

QTEST_MAIN(TestContentItems)
#include "tst_contentitems.moc"
