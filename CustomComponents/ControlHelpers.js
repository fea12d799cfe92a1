.pragma library

// Logic the controls share.

// "hover" gives "Hover": style table keys put statuses and modes into colour names.
function titleCase(word) {
    return word.charAt(0).toUpperCase() + word.slice(1)
}

// A key press on a clickable control: the first press turns keyboard navigation on (when
// it may be), later confirmation keys run confirm. navigation is CustomKeyNavigation,
// utils the screen utilities.
function pressKey(event, navigation, utils, confirm) {
    if (!navigation.isActive) {
        navigation.activate()
    } else if (utils.isConfirmationKey(event.key)) {
        event.accepted = true
        confirm()
    }
}

// A confirmation key on an item of a dropdown's list selects it and closes the list.
function pressListKey(event, utils, dropdown, index) {
    if (!dropdown || !utils.isConfirmationKey(event.key))
        return
    event.accepted = true
    dropdown.currentIndex = index
    dropdown.activated(index)
    dropdown.popup.close()
}
