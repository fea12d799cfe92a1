import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Screen 1.0
import CustomComponents 1.0
import Corvane 1.0

// One list of participants with its header and, for a small meeting, the free seats.
ColumnLayout {
    id: list

    readonly property var connection: Client.connection
    readonly property var limitations: connection ? connection.limitations : null
    readonly property int maxUsers: limitations ? limitations.maxUsers : 0

    property var sessionsModel: connection && connection.meeting ? connection.meeting.attendees : null
    property int listPadding: Utils.scaleDimension(4)
    property bool largeSessionList: !!limitations && limitations.maxUsers > 4
    property bool isGridList: false
    property bool isOutsideGridList: false
    readonly property int count: sessionsModel ? sessionsModel.rowCount() + 0 * revision : 0
    // Raised on every change of the model's rows, so that count follows them.
    property int revision: 0

    objectName: "lstAttendees"
    spacing: 0
    Layout.maximumHeight: Utils.scaleDimension(largeSessionList ? Style.desktopAttendeeLargeListHeight
                                                                : Style.desktopAttendeeListHeight)
    Layout.maximumWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth)
    Layout.alignment: Qt.AlignHCenter

    Connections {
        target: list.sessionsModel
        ignoreUnknownSignals: true
        function onRowsInserted() { ++list.revision }
        function onRowsRemoved() { ++list.revision }
        function onModelReset() { ++list.revision }
        function onLayoutChanged() { ++list.revision }
    }

    RowLayout {
        visible: list.isOutsideGridList
        spacing: Utils.scaleDimension(8)
        Layout.preferredHeight: Utils.scaleDimension(Style.iconWidth)
        Layout.bottomMargin: Utils.scaleDimension(Style.regularMargin)

        Image {
            source: Assets.navBarAttendeesFocusIcon
            sourceSize.width: Utils.scaleDimension(Style.iconWidth)
        }

        CustomText {
            text: Strings.attendeesPanelTitle
            style: CustomText.Styles.TextsLargeBold
            color: Colors.colorTextPrimary
        }
    }

    RowLayout {
        visible: list.isGridList
        spacing: Utils.scaleDimension(8)
        Layout.preferredHeight: Utils.scaleDimension(Style.iconWidth)
        Layout.bottomMargin: Utils.scaleDimension(Style.regularMargin)

        Image {
            source: Assets.gridIcon
            sourceSize.width: Utils.scaleDimension(Style.iconWidth)
        }

        CustomText {
            text: Strings.attendeesPanelGridListHeader
            style: CustomText.Styles.TextsLargeBold
            color: Colors.colorTextPrimary
        }

        CustomText {
            objectName: "txtGridListCount"
            text: "(" + list.count + "/" + (list.limitations ? list.limitations.maxGridUsers : 0) + ")"
            style: CustomText.Styles.TextsLargeRegular
            color: Colors.colorTextPrimary
        }
    }

    ListView {
        id: fixedList
        objectName: "lstAttendeesFixed"
        visible: !list.largeSessionList
        interactive: false
        model: visible ? list.sessionsModel : null
        // No row is chosen in these lists, yet the view makes its first row current and
        // would glide its (invisible) highlight after it each time a row lands above it,
        // redrawing the window at every step.
        highlightFollowsCurrentItem: false
        spacing: list.listPadding
        Layout.preferredWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth)
        Layout.preferredHeight: (Utils.scaleDimension(Style.desktopAttendeeListUserHeight) + spacing) * list.maxUsers
        delegate: AttendeeDelegate {
            width: fixedList.width
            name: model.name
            uid: model.uid
            isMaximized: !!model.isMaximized
            selfAddButton: list.isOutsideGridList
            isInGrid: list.isGridList
        }
        footer: Column {
            objectName: "colEmptySeats"
            topPadding: fixedList.count > 0 ? fixedList.spacing : 0
            spacing: fixedList.spacing
            // Seats are made only while the list shows: a hidden list, and the one under
            // the scrolling list of a large meeting, would make and drop every free seat
            // at each arrival and departure.
            Repeater {
                model: fixedList.visible ? Math.max(0, list.maxUsers - list.count) : 0
                Rectangle {
                    objectName: "emptySeat"
                    width: Utils.scaleDimension(Style.desktopAttendeeListWidth)
                    height: Utils.scaleDimension(Style.desktopAttendeeListUserHeight)
                    color: Colors.colorSurfaceSecondaryAlpha
                }
            }
        }
    }

    Rectangle {
        visible: list.largeSessionList
        color: Colors.colorSurfaceSecondaryAlpha
        Layout.preferredWidth: Utils.scaleDimension(Style.desktopAttendeeListWidth)
        Layout.fillHeight: true
        Layout.preferredHeight: Utils.scaleDimension(Style.desktopAttendeeLargeListHeight)

        ListView {
            id: scrollingList
            objectName: "lstAttendeesScrolling"
            anchors.fill: parent
            anchors.margins: list.listPadding
            model: parent.visible ? list.sessionsModel : null
            // As in the fixed list: no highlight gliding after the current row.
            highlightFollowsCurrentItem: false
            // Rows are made as they scroll into view: rows kept ready beyond its edges would
            // be made again in a frame of their own after each departure brings one in.
            cacheBuffer: 0
            spacing: list.listPadding
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: list.count > 4
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: AttendeeDelegate {
                width: scrollingList.width
                color: Colors.colorSurfaceElevated
                name: model.name
                uid: model.uid
                isMaximized: !!model.isMaximized
                selfAddButton: list.isOutsideGridList
                isInGrid: list.isGridList
            }
        }
    }
}
