/*
 * Pins down how the analytics contexts and events are serialised, and how contexts are told apart.
 * The first table builds one object per row, holds it through the common base pointer and pairs it
 * with the schema identifier and JSON text expected of it. The test then asks the object for both
 * and compares them as exact strings, so a renamed key, a changed value type or a different
 * version number fails. The second table pairs contexts and checks whether they count as the same
 * type, asking from both sides.
 */
#include "analytics/contexts/broadcast/BcastStream.h"
#include "analytics/contexts/broadcast/BcastUser.h"
#include "analytics/contexts/common/AppInfo.h"
#include "analytics/contexts/common/DeviceInfo.h"
#include "analytics/contexts/common/DisplayInfo.h"
#include "analytics/contexts/common/OsInfo.h"
#include "analytics/contexts/velmora/BcastStream.h"
#include "analytics/contexts/velmora/Meeting.h"
#include "analytics/contexts/velmora/Stream.h"
#include "analytics/contexts/velmora/VelmoraAppInfo.h"
#include "analytics/contexts/velmora/VelmoraSettings.h"
#include "analytics/contexts/velmora/VelmoraUser.h"
#include "analytics/events/common/ActionEvent.h"
#include "analytics/events/common/CloseConnectionEvent.h"
#include "analytics/events/common/CloseDocEvent.h"
#include "analytics/events/common/CounterEvent.h"
#include "analytics/events/common/DurationEvent.h"
#include "analytics/events/common/ErrorInfo.h"
#include "analytics/events/common/PaintEvent.h"
#include "analytics/events/common/SaveDocEvent.h"
#include "analytics/events/common/StreamEvent.h"
#include "analytics/events/common/UserRegisteredEvent.h"
#include "analytics/events/mobile/ViewEvent.h"
#include "platform/tracker/Utils.h"

#include <QtTest>

#include <memory>

using SchemaPointer = std::shared_ptr<schemas::BaseSchema>;
using ContextPointer = std::shared_ptr<contexts::BaseContext>;
// Both pointer types travel through QtTest's data tables, which store cells as QVariant, so both
// must be known to the meta-type system. The macro has to stand at global scope, ahead of the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(SchemaPointer)
Q_DECLARE_METATYPE(ContextPointer)

namespace {

namespace settings = contexts::velmora::settings::v1_0_0;

// Builds a settings context in which only the display discovery mode varies, so the four settings
// rows differ in nothing but the members that depend on it. The mode is cast to the enum, which
// lets the rows name it by number.
SchemaPointer settingsWithMode(int mode)
{
    // The fourteen flags alternate between true and false on either side of the mode, so that
    // neighbouring arguments differ and swapping two of them changes the output. Their order is
    // that of the constructor, not the sorted order of the JSON below.
    return std::make_shared<settings::VelmoraSettings>(true, false, true, false, true, false, true, false,
                                                       settings::netDiscoverDisplayEnum(mode), true, false, true,
                                                       false, true, false);
}

// The part of the settings JSON that does not depend on the mode, without its braces. The %1
// stands where the net_discover keys sort, between net_cloud_conns and net_googlecast. Text put
// there has to bring its own trailing comma, because none follows the placeholder; that way an
// empty insertion still leaves valid JSON.
const char settingsMembers[] =
    "\"display_bcast_to_displays\":true,\"display_bcast_to_ppants\":false,\"display_remote_control\":false,"
    "\"net_airplay\":true,\"net_cloud_conns\":false,%1\"net_googlecast\":false,\"net_miracast\":true,"
    "\"sec_local_conns_only\":true,\"sec_lock_settings\":false,\"session_extended_grid\":true,"
    "\"session_floating_id\":false,\"session_moderator_mode\":false,\"session_unlimited_conns\":true,"
    "\"session_whiteboard\":true";

} // namespace

