pragma Singleton
import QtQuick 2.15

// The two rows of an on/off dropdown.
QtObject {
    readonly property int indexOn: 0
    readonly property int indexOff: 1

    function load(model, strings) {
        model.insert(indexOn, {"text": strings.onModel, "value": true})
        model.insert(indexOff, {"text": strings.offModel, "value": false})
    }

    function getIndex(value) {
        return value === true ? indexOn : indexOff
    }

    function getValue(model, index) {
        if (index < 0 || index >= model.count)
            return undefined
        return model.get(index).value
    }
}
