.pragma library

// The root domain of a web address for the link cards: the host's last two labels, or
// its last three when both of those are two characters long ("bbc.co.uk").
function extractRootDomain(url) {
    var text = String(url || "")
    var scheme = text.indexOf("://")
    var host = scheme >= 0 ? text.substring(scheme + 3) : text
    var slash = host.indexOf("/")
    if (slash >= 0)
        host = host.substring(0, slash)
    host = host.split(":")[0].split("?")[0]
    var labels = host.split(".")
    if (labels.length > 2) {
        var last = labels.length - 1
        if (labels[last].length === 2 && labels[last - 1].length === 2)
            host = labels.slice(-3).join(".")
        else
            host = labels.slice(-2).join(".")
    }
    return host
}

// The last dot-separated part of a name, upper-cased ("MP4").
function extension(name) {
    var parts = String(name || "").split(".")
    return parts.length > 1 ? parts[parts.length - 1].toUpperCase() : ""
}
