#include "xmpp/signaling/SignalingDefs.h"

#include <QtTest>

// Words as another source file saw them during its static initialisation.
QStringList wordsSeenAtStartupElsewhere();

namespace {
// Built at static initialisation, after the header's constants of this file.
const QStringList kSeenAtStartup{corvane::SignalingDefs::kPresentationKey, corvane::SignalingDefs::kConnectedToVelmora,
                                 corvane::SignalingMessageFields::Lumisk::UpdateCommand::kSubject,
                                 corvane::SignalingMessageFields::Lumisk::kType};
} // namespace

// The header's constants are usable by any file's own static objects, and every file
// sees the same words.
class TestSignalingDefs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameWordsEverywhereFromStartup()
    {
        const QStringList now{corvane::SignalingDefs::kSplitViewKey, corvane::SignalingDefs::kConnectedToVelmora,
                              corvane::SignalingMessageFields::Lumisk::UpdateCommand::kSubject,
                              corvane::SignalingMessageFields::Lumisk::kType};
        QVERIFY(!now.contains(QString()));
        QCOMPARE(kSeenAtStartup, now);
        QCOMPARE(wordsSeenAtStartupElsewhere(), now);
    }
};

QTEST_GUILESS_MAIN(TestSignalingDefs)
#include "tst_signalingdefs.moc"
