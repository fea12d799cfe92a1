/*
 * Exercises AudioDevice as a value, and the part of AudioManager that the abstract base implements
 * itself. Pairs of devices go through both comparison operators, copies are checked for contents
 * and parent, and a stub subclass exposes how the base answers. The cases keep no state between
 * them, so their order does not matter.
 */
#include "radov/src/AudioDevice.h"
#include "radov/src/AudioManager.h"

#include "tests/support/MessageLog.h"

#include <QtTest>

using radov::AudioDevice;
using radov::AudioManager;

namespace {

// The abstract manager's own behaviour, under stubs of its pure operations.
class BareManager : public AudioManager
{
public:
    // The stubs return neutral values and log nothing; setAudioLoopback(), resetUserInput(),
    // startPlayout() and stopPlayout() are not overridden, so the base class answers those.
    void refresh() override {}
    AudioDevice inputDevice() override { return {}; }
    void setInputDevice(const AudioDevice &) override {}
    void setInputEnable(const bool &) override {}
    bool inputEnable() override { return false; }
    AudioDevice outputDevice() override { return {}; }
    void setOutputDevice(const AudioDevice &) override {}
    void setOutputDevice(const QString &) override {}
    void setOutputEnable(const bool &) override {}
    bool outputEnable() override { return false; }
    void setOutputVolume(const float &) override {}
    float outputVolume() override { return 0; }
    bool setSystemOutputDevice(const AudioDevice &) override { return false; }
    QString systemOutputDevice() override { return {}; }
    QList<AudioDevice> inputDevices() override { return {}; }
    QList<AudioDevice> outputDevices() override { return {}; }
};

} // namespace

class TestAudioDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equality_data()
    {
        QTest::addColumn<AudioDevice *>("a");
        QTest::addColumn<AudioDevice *>("b");
        QTest::addColumn<bool>("equal");
        // The devices are children of the test object, which keeps the row pointers valid while
        // the rows run and frees them at the end.
        auto make = [this](const char *name, const char *guid) {
            return new AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid), this);
        };
        QTest::newRow("same name, other guid") << make("Mic", "1") << make("Mic", "2") << true;
        QTest::newRow("letter case") << make("Mic", "1") << make("mic", "1") << false;
        // The name decides: guid 7 with an empty name equals a default-constructed device, while
        // Mic without a guid does not.
        QTest::newRow("empty name is no device") << new AudioDevice(this) << make("", "7") << true;
        QTest::newRow("no device against a device") << new AudioDevice(this) << make("Mic", "") << false;
    }

    void equality()
    {
        QFETCH(AudioDevice *, a);
        QFETCH(AudioDevice *, b);
        QFETCH(bool, equal);
        QCOMPARE(*a == *b, equal);
        QCOMPARE(*a != *b, !equal);
    }

    void copiesKeepTheirOwnParent()
    {
        // The parents are declared before the devices so that they are destroyed after them; in
        // the other order a parent would delete a child that lives on the stack.
        QObject first;
        QObject second;
        const AudioDevice original(QStringLiteral("Speaker"), QStringLiteral("g"), &first);
        const AudioDevice copy(original, &second);
        QCOMPARE(copy.parent(), &second);
        QCOMPARE(copy.name(), QStringLiteral("Speaker"));
        QCOMPARE(copy.guid(), QStringLiteral("g"));

        AudioDevice target(QStringLiteral("Other"), QStringLiteral("h"), &second);
        // Assignment takes over the guid, h becoming g, but not the parent.
        target = original;
        QCOMPARE(target.parent(), &second);
        QCOMPARE(target.guid(), QStringLiteral("g"));
    }

    void metaTypeValue()
    {
        const QVariant value = QVariant::fromValue(AudioDevice(QStringLiteral("Mic"), QStringLiteral("x")));
        QCOMPARE(value.value<AudioDevice>().guid(), QStringLiteral("x"));
        QList<AudioDevice> list{AudioDevice(QStringLiteral("A"), QString()), AudioDevice(QStringLiteral("B"), QString())};
        // indexOf() compares with ==, so B is found at index 1 although its guid differs.
        QCOMPARE(list.indexOf(AudioDevice(QStringLiteral("B"), QStringLiteral("other"))), 1);
    }

    void abstractManagerRefuses()
    {
        BareManager manager;
        testsupport::MessageLog log;
        log.start();
        QVERIFY(!manager.setAudioLoopback());
        QVERIFY(!manager.resetUserInput());
        manager.startPlayout();
        manager.stopPlayout();
        const QString refusal = QStringLiteral("Platform not supported");
        const QString notImplemented = QStringLiteral("Not implemented on this platform.");
        // Four calls leave four lines: two at debug level and two warnings.
        QCOMPARE(log.texts(QtDebugMsg), QStringList({refusal, refusal}));
        QCOMPARE(log.texts(QtWarningMsg), QStringList({notImplemented, notImplemented}));
    }

    void oneManagerForEveryThread()
    {
        AudioManager *fromThread = nullptr;
        QThread *thread = QThread::create([&fromThread] { fromThread = AudioManager::instance(); });
        thread->start();
        // wait() orders the write to fromThread before the reads below, and a QThread may be
        // deleted only once it has finished.
        QVERIFY(thread->wait(60000));
        delete thread;
        QVERIFY(fromThread);
        QCOMPARE(fromThread, AudioManager::instance());
    }
};

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "tst_audiodevice.moc"
