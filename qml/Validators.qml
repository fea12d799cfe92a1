pragma Singleton
import QtQuick 2.15

// The input rules of the interface's text fields; a text is acceptable only when the
// whole of it matches.
Item {
    readonly property RegularExpressionValidator screenCaptureFPSValidator: RegularExpressionValidator {
        regularExpression: /[0-9]{1}|[0-9]{2}|[0-9]{3}/
    }
    readonly property RegularExpressionValidator meetingIdValidator: RegularExpressionValidator {
        regularExpression: /[0-9]{6}|[0-9]{10}/
    }
    readonly property RegularExpressionValidator userNameValidator: RegularExpressionValidator {
        regularExpression: /^.{1,16}$/
    }
    // Any text that is not only white space.
    readonly property RegularExpressionValidator nonEmptyFieldValidator: RegularExpressionValidator {
        regularExpression: /^(?!\s*$).+/
    }
    // Web addresses: a host name ending in a top-level label of letters, with an optional
    // http or https scheme, or a bare address of four groups of digits (without a scheme);
    // then an optional port, path, query and fragment.
    readonly property RegularExpressionValidator urlFieldValidator: RegularExpressionValidator {
        regularExpression: /((https?:\/\/)?([a-z0-9-]+\.)+[a-z]{2,63}|[0-9]{1,3}(\.[0-9]{1,3}){3})(:[0-9]{1,5})?(\/[^\s?#]*)?(\?[^\s#]*)?(#\S*)?/i
    }
}
