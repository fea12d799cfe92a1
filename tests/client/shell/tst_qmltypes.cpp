/*
 * Builds small QML documents in a real engine to check what the registered types allow: which
 * refuse creation and with what words, which can be made, and whether enumeration values can be
 * read. Registration runs once before the tests and holds for the whole process, so the fresh
 * engine in each QML test sees it. Those tests share one helper that returns the created object
 * and the error text. The property test needs no engine and walks the static meta-objects instead.
 */
#include "client/connection/Connection.h"
#include "client/connection/Meeting.h"
#include "client/sessions/Session.h"
#include "client/sessions/control/RemoteControlController.h"
#include "client/shell/QmlTypes.h"
#include "tests/support/PrivateHome.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// The rows name the classes by their meta-objects.
Q_DECLARE_METATYPE(const QMetaObject *)

// The program's QML registrations as the documents meet them: an uncreatable type
// refuses creation with its reason, the two items are made.

class TestQmlTypes : public QObject
{
    Q_OBJECT

private:
    // The canvas keeps its settings and dump folder in the home.
    testsupport::PrivateHome m_home;

    // Returns the error descriptions joined by newlines, empty when there are none. The caller
    // owns the object left in created, which is null if creation failed.
    static QString createAndReport(QQmlEngine *engine, const QByteArray &document, std::unique_ptr<QObject> *created)
    {
        QQmlComponent component(engine);
        // The document comes from the bytes; the URL only names it and serves as the base for
        // relative paths.
        component.setData(document, QUrl(QStringLiteral("file:///types.qml")));
        created->reset(component.create());
        QStringList descriptions;
        // Errors are read after create(), so those from loading and from creation are both
        // included. description() leaves out the URL and line number, which lets a test compare
        // the bare reason.
        for (const QQmlError &error : component.errors())
            descriptions << error.description();
        return descriptions.join(QLatin1Char('\n'));
    }

private Q_SLOTS:
    // Qt Test calls this slot once, before the first test function and its data.
    void initTestCase() { corvane::startup::registerQmlTypes(); }

