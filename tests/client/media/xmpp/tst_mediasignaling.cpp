// The media list as JSON: the items still alive, in list order.

#include "client/media/WebMedia.h"
#include "client/media/xmpp/MediaSignalingUtils.h"

#include <QtTest>

#include <memory>

using namespace corvane::media;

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
        const MediaPtrList list{last.get(), gone.get(), first.get()};
        gone.reset();

        const QJsonArray array = MediaSignalingUtils::mediaListToJson(list);
        QCOMPARE(array.size(), 2);
        QCOMPARE(array.at(0).toObject(), last->toJson());
        QCOMPARE(array.at(1).toObject(), first->toJson());
        QVERIFY(array.at(0).toObject().contains(QStringLiteral("url")));
        QCOMPARE(MediaSignalingUtils::mediaListToJson({}), QJsonArray());
    }
};

QTEST_GUILESS_MAIN(TestMediaSignaling)
#include "tst_mediasignaling.moc"
