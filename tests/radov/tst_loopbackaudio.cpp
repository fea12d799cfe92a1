// placeholder
#include <QtTest>
class TestLoopbackAudio : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestLoopbackAudio)
#include "tst_loopbackaudio.moc"
