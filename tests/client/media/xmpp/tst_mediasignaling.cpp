// The media list as JSON: the items still alive, in list order.

#include "client/media/WebMedia.h"
#include "client/media/xmpp/MediaSignalingUtils.h"

#include <QtTest>

#include <memory>
#include <vector>

using namespace corvane::media;

// Covers both directions of the conversion: items to a JSON array, and a JSON message to items.
class TestMediaSignaling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listSkipsItemsGone()
    {
        auto first = std::make_unique<Media>(QStringLiteral("a.pdf"), Media::TypePDF, Media::StatusReady,
                                             QStringLiteral("Alice"), QStringLiteral("uuid-alice"));
        auto gone = std::make_unique<Media>(QStringLiteral("b.pdf"), Media::TypePDF, Media::StatusReady,
                                            QStringLiteral("Bob"), QStringLiteral("uuid-bob"));
        auto last = std::make_unique<WebMedia>();
        last->setName(QStringLiteral("Site"));
        // The order is the reverse of creation, so output sorted by age would fail the checks
        // below.
        const MediaPtrList list{last.get(), gone.get(), first.get()};
        // The list still has three entries after this; the one for the destroyed item must be
        // passed over, so first moves from index 2 to index 1.
        gone.reset();

        const QJsonArray array = MediaSignalingUtils::mediaListToJson(list);
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject(), last->toJson());
        QCOMPARE(array.at(1).toObject(), first->toJson());
        QVERIFY(array.at(0).toObject().contains(QStringLiteral("url")));
        QCOMPARE(MediaSignalingUtils::mediaListToJson({}), QJsonArray());
    }

    // Each element of "mediaList" becomes one item in its place; one that is no object
    // is a plain item with default fields.
    void listElementsInPlace()
    {
        // The middle element is the number 5, not an object. It must still take up index 1, or "c"
        // would move forward.
        const QJsonObject message{
            {"subject", "mediaList"},
            {"mediaList", QJsonArray{QJsonObject{{"id", "a"}, {"type", 1}}, 5, QJsonObject{{"id", "c"}, {"type", 3}}}}};
        const auto iq = MediaSignalingUtils::mediaListToXMPP(message);
        const MediaPtrList items = iq.mediaList();
        QCOMPARE(items.size(), 3);
        // The items come as pointers that this test has to delete; the vector does so even when a
        // comparison below returns early.
        std::vector<std::unique_ptr<Media>> owned;
        for (const MediaPtr &item : items)
            owned.emplace_back(item.data());
        QCOMPARE(owned.at(0)->id(), QStringLiteral("a"));
        // The name comes from the object's own meta-object, so an item of a derived class would
        // fail here.
        QCOMPARE(QByteArray(owned.at(1)->metaObject()->className()), QByteArray("corvane::media::Media"));
        QCOMPARE(owned.at(1)->id(), QString());
        QCOMPARE(owned.at(1)->type(), Media::TypeUnkown);
        QCOMPARE(owned.at(2)->id(), QStringLiteral("c"));
    }
};

QTEST_GUILESS_MAIN(TestMediaSignaling)
#include "tst_mediasignaling.moc"
