import QtQml 2.15

// Keeps at most one of its dropdowns open: open(source) closes the others' lists.
QtObject {
    property var controls: []

    function open(source) {
        for (var i = 0; i < controls.length; ++i) {
            if (controls[i] !== source)
                controls[i].popup.close()
        }
    }
}