// QtTest finds the tests through the private slots. A slot whose name ends in _data fills the
// table for its namesake, which then runs once per row.
class TestSchemas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per schema class and version, with further rows where the values decide which
    // members are written. A new schema version needs a row of its own, since its identifier and
    // members are spelled out here in full.
    void serialised_data()
    {
        // The cells of a row are streamed in the order of these columns, and their types must
        // match exactly. That is why the objects are wrapped in SchemaPointer: a shared_ptr to the
        // derived class would be another type. Plain string literals are fine, as QtTest stores
        // them as QString.
        QTest::addColumn<SchemaPointer>("object");
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("data");

        using namespace contexts;
        QTest::newRow("app info 1-0-0")
            << SchemaPointer(std::make_shared<common::app_info::v1_0_0::AppInfo>("Edu", "3.2.1", "0"))
            << "iglu:com.orvanta.common/ctx-app-info/jsonschema/1-0-0"
            << R"({"flavour":"Edu","revision":"0","version":"3.2.1"})";
        // Version 1-1-0 adds the language. The enum value utils::French is written as the code
        // "fr", and lang sorts between flavour and revision.
        QTest::newRow("app info 1-1-0")
            << SchemaPointer(std::make_shared<common::app_info::v1_1_0::AppInfo>("Edu", "3.2.1", "0", utils::French))
            << "iglu:com.orvanta.common/ctx-app-info/jsonschema/1-1-0"
            << R"({"flavour":"Edu","lang":"fr","revision":"0","version":"3.2.1"})";
        QTest::newRow("device info")
            << SchemaPointer(std::make_shared<common::device_info::v1_0_0::DeviceInfo>("Acme", "X1"))
            << "iglu:com.orvanta.common/ctx-device-info/jsonschema/1-0-0" << R"({"model":"X1","vendor":"Acme"})";
        QTest::newRow("display info")
            << SchemaPointer(std::make_shared<common::display_info::v1_0_0::DisplayInfo>("1920x1080"))
            << "iglu:com.orvanta.common/ctx-display-info/jsonschema/1-0-0" << R"({"window_size":"1920x1080"})";
        // The seven arguments are all different strings, so two fields mixed up in the constructor
        // or in the JSON would show. "12" ends up in version and "bookworm" in version_name, for
        // instance.
        QTest::newRow("os info")
            << SchemaPointer(std::make_shared<common::os_info::v1_0_0::OsInfo>("linux", "12", "bookworm", "desktop",
                                                                               "Debian", "dark", "Europe/Madrid"))
            << "iglu:com.orvanta.common/ctx-os-info/jsonschema/1-0-0"
            << R"({"name":"linux","platform_type":"desktop","platform_vendor":"Debian","theme":"dark",)"
               R"("timezone":"Europe/Madrid","version":"12","version_name":"bookworm"})";
        QTest::newRow("product app info")
            << SchemaPointer(std::make_shared<velmora::app_info::v1_0_0::VelmoraAppInfo>("client", "linux"))
            << "iglu:com.orvanta.velmora/ctx-app-info/jsonschema/1-0-0" << R"({"platform":"linux","type":"client"})";
        QTest::newRow("user") << SchemaPointer(std::make_shared<velmora::user::v1_0_0::VelmoraUser>("u-1"))
                              << "iglu:com.orvanta.velmora/ctx-user/jsonschema/1-0-0" << R"({"id":"u-1"})";
        // The flags are passed as true, false, true and, after the kind, false. In the output
        // lobby and moderator are true, floating_id and local false.
        QTest::newRow("meeting 1-0-0")
            << SchemaPointer(std::make_shared<velmora::meeting::v1_0_0::Meeting>("m1", true, false, true, "room", false))
            << "iglu:com.orvanta.velmora/ctx-meeting/jsonschema/1-0-0"
            << R"({"floating_id":false,"id":"m1","kind":"room","lobby":true,"local":false,"moderator":true})";
        // Version 1-1-0 takes one more string after the kind, written as receiver_flavour. The
        // four flags are the inverse of those in the row above.
        QTest::newRow("meeting 1-1-0")
            << SchemaPointer(
                   std::make_shared<velmora::meeting::v1_1_0::Meeting>("m1", false, true, false, "room", "box", true))
            << "iglu:com.orvanta.velmora/ctx-meeting/jsonschema/1-1-0"
            << R"({"floating_id":true,"id":"m1","kind":"room","lobby":false,"local":true,"moderator":false,)"
               R"("receiver_flavour":"box"})";
        // The quality is passed before the protocol, while the sorted output has them the other
        // way round.
        QTest::newRow("stream")
            << SchemaPointer(
                   std::make_shared<velmora::stream::v1_0_0::Stream>("s1", true, false, "hd", true, false, "webrtc"))
            << "iglu:com.orvanta.velmora/ctx-stream/jsonschema/1-0-0"
            << R"({"audio":true,"back_control":true,"extra_fps":false,"id":"s1","mute_on_sharing":false,)"
               R"("protocol":"webrtc","quality":"hd"})";
        // Mode 0 sets net_discover_display and clears the variant for teachers. One enum value is
        // thus spread over two boolean members.
        QTest::newRow("settings, discovery 0")
            << settingsWithMode(0) << "iglu:com.orvanta.velmora/ctx-settings/jsonschema/1-0-0"
            << "{" + QString::fromLatin1(settingsMembers)
                         .arg(R"("net_discover_display":true,"net_discover_display_for_teachers":false,)") + "}";
        // Mode 1 is the mirror image: the general flag is false and the one for teachers true.
        QTest::newRow("settings, discovery 1")
            << settingsWithMode(1) << "iglu:com.orvanta.velmora/ctx-settings/jsonschema/1-0-0"
            << "{" + QString::fromLatin1(settingsMembers)
                         .arg(R"("net_discover_display":false,"net_discover_display_for_teachers":true,)") + "}";
        // Mode 2 writes both members as false, which is not the same on the wire as leaving them
        // out.
        QTest::newRow("settings, discovery 2")
            << settingsWithMode(2) << "iglu:com.orvanta.velmora/ctx-settings/jsonschema/1-0-0"
            << "{" + QString::fromLatin1(settingsMembers)
                         .arg(R"("net_discover_display":false,"net_discover_display_for_teachers":false,)") + "}";
        // Mode 3 writes neither member. The placeholder is replaced by nothing, so net_googlecast
        // follows net_cloud_conns directly.
        QTest::newRow("settings, discovery 3") << settingsWithMode(3)
                                               << "iglu:com.orvanta.velmora/ctx-settings/jsonschema/1-0-0"
                                               << "{" + QString::fromLatin1(settingsMembers).arg(QString()) + "}";
        QTest::newRow("product broadcast stream")
            << SchemaPointer(std::make_shared<velmora::bcaststream::v1_0_0::BcastStream>("b1", "web"))
            << "iglu:com.orvanta.velmora/ctx-bcast-stream/jsonschema/1-0-0" << R"({"id":"b1","kind":"web"})";
        QTest::newRow("broadcast stream")
            << SchemaPointer(std::make_shared<broadcast::stream::v1_0_0::BcastStream>("b2", "rtmp"))
            << "iglu:com.orvanta.broadcast/ctx-stream/jsonschema/1-0-0" << R"({"id":"b2","kind":"rtmp"})";
        // The frame rate is a JSON number, but the capacity is a string and keeps its quotes: 30
        // against "50".
        QTest::newRow("broadcast user")
            << SchemaPointer(std::make_shared<broadcast::user::v1_0_0::BcastUser>("u2", true, "pro", 30, "50", "hd"))
            << "iglu:com.orvanta.broadcast/ctx-user/jsonschema/1-0-0"
            << R"({"fps":30,"id":"u2","plan_type":"pro","quality":"hd","sync_with_google":true,"users_capacity":"50"})";

        // From here on the rows hold events. They share the base class with the contexts, so the
        // same column and the same checks serve for both.
        QTest::newRow("action") << SchemaPointer(std::make_shared<events::common::action::v1_0_0::ActionEvent>("join-meeting"))
                                << "iglu:com.orvanta.common/action/jsonschema/1-0-0" << R"({"id":"join-meeting"})";
        QTest::newRow("counter") << SchemaPointer(std::make_shared<events::common::counter::v1_0_0::CounterEvent>("shares", 4))
                                 << "iglu:com.orvanta.common/counter/jsonschema/1-0-0"
                                 << R"({"id":"shares","qtty":4})";
        // Zero hours are still written as "hours":0; a zero does not make the member disappear.
        QTest::newRow("duration")
            << SchemaPointer(std::make_shared<events::common::duration::v1_0_0::DurationEvent>("client-meeting-duration", 0, 5, 7))
            << "iglu:com.orvanta.common/duration/jsonschema/1-0-0"
            << R"({"hours":0,"id":"client-meeting-duration","mins":5,"secs":7})";
        QTest::newRow("close connection")
            << SchemaPointer(std::make_shared<events::common::close_conn::v1_0_0::CloseConnectionEvent>("closed", true))
            << "iglu:com.orvanta.common/close-conn/jsonschema/1-0-0" << R"({"id":"closed","safely":true})";
        QTest::newRow("close document")
            << SchemaPointer(std::make_shared<events::common::close_doc::v1_0_0::CloseDocEvent>("doc", "discard"))
            << "iglu:com.orvanta.common/close-doc/jsonschema/1-0-0" << R"({"close_opt":"discard","id":"doc"})";
        // The messages are given as "second", "first" on purpose out of alphabetical order: keys
        // are sorted on output, but the elements of an array must keep the order they were given
        // in.
        QTest::newRow("error info")
            << SchemaPointer(std::make_shared<events::common::errorinfo::v1_0_0::ErrorInfo>(
                   "failed", std::vector<std::string>{"second", "first"}))
            << "iglu:com.orvanta.common/error-info/jsonschema/1-0-0"
            << R"({"error":["second","first"],"id":"failed"})";
        QTest::newRow("paint") << SchemaPointer(std::make_shared<events::common::paint::v1_0_0::PaintEvent>("pen", "marker", "red"))
                               << "iglu:com.orvanta.common/paint/jsonschema/1-0-0"
                               << R"({"color":"red","id":"pen","pen":"marker"})";
        // Here the expected object has neither color nor pen, unlike the row above. The two
        // members are dropped altogether and not written as null, while id stays.
        QTest::newRow("paint, nothing chosen")
            << SchemaPointer(std::make_shared<events::common::paint::v1_0_0::PaintEvent>("pen", "", ""))
            << "iglu:com.orvanta.common/paint/jsonschema/1-0-0" << R"({"id":"pen"})";
        QTest::newRow("save document")
            << SchemaPointer(std::make_shared<events::common::save_doc::v1_0_0::SaveDocEvent>("saved", false))
            << "iglu:com.orvanta.common/save-doc/jsonschema/1-0-0" << R"({"id":"saved","using_default_name":false})";
        QTest::newRow("stream event") << SchemaPointer(std::make_shared<events::common::stream::v1_0_0::StreamEvent>("started"))
                                      << "iglu:com.orvanta.common/stream/jsonschema/1-0-0" << R"({"id":"started"})";
        QTest::newRow("user registered")
            << SchemaPointer(std::make_shared<events::common::user_registered::v1_0_0::UserRegisteredEvent>("signed-up", "edu"))
            << "iglu:com.orvanta.common/user-registered/jsonschema/1-0-0" << R"({"id":"signed-up","product":"edu"})";
        QTest::newRow("view") << SchemaPointer(std::make_shared<events::mobile::view::v1_0_0::ViewEvent>("home"))
                              << "iglu:com.orvanta.mobile/view/jsonschema/1-0-0" << R"({"id":"home"})";
    }

    // The data as it goes on the wire: compact, keys sorted whatever order they were set in.
    void serialised()
    {
        // The names and types fetched must match the columns declared in serialised_data(),
        // otherwise QtTest stops the test at run time.
        QFETCH(SchemaPointer, object);
        QFETCH(QString, schema);
        QFETCH(QString, data);
        QCOMPARE(QString::fromStdString(object->get_schema()), schema);
        // Comparing the dumped text instead of parsed JSON makes whitespace and key order part of
        // the check.
        QCOMPARE(QString::fromStdString(tracker::Utils::dump(object->to_json())), data);
    }

    // The rows go from equal types to wholly different ones, changing the version, then the
    // vendor, so a comparison that ignores either part of the identifier fails in a row of its
    // own.
    void sameType_data()
    {
        QTest::addColumn<ContextPointer>("first");
        QTest::addColumn<ContextPointer>("second");
        QTest::addColumn<bool>("same");
        using namespace contexts;
        // Only the name varies between two results. The explicit return of ContextPointer keeps
        // the cell type equal to the column type.
        const auto os = [](const char *name) {
            return ContextPointer(
                std::make_shared<common::os_info::v1_0_0::OsInfo>(name, "1", "a", "desktop", "v", "light", "UTC"));
        };
        // The names "linux" and "other" differ, yet the answer is true: the data held by a context
        // does not take part in the comparison.
        QTest::newRow("same class, other data") << os("linux") << os("other") << true;
        QTest::newRow("same schema, other version")
            << ContextPointer(std::make_shared<common::app_info::v1_0_0::AppInfo>("a", "1", "0"))
            << ContextPointer(std::make_shared<common::app_info::v1_1_0::AppInfo>("a", "1", "0", utils::English))
            << false;
        // Both identifiers read ctx-app-info and 1-0-0 in the table above; what sets them apart is
        // the vendor in front.
        QTest::newRow("same schema name, other vendor")
            << ContextPointer(std::make_shared<common::app_info::v1_0_0::AppInfo>("a", "1", "0"))
            << ContextPointer(std::make_shared<velmora::app_info::v1_0_0::VelmoraAppInfo>("client", "linux")) << false;
        QTest::newRow("other schema") << os("linux")
                                      << ContextPointer(std::make_shared<velmora::user::v1_0_0::VelmoraUser>("u"))
                                      << false;
    }

    void sameType()
    {
        QFETCH(ContextPointer, first);
        QFETCH(ContextPointer, second);
        QFETCH(bool, same);
        // Asked in both directions, because a check that looked at one side alone could give
        // different answers when the operands are swapped.
        QCOMPARE(first->isSameType(*second), same);
        QCOMPARE(second->isSameType(*first), same);
    }
};

// Runs the slots under a QCoreApplication, without a GUI. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSchemas)

#include "tst_schemas.moc"
