.pragma library

// Test locators of the controls. The window a control is shown in says whether they are
// on (qaLocatorsDisabled is false outside the "released" channel) and what to publish
// instead (qaAccessibleNoRole, qaAccessibleNoName); a window that says nothing gets none.

function disabled(win) {
    return !win || win.qaLocatorsDisabled !== false
}

function role(win, ownRole) {
    if (!disabled(win))
        return ownRole
    return win && win.qaAccessibleNoRole !== undefined ? win.qaAccessibleNoRole : 0
}

// base alone, or base, the window's token and the control's text (the token comes before
// any text that changes at run time).
function name(win, base, text) {
    if (disabled(win))
        return win && win.qaAccessibleNoName !== undefined ? win.qaAccessibleNoName : ""
    if (text === undefined)
        return base
    return base + win.qaToken + text
}

// A control's own object name, else the first of its ancestors' (up to depth levels).
function ownerName(item, depth) {
    for (var level = 0; item && level <= depth; ++level, item = item.parent) {
        if (item.objectName !== "")
            return item.objectName
    }
    return ""
}
