.pragma library

// Fills the placeholders %1, %2... of a template with values[0], values[1]... in one
// pass, so that a value that itself contains "%2" is shown as it is.
function fill(template, values) {
    return template.replace(/%(\d+)/g, function (placeholder, number) {
        var index = parseInt(number, 10) - 1
        return index >= 0 && index < values.length ? String(values[index]) : placeholder
    })
}
