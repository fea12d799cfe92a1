/*
 * Checks the two value types that describe a capture device: Capability, a named frame format, and
 * VideoDevice, a device with a map of such formats and one current format. Formats are ordered by
 * size alone but compared for equality on all their details, while devices are equal as soon as
 * their names match. Much of the weight lies on currentCapability(), which follows the current
 * format as the map is built, replaced or reduced. Since the map is sorted by name as text, that
 * choice often has nothing to do with frame size. Copying and use inside QVariant are covered as
 * well.
 */
#include "radov/src/Capability.h"
#include "radov/src/VideoDevice.h"

#include <QtTest>

#include <functional>

#include "modules/video_capture/video_capture_defines.h"

using radov::Capability;
using radov::VideoDevice;

using Capabilities = QMap<QString, Capability>;
using DeviceChange = std::function<void(VideoDevice &)>;
// Needed to keep these functions in a test data column and fetch them again.
Q_DECLARE_METATYPE(DeviceChange)

namespace {

// Reads the size from the name, so "1280x720" becomes 1280 by 720. A missing or non-numeric part
// becomes 0, because value() returns an empty string past the end and toInt() returns 0 on
// failure.
Capability named(const QString &name, int fps = 30)
{
    const QStringList size = name.split(QLatin1Char('x'));
    return Capability(name, size.value(0).toInt(), size.value(1).toInt(), fps);
}

// Keys equal the capability names and sort as text, not by size: "1280x720", "1920x1080",
// "640x480", since '1' comes before '6'.
Capabilities map(const QStringList &names)
{
    Capabilities capabilities;
    for (const QString &name : names)
        capabilities.insert(name, named(name));
    return capabilities;
}

} // namespace

class TestVideoDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capabilityComparison_data()
    {
        QTest::addColumn<Capability>("a");
        QTest::addColumn<Capability>("b");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<bool>("less");
        QTest::addColumn<bool>("greater");
        webrtc::VideoCaptureCapability i420;
        i420.width = 640;
        i420.height = 480;
        i420.maxFPS = 30;
        i420.videoType = webrtc::VideoType::kI420;
        webrtc::VideoCaptureCapability interlaced = i420;
        interlaced.interlaced = true;
        webrtc::VideoCaptureCapability nv12 = i420;
        nv12.videoType = webrtc::VideoType::kNV12;
        // Here and in the next rows the formats are unequal, yet neither is less than the other.
        // Code that takes "neither less nor greater" to mean equal would therefore merge different
        // rates, names or video types.
        QTest::newRow("rate only: unequal, unordered") << named("1280x720", 15) << named("1280x720", 30) << false
                                                        << false << false;
        QTest::newRow("name only") << Capability("a", 640, 480, 30) << Capability("b", 640, 480, 30) << false
                                   << false << false;
        QTest::newRow("video type") << Capability("vga", i420) << Capability("vga", nv12) << false << false << false;
        QTest::newRow("interlacing") << Capability("vga", i420) << Capability("vga", interlaced) << false << false
                                     << false;
        QTest::newRow("same") << Capability("vga", i420) << Capability("vga", i420) << true << false << false;
        // Width decides first, even though the narrower format is the taller one; height matters
        // only when widths match.
        QTest::newRow("narrower first") << named("640x1080") << named("1280x720") << false << true << false;
        QTest::newRow("same width, lower first") << named("1280x720") << named("1280x960") << false << true << false;
        // Width is compared as a signed number: -1 is below the default of 0.
        QTest::newRow("negative width is smaller") << Capability("", -1, 0, 0) << Capability() << false << true
                                                   << false;
    }

    void capabilityComparison()
    {
        QFETCH(Capability, a);
        QFETCH(Capability, b);
        QFETCH(bool, equal);
        QFETCH(bool, less);
        QFETCH(bool, greater);
        QCOMPARE(a == b, equal);
        QCOMPARE(a != b, !equal);
        QCOMPARE(a < b, less);
        // Greater is tested by swapping the operands of the less-than operator.
        QCOMPARE(b < a, greater);
    }

    void capabilityCopiesFormatButNotParent()
    {
        // Declared before the objects that name it as parent, so they are destroyed first and
        // detach themselves. In the opposite order the parent would try to delete objects that
        // live on the stack.
        QObject owner;
        webrtc::VideoCaptureCapability format;
        format.width = 320;
        format.height = 240;
        format.maxFPS = 5;
        format.videoType = webrtc::VideoType::kYUY2;
        format.interlaced = true;
        const Capability original("qvga", format, &owner);
        const Capability copy(original);
        QCOMPARE(copy.parent(), nullptr);
        QVERIFY(copy == original);
        QVERIFY(copy.webRTCCapability() == format);

        Capability target(&owner);
        target.setObjectName(QStringLiteral("kept"));
        // Assignment replaces name and format but leaves the QObject side alone: the target keeps
        // its parent and object name. A capability built from plain numbers has an unknown video
        // type.
        target = Capability("other", 1, 2, 3);
        QCOMPARE(target.parent(), &owner);
        QCOMPARE(target.objectName(), QStringLiteral("kept"));
        QCOMPARE(target.webRTCCapability().videoType, webrtc::VideoType::kUnknown);
    }

    void namedCapabilitiesAreDefault()
    {
        const Capability constants[] = {radov::CAPABILITY_4K,  radov::CAPABILITY_FHD,  radov::CAPABILITY_UXGA,
                                        radov::CAPABILITY_HD,  radov::CAPABILITY_SVGA, radov::CAPABILITY_VGA,
                                        radov::CAPABILITY_nHD, radov::CAPABILITY_CIF,  radov::CAPABILITY_QVGA,
                                        radov::CAPABILITY_QCIF, radov::CAPABILITY_QQVGA};
        // Each constant equals a default-constructed Capability, and so they all equal one
        // another, whatever size the name suggests.
        for (const Capability &constant : constants) {
            QVERIFY(constant == Capability());
            QVERIFY(constant == radov::CAPABILITY_4K);
        }
    }

    // a and b differ in id, formats and screen id but are equal; a and c share an id but differ in
    // name and are not.
    void deviceEqualityIsTheName()
    {
        VideoDevice a(QStringLiteral("Camera"), QStringLiteral("one"), map({"640x480"}));
        VideoDevice b(QStringLiteral("Camera"), QStringLiteral("two"), {});
        b.setScreenId(3);
        QVERIFY(a == b);
        VideoDevice c(QStringLiteral("Other"), QStringLiteral("one"), {});
        QVERIFY(a != c);
        QVERIFY(VideoDevice() == VideoDevice(QString(), QStringLiteral("x"), {}));
    }

    void deviceDefaults()
    {
        const VideoDevice device;
        QCOMPARE(device.getWindowId(), 0);
        QCOMPARE(device.getScreenId(), -1);
        QVERIFY(!device.getUseInbuiltSource());
        QVERIFY(device.getCurrentCapability() == Capability());
    }

    // The current format after building or changing a device's list.
    void currentCapability_data()
    {
        QTest::addColumn<Capabilities>("initial");
        QTest::addColumn<DeviceChange>("change");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("size");
        const Capabilities three = map({"1280x720", "1920x1080", "640x480"});
        // For rows that look at the device just as it was constructed.
        const DeviceChange none = [](VideoDevice &) {};
        QTest::newRow("empty map: default") << Capabilities() << none << QString() << 0;
        // Construction picks the last key of the map. As text that is "640x480", although
        // 1920x1080 is the larger frame.
        QTest::newRow("built: greatest name, not largest frame") << three << none << "640x480" << 3;
        // Replacing the map picks the first key instead, so the same three formats give a
        // different current one than construction does. The lambda copies the map because it runs
        // after this function has returned.
        QTest::newRow("set: smallest name")
            << three << DeviceChange([three](VideoDevice &d) { d.setCapabilities(three); }) << "1280x720" << 3;
        // An empty map leaves the current format as it was, so it may no longer be among the
        // device's capabilities.
        QTest::newRow("set empty keeps current")
            << three << DeviceChange([](VideoDevice &d) { d.setCapabilities({}); }) << "640x480" << 0;
        // When the current format goes, the last remaining key takes over: "1920x1080" here, as in
        // construction.
        QTest::newRow("remove current: last remaining")
            << three << DeviceChange([](VideoDevice &d) { d.removeCapability(named("640x480")); }) << "1920x1080" << 2;
        QTest::newRow("remove current by name")
            << three << DeviceChange([](VideoDevice &d) { d.removeCapability(QStringLiteral("640x480")); })
            << "1920x1080" << 2;
        QTest::newRow("remove another: current stays")
            << three << DeviceChange([](VideoDevice &d) { d.removeCapability(named("1280x720")); }) << "640x480" << 2;
        QTest::newRow("remove the only one: default")
            << map({"640x480"}) << DeviceChange([](VideoDevice &d) { d.removeCapability(named("640x480")); })
            << QString() << 0;
        QTest::newRow("remove by an absent name: nothing")
            << three << DeviceChange([](VideoDevice &d) { d.removeCapability(QStringLiteral("320x240")); })
            << "640x480" << 3;
        // The map key and the name of its capability differ here, and removal by that key leaves
        // the entry in place. Removal by name relies on keys that match the names.
        QTest::newRow("remove by name whose entry has another name: nothing")
            << three << DeviceChange([](VideoDevice &d) {
                   Capabilities odd;
                   odd.insert(QStringLiteral("key"), named("640x480"));
                   d.setCapabilities(odd);
                   d.removeCapability(QStringLiteral("key"));
               })
            << "640x480" << 1;
        // The entry is found by name and removed, leaving two. The current format still has a rate
        // of 30 and so is not equal to the one passed in with 15, which is why it is not replaced.
        QTest::newRow("remove a capability equal except rate: current stays")
            << three << DeviceChange([](VideoDevice &d) { d.removeCapability(named("640x480", 15)); }) << "640x480"
            << 2;
        // An unknown name does not leave the old choice in place: the current format becomes the
        // default one, with an empty name.
        QTest::newRow("set current by absent name: default")
            << three << DeviceChange([](VideoDevice &d) { d.setCurrentCapability(QStringLiteral("1x1")); })
            << QString() << 3;
        // A capability passed as an object is accepted without being in the map, and it is not
        // added either.
        QTest::newRow("set current outside the map")
            << three << DeviceChange([](VideoDevice &d) { d.setCurrentCapability(named("800x600")); }) << "800x600"
            << 3;
        QTest::newRow("add keeps current, replaces same name")
            << three << DeviceChange([](VideoDevice &d) { d.addCapability(named("1280x720", 5)); }) << "640x480" << 3;
    }

    void currentCapability()
    {
        QFETCH(Capabilities, initial);
        QFETCH(DeviceChange, change);
        QFETCH(QString, current);
        QFETCH(int, size);
        VideoDevice device(QStringLiteral("Camera"), QStringLiteral("CameraId"), initial);
        // The change runs on a newly built device, so rows with three formats start from "640x480"
        // as the current one.
        change(device);
        QCOMPARE(device.getCurrentCapability().name(), current);
        QCOMPARE(device.capabilities().size(), size);
    }

    void lookUpsLeaveTheMapAlone()
    {
        VideoDevice device(QStringLiteral("Camera"), QStringLiteral("CameraId"), map({"640x480"}));
        QVERIFY(device.getCapability(QStringLiteral("1x1")) == Capability());
        QVERIFY(device.getWebRTCCapability(QStringLiteral("1x1")) == webrtc::VideoCaptureCapability());
        QCOMPARE(device.getWebRTCCapability(QStringLiteral("640x480")).width, 640);
        // Looking up an absent key with the non-const operator[] of QMap would insert a default
        // entry; the size would then be 2.
        QCOMPARE(device.capabilities().size(), 1);
    }

    void copiesShareNothingVisible()
    {
        QObject owner;
        VideoDevice original(QStringLiteral("Window"), QStringLiteral("WindowId"), map({"640x480"}), &owner);
        original.setWindowId(42);
        original.setScreenId(2);
        original.setUseInbuiltSource(true);
        VideoDevice copy(original);
        QCOMPARE(copy.parent(), nullptr);
        QCOMPARE(copy.id(), QStringLiteral("WindowId"));
        QCOMPARE(copy.getWindowId(), 42);
        QCOMPARE(copy.getScreenId(), 2);
        QVERIFY(copy.getUseInbuiltSource());
        // Adding to the copy must not reach the original, which keeps its single format.
        copy.addCapability(named("320x240"));
        QCOMPARE(original.capabilities().size(), 1);
        QCOMPARE(copy.webRTCDevice(), std::make_pair(std::string("Window"), std::string("WindowId")));
    }

    void travelsInVariants()
    {
        const VideoDevice device(QStringLiteral("Camera"), QStringLiteral("CameraId"), map({"640x480"}));
        const QVariant a = QVariant::fromValue(device);
        // Only the name matches the first device; that is enough for the two variants to be equal.
        const QVariant b = QVariant::fromValue(VideoDevice(QStringLiteral("Camera"), QString(), {}));
        QVERIFY(a == b);
        QCOMPARE(a.value<VideoDevice>().getCurrentCapability().name(), QStringLiteral("640x480"));
        const Capability small = named("320x240");
        const Capability large = named("640x480");
        int order = 0;
        // The call returns false when no comparison is available for the type. order starts at 0,
        // so the -1 checked next must come from comparing 320 with 640.
        QVERIFY(QMetaType::compare(&small, &large, qMetaTypeId<Capability>(), &order));
        QCOMPARE(order, -1);
    }
};

QTEST_GUILESS_MAIN(TestVideoDevice)
#include "tst_videodevice.moc"
