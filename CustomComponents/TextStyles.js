.pragma library

// Pixel size, line height, bold, underline and letter spacing of each text style, in the
// order of CustomText.Styles. Made once, and shared by every text.
var table = [
    [104, 126, true, false, 4],
    [72, 88, true, false, 4],
    [48, 56, true, false, 0],
    [48, 56, false, false, 0],
    [40, 48, true, false, 0],
    [40, 48, false, false, 0],
    [32, 40, true, false, 0],
    [32, 40, false, false, 0],
    [24, 32, true, false, 0],
    [24, 32, false, false, 0],
    [20, 28, false, false, 0],
    [20, 28, true, false, 0],
    [16, 24, true, false, 0],
    [16, 24, false, false, 0],
    [16, 24, true, false, 0],
    [16, 24, false, false, 0],
    [16, 24, false, true, 0],
    [16, 24, true, true, 0],
    [14, 20, true, false, 0],
    [14, 20, false, false, 0],
    [14, 24, true, false, 0],
    [14, 24, false, false, 0],
    [14, 20, false, true, 0],
    [14, 20, true, true, 0],
    [12, 16, true, false, 0],
    [12, 16, false, false, 0],
    [10, 12, true, false, 0],
    [10, 12, true, true, 0],
    [10, 12, false, false, 0],
    [10, 12, false, true, 0]
]