    // Qt Test pairs this with uncreatable() by the _data suffix and runs that test once per row.
    // The reason must match the registration's text to the letter, so a reworded reason needs its
    // row changed too.
    void uncreatable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reason");
        QTest::newRow("Connection") << "Connection" << "Connection is owned by Client";
        QTest::newRow("SettingsManager") << "SettingsManager" << "SettingsManager is owned by Client";
        QTest::newRow("VersionManager") << "VersionManager" << "VersionManager is owned by Client";
        QTest::newRow("SystemManager") << "SystemManager" << "SystemManager is owned by Client";
        QTest::newRow("RemoteControlManager") << "RemoteControlManager" << "RemoteControlManager is owned by Connection";
        QTest::newRow("RemoteControlController") << "RemoteControlController"
                                                 << "RemoteControlController is owned by Connection";
        QTest::newRow("Meeting") << "Meeting" << "Meeting is owned by Client";
        QTest::newRow("AppConfigurationManager") << "AppConfigurationManager"
                                                 << "AppConfigurationManager is owned by Client";
        QTest::newRow("Session") << "Session" << "Session is owned by Meeting";
        QTest::newRow("AttendeesFilterProxyModel") << "AttendeesFilterProxyModel"
                                                   << "AttendeesFilterProxyModel is owned by Meeting";
        QTest::newRow("TeacherFilterProxyModel") << "TeacherFilterProxyModel"
                                                 << "TeacherFilterProxyModel is owned by Meeting";
        QTest::newRow("WhiteBoardManager") << "WhiteBoardManager" << "WhiteBoardManager is owned by Meeting";
        QTest::newRow("Media") << "Media" << "Uncreatable Type Media";
        // Registered without a reason: QML gives its own words.
        QTest::newRow("ProxyUtils") << "ProxyUtils" << "Element is not creatable.";
        QTest::newRow("CaptureSource") << "CaptureSource" << "CaptureSource is owned by SourceManager";
        QTest::newRow("DiscoveryManager") << "DiscoveryManager" << "DiscoveryManager is owned by Client";
        QTest::newRow("ReceiverModel") << "ReceiverModel" << "ReceiverModel is owned by DiscoveryManager";
        QTest::newRow("FeatureFlagsManager") << "FeatureFlagsManager" << "FeatureFlagsManager is owned by Receiver";
    }

    void uncreatable()
    {
        QFETCH(QString, type);
        QFETCH(QString, reason);
        // The engine is declared before the object so that it is destroyed after it.
        QQmlEngine engine;
        std::unique_ptr<QObject> created;
        // For the Session row the third line of the document is "Session {}".
        const QString errors =
            createAndReport(&engine, "import QtQml 2.15\nimport Corvane 1.0\n" + type.toLatin1() + " {}\n", &created);
        QVERIFY(!created);
        // An exact match also rules out a second error, which would add another line, and a failed
        // import or unknown type name, which would give other words.
        QCOMPARE(errors, reason);
    }

    // The enumerations of uncreatable types stay readable.
    void enumerations()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> created;
        const QString errors = createAndReport(&engine,
                                               "import QtQml 2.15\nimport Corvane 1.0\n"
                                               "QtObject { property int connected: Connection.Connected }\n",
                                               &created);
        QVERIFY2(created, qPrintable(errors));
        // The object can exist even if the binding fails, with the int left at 0, so the value is
        // checked as well. It also pins the number: moving Connected within its enumeration fails
        // here.
        QCOMPARE(created->property("connected").toInt(), 3);
    }

    // Every property the documents read from the connection and its parts has a known
    // type: QML reads a property of an unregistered type as undefined.
    void propertyTypesKnown_data()
    {
        QTest::addColumn<const QMetaObject *>("type");
        QTest::newRow("Connection") << &corvane::client::Connection::staticMetaObject;
        QTest::newRow("Meeting") << &corvane::client::Meeting::staticMetaObject;
        QTest::newRow("Session") << &corvane::Session::staticMetaObject;
        QTest::newRow("RemoteControlController") << &corvane::remotecontrol::RemoteControlController::staticMetaObject;
    }

    void propertyTypesKnown()
    {
        QFETCH(const QMetaObject *, type);
        QStringList unknown;
        // propertyCount() includes inherited properties, while propertyOffset() is the index of
        // the first one the class declares itself. A direct subclass of QObject starts at 1,
        // skipping objectName.
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            // An enumeration reaches QML as its number.
            if (!property.isEnumType() && property.userType() == QMetaType::UnknownType)
                unknown << QStringLiteral("%1 %2").arg(QLatin1String(property.typeName()), QLatin1String(property.name()));
        }
        // Names are gathered first so that one failure lists every unknown property with its type.
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }

    void creatable()
    {
        QQmlEngine engine;
        std::unique_ptr<QObject> created;
        // Both properties are typed Item, so the document loads only if the two types derive from
        // QQuickItem.
        const QString errors = createAndReport(&engine,
                                               "import QtQuick 2.15\nimport Corvane 1.0\nimport AVCore 1.0\n"
                                               "Item { property Item board: Whiteboard {}\n"
                                               "       property Item video: KUQTSurfaceItem {} }\n",
                                               &created);
        QVERIFY2(created, qPrintable(errors));
        // className() gives the C++ name with its namespace, which ties each QML name to the class
        // behind it: Whiteboard to WhiteboardCanvas.
        QCOMPARE(created->property("board").value<QQuickItem *>()->metaObject()->className(), "WhiteboardCanvas");
        QCOMPARE(created->property("video").value<QQuickItem *>()->metaObject()->className(), "avcore::KUQTSurfaceItem");
    }
};

// QTEST_MAIN creates the application object before the test object. The .moc include is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestQmlTypes)
#include "tst_qmltypes.moc"
