import QtQuick 2.15
import QtTest 1.15
import CustomComponents 1.0
import "qrc:/qml" as App
import "../support/qml"

// Every control of the component library and the program's own controls, in each mode
// and status they take in this program, read back from the items that draw them: text
// at least 4.5:1 against what is under it, and the control's edge (its border, else its
// fill) at least 3:1 against the surface it stands on.
//
// Left out, as the usual thresholds leave them out: the disabled status (an inactive
// control) and the focus status (keyboard navigation never becomes active in this
// program, so its rings never show). Tertiary buttons and links are text alone: their
// text is what a user sees of them, checked against the surface.
TestCase {
    id: testCase
    name: "Contrast"
    when: windowShown

    readonly property real textMinimum: 4.5
    readonly property real boundaryMinimum: 3

    LocatorWindow {
        id: window
        width: 1000
        height: 700

        Item {
            id: stage
            anchors.fill: parent
        }
    }

    Component { id: buttonComponent; CustomButton { objectName: "probe"; text: "Sample" } }
    Component { id: textFieldComponent; CustomTextField { objectName: "probe"; width: 300; errorText: "Sample" } }
    Component {
        id: dropdownComponent
        CustomDropdown { objectName: "probe"; width: 300; model: ["Sample"]; currentIndex: 0 }
    }
    // The library keeps its list row to itself: reached by its file.
    readonly property string dropdownDelegateUrl: "qrc:/CustomComponents/CustomDropdownDelegate.qml"
    Component {
        id: clientDropdownComponent
        App.ClientCustomDropdown { objectName: "probe"; width: 300; singleValue: true; model: ["Sample"]; currentIndex: 0; sectionSubtitle: "Sample" }
    }
    Component { id: sidebarComponent; CustomSidebarItem { objectName: "probe"; text: "Sample" } }
    Component { id: checkBoxComponent; CustomCheckBox { objectName: "probe" } }
    Component { id: radioComponent; CustomRadioButton { objectName: "probe"; text: "Sample" } }
    Component { id: switchComponent; CustomSwitch { objectName: "probe" } }
    Component { id: progressComponent; CustomProgressBar { width: 200; value: 0.5 } }
    Component { id: linkComponent; App.LinkButton { objectName: "probe"; text: "Sample" } }
    Component { id: checkBoxButtonComponent; App.CheckBoxButton { objectName: "probe"; text: "Sample" } }
    Component { id: navigationComponent; App.NavigationButton { objectName: "probe"; text: "Sample" } }

    // Relative luminance of an opaque colour.
    function luminance(c) {
        function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4) }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function ratio(a, b) {
        const la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // c drawn at opacity over the opaque colour under it.
    function over(c, under, opacity) {
        const a = c.a * (opacity === undefined ? 1 : opacity)
        return Qt.rgba(c.r * a + under.r * (1 - a), c.g * a + under.g * (1 - a), c.b * a + under.b * (1 - a), 1)
    }

    function describe(c) {
        return Qt.rgba(c.r, c.g, c.b, c.a).toString()
    }

    function findByText(item, text) {
        if (!item)
            return null
        if (item.visible && item.text === text && item.color !== undefined)
            return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = findByText(children[i], text)
            if (found)
                return found
        }
        // A control's content item need not be among its children.
        if (item.contentItem && item.contentItem !== item) {
            for (let i = 0; i < children.length; ++i) {
                if (children[i] === item.contentItem)
                    return null
            }
            return findByText(item.contentItem, text)
        }
        return null
    }

    // What a control draws, as { texts: [colour], fill, border, borderWidth }.
    function drawn(control, kind) {
        switch (kind) {
        case "textField": {
            const input = findChild(control, "probeInput")
            const texts = [input.color, input.placeholderTextColor]
            if (control.errorMode)
                texts.push(findChild(control, "probeError").color)
            return { texts: texts, fill: input.background.color, border: input.background.border.color,
                     borderWidth: input.background.border.width, textOverSurface: control.errorMode ? [2] : [] }
        }
        case "checkBox": {
            const box = control.children[0].indicator
            return { texts: [], fill: box.color, border: box.border.color, borderWidth: box.border.width }
        }
        case "checkBoxButton": {
            const box = findChild(control, "probeCheckBox").children[0].indicator
            return { texts: [findChild(control, "probeLabel").color], fill: box.color, border: box.border.color,
                     borderWidth: box.border.width, textOverSurface: [0] }
        }
        case "radio": {
            const button = control.children[0]
            return { texts: [findByText(control, "Sample").color], fill: Colors.transparent,
                     border: button.markColor, borderWidth: 2 }
        }
        case "switch":
            return { texts: [], fill: control.indicator.color, border: control.indicator.border.color,
                     borderWidth: control.indicator.border.width }
        case "navigation": {
            // The button's own "color" is its resting fill, not its text: the label is in the content.
            const label = findByText(control.contentItem, "Sample")
            verify(label, "no text drawn")
            return { texts: [label.color], fill: control.background.color, border: Colors.transparent, borderWidth: 0 }
        }
        case "progress":
            return { texts: [], fill: control.background.color, border: Colors.transparent, borderWidth: 0 }
        default: {
            const label = findByText(control, "Sample")
            verify(label, "no text drawn")
            const background = control.background
            return { texts: [label.color], fill: background ? background.color : Colors.transparent,
                     border: background && background.border ? background.border.color : Colors.transparent,
                     borderWidth: background && background.border ? background.border.width : 0 }
        }
        }
    }

    function rows(kind, component, statuses, extra) {
        const result = []
        for (let i = 0; i < statuses.length; ++i) {
            const row = { tag: kind + " " + statuses[i].tag, kind: kind, component: component,
                          properties: statuses[i].properties, surface: statuses[i].surface || "colorSurfacePrimary",
                          boundary: extra && extra.boundary !== undefined ? extra.boundary : true }
            result.push(row)
        }
        return result
    }

    function statusRows(statusProperty, statuses, fixed, surface) {
        return statuses.map(function (status) {
            const properties = Object.assign({}, fixed || {})
            properties[statusProperty] = status
            let tag = ""
            for (const key in fixed || {})
                tag += fixed[key] + " "
            return { tag: tag + status, properties: properties, surface: surface }
        })
    }

    function test_control_data() {
        let data = []
        const buttonStatuses = ["default", "hover", "pressed", "loading"]
        for (const action of ["default", "destructive", "neutral"]) {
            for (const type of ["primary", "secondary", "tertiary"]) {
                // A loading button shows its spinner alone.
                data = data.concat(rows("button", buttonComponent,
                                        statusRows("status", buttonStatuses.slice(0, 3), { buttonAction: action, type: type }),
                                        { boundary: type !== "tertiary" }))
            }
        }
        for (const surface of ["colorSurfacePrimary", "colorSurfaceElevated"])
            data = data.concat(rows("textField", textFieldComponent,
                                    statusRows("status", ["default", "active", "hover"], { mode: "default" }, surface)
                                    .concat([{ tag: "default error", properties: { mode: "default", errorMode: true },
                                               surface: surface }])))
        data = data.concat(rows("textField", textFieldComponent,
                                statusRows("status", ["default", "active", "hover"], { mode: "inverse" },
                                           "colorSurfacePrimaryInverse")
                                .concat([{ tag: "inverse error", properties: { mode: "inverse", errorMode: true },
                                           surface: "colorSurfacePrimaryInverse" }])))
        data = data.concat(rows("dropdown", dropdownComponent,
                                statusRows("status", ["default", "active", "pressed", "hover"])))
        // The list's rows lie over the page the drop-down opened on: the row is its own edge.
        data = data.concat(rows("dropdownItem", dropdownDelegateUrl,
                                statusRows("status", ["default", "active", "pressed", "hover"], { mode: "default" }),
                                { boundary: false }))
        data = data.concat(rows("dropdownItem", dropdownDelegateUrl,
                                statusRows("status", ["default", "active", "pressed", "hover"], { mode: "inverse" },
                                           "colorSurfacePrimaryInverse"), { boundary: false }))
        data = data.concat(rows("clientDropdown", clientDropdownComponent,
                                statusRows("status", ["default", "active", "hover"])))
        // A side bar item is a row of the side bar: the bar is its surface and its own edge.
        data = data.concat(rows("sidebarItem", sidebarComponent,
                                statusRows("status", ["default", "hover", "pressed", "active"], { type: "item" },
                                           "sidebarBgDefault")
                                .concat(statusRows("status", ["default", "hover", "pressed", "active"],
                                                   { type: "subitem" }, "sidebarBgDefault")), { boundary: false }))
        // The sharing toolbar's and the side menu's buttons, one of a bar: the bar is their edge.
        data = data.concat(rows("navigation", navigationComponent,
                                [{ tag: "default", properties: {}, surface: "colorSurfaceElevated" },
                                 { tag: "active", properties: { active: true }, surface: "colorSurfaceElevated" },
                                 { tag: "focus", properties: { focusState: true }, surface: "colorSurfaceElevated" }],
                                { boundary: false }))
        data = data.concat(rows("checkBox", checkBoxComponent,
                                [{ tag: "unchecked", properties: { checked: false } },
                                 { tag: "checked", properties: { checked: true } }]))
        data = data.concat(rows("radio", radioComponent,
                                [{ tag: "unchecked", properties: { checked: false } },
                                 { tag: "checked", properties: { checked: true } }]))
        data = data.concat(rows("switch", switchComponent, statusRows("mode", ["off", "on"])))
        data = data.concat(rows("progress", progressComponent, [{ tag: "half", properties: {} }]))
        data = data.concat(rows("link", linkComponent, [{ tag: "default", properties: {} }], { boundary: false }))
        data = data.concat(rows("checkBoxButton", checkBoxButtonComponent,
                                [{ tag: "unchecked", properties: { checked: false } },
                                 { tag: "checked", properties: { checked: true } }]))
        return data
    }

    function test_control(data) {
        const surfaceColor = Colors[data.surface]
        verify(surfaceColor !== undefined && surfaceColor.a === 1, data.surface)
        window.color = surfaceColor
        const properties = Object.assign({}, data.properties)
        let control = null
        if (data.kind === "dropdownItem") {
            // A row as the drop-down's list makes it, of the drop-down whose mode it takes.
            const owner = createTemporaryObject(dropdownComponent, stage, { mode: properties.mode, visible: false })
            const list = createTemporaryQmlObject("import QtQuick 2.15; Repeater {}", stage)
            list.model = ["Sample"]
            list.delegate = Qt.createComponent(data.component)
            control = list.itemAt(0)
            verify(control, "not created")
            control.dropdown = owner
            control.status = properties.status
            compare(control.currentStyle, CustomDropdownStyle.stylesDelegate[properties.mode][properties.status])
        } else {
            control = createTemporaryObject(data.component, stage, properties)
            verify(control, "not created")
            for (const key in properties)
                compare(control[key], properties[key], key)
        }
        waitForRendering(control)

        const look = drawn(control, data.kind)
        const opacity = control.opacity
        const fill = over(over(look.fill, surfaceColor), surfaceColor, opacity)
        const problems = []
        for (let i = 0; i < look.texts.length; ++i) {
            // The error line stands below the field, on the surface.
            const under = look.textOverSurface && look.textOverSurface.indexOf(i) >= 0 ? surfaceColor : fill
            const text = over(over(look.texts[i], under), under, opacity)
            const r = ratio(text, under)
            if (r < textMinimum)
                problems.push("text " + i + " " + describe(look.texts[i]) + " on " + describe(under) + ": "
                              + r.toFixed(2))
        }
        if (data.boundary) {
            const border = look.borderWidth > 0 ? over(over(look.border, fill), surfaceColor, opacity) : fill
            const edge = Math.max(ratio(border, surfaceColor), ratio(fill, surfaceColor))
            if (edge < boundaryMinimum)
                problems.push("edge " + describe(look.border) + "/" + describe(look.fill) + " on "
                              + describe(surfaceColor) + ": " + edge.toFixed(2))
        }
        verify(problems.length === 0, problems.join("; "))
    }
}
