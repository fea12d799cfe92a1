.pragma library

// The pen button's default and focus images for a pen colour (black when the colour is
// none of the five).
function icons(assets, states, color) {
    const pairs = [
        [states.penRed, assets.navBarPenRedDefaultIcon, assets.navBarPenRedFocusIcon],
        [states.penBlue, assets.navBarPenBlueDefaultIcon, assets.navBarPenBlueFocusIcon],
        [states.penGreen, assets.navBarPenGreenDefaultIcon, assets.navBarPenGreenFocusIcon],
        [states.penYellow, assets.navBarPenYellowDefaultIcon, assets.navBarPenYellowFocusIcon]
    ]
    for (let i = 0; i < pairs.length; ++i) {
        if (Qt.colorEqual(pairs[i][0], color))
            return [pairs[i][1], pairs[i][2]]
    }
    return [assets.navBarPenBlackDefaultIcon, assets.navBarPenBlackFocusIcon]
}
