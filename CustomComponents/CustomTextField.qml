import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Screen 1.0
import "Locators.js" as Locators

// A titled text field with its error line. Enter with a text that the validator does not
// accept puts the field in error.
FocusScope {
    id: control

    property string size: "small"
    property string mode: CustomTextFieldStyle._default
    property string status: CustomTextFieldStyle._default
    property string title: ""
    property alias text: input.text
    property alias placeholderText: input.placeholderText
    property string errorText: ""
    property bool errorMode: false
    // Kept for the documents that set it; the content is always left-aligned.
    property bool centreTextFieldContent: false
    property alias maximumLength: input.maximumLength
    property alias validator: input.validator
    readonly property alias acceptableInput: input.acceptableInput
    property alias inputMethodHints: input.inputMethodHints
    property alias echoMode: input.echoMode
    property alias textLeftPadding: input.leftPadding
    property alias background: input.background
    property bool enableFocusFeedback: CustomKeyNavigation.isActive
    readonly property alias hovered: input.hovered
    readonly property alias focused: input.activeFocus
    readonly property var currentStyle: CustomTextFieldStyle.styles[mode][status]

    signal accepted()

    // Sets the validator when one is given; the field is in error while its text is not
    // acceptable. Returns whether the text is acceptable.
    function validate(expr) {
        if (expr !== undefined && expr !== null)
            input.validator = expr
        errorMode = !input.acceptableInput
        return !errorMode
    }

    function resetError() {
        errorMode = false
    }

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    opacity: currentStyle.opacity

    states: [
        State {
            name: "disabled"
            when: !control.enabled
            PropertyChanges { target: control; status: CustomTextFieldStyle.disabled }
        },
        State {
            name: "error"
            when: control.errorMode
            PropertyChanges { target: control; status: CustomTextFieldStyle.error }
            PropertyChanges { target: errorLabel; visible: control.errorText !== "" }
        },
        State {
            name: "focus"
            when: input.activeFocus && control.enableFocusFeedback
            PropertyChanges { target: control; status: CustomTextFieldStyle.focus }
            PropertyChanges { target: focusRing; visible: true }
        },
        State {
            name: "active"
            when: input.activeFocus
            PropertyChanges { target: control; status: CustomTextFieldStyle.active }
        },
        State {
            name: "hover"
            when: control.enabled && input.hovered
            PropertyChanges { target: control; status: CustomTextFieldStyle.hover }
        }
    ]

    Column {
        id: column
        width: control.width
        spacing: Utils.scaleDimension(8)

        CustomText {
            objectName: control.objectName + "Label"
            width: parent.width
            text: control.title
            style: CustomText.Styles.TextsMediumBold
            color: Colors.colorTextPrimary
            visible: control.title !== ""
        }

        TextField {
            id: input
            objectName: control.objectName + "Input"
            width: parent.width
            height: Utils.scaleDimension(control.size === "big" ? 48 : 40)
            focus: true
            color: control.currentStyle.textColor
            placeholderTextColor: control.currentStyle.placeholderColor
            inputMethodHints: Qt.ImhNoPredictiveText
            selectByMouse: true
            horizontalAlignment: TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            font.family: Style.fontRegular.name
            font.pixelSize: Utils.scaleDimension(16)
            hoverEnabled: !Utils.touchScreen()

            background: Rectangle {
                color: control.currentStyle.backgroundColor
                border.width: Utils.scaleDimension(2)
                border.color: control.currentStyle.borderColor
                radius: Utils.scaleDimension(Style.textFieldRadiusDefault)

                Rectangle {
                    id: focusRing
                    anchors.fill: parent
                    anchors.margins: -Utils.scaleDimension(4)
                    radius: parent.radius + Utils.scaleDimension(2)
                    color: Colors.transparent
                    border.width: Utils.scaleDimension(2)
                    border.color: Colors.textFieldDefaultStrokeFocusOutline
                    visible: false
                }
            }

            Keys.onReturnPressed: control.enterPressed()
            Keys.onEnterPressed: control.enterPressed()

            Accessible.role: Locators.role(Window.window, Accessible.Pane)
            Accessible.name: Locators.name(Window.window, control.objectName + "Input")
        }

        CustomText {
            id: errorLabel
            objectName: control.objectName + "Error"
            width: parent.width
            text: control.errorText
            style: CustomText.Styles.TextsSmallRegular
            // The error red cannot be read on the dark surfaces of the inverse mode: there
            // the field's red border marks the error and the line is in the inverse text colour.
            color: control.mode === CustomTextFieldStyle.inverse ? Colors.colorTextPrimaryInverse : Colors.colorTextError
            wrapMode: Text.WordWrap
            visible: false
        }
    }

    function enterPressed() {
        if (input.text !== "" && !input.acceptableInput)
            errorMode = true
        accepted()
    }
}
