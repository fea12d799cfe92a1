#pragma once

#include <QMap>

namespace corvane::remotecontrol {

// The receiver's codes of the few keys it treats as special keys (delete, space, enter
// and the arrows, as Android key events number them). Every other key travels as text.
class KeyCodeConverter
{
public:
    // No receiver code.
    static constexpr unsigned int KEYCODE_UNKNOWN = 0xFFFFFFFFu;

    KeyCodeConverter();

    // The receiver code of a Qt key (the whole value, without modifiers), or
    // KEYCODE_UNKNOWN.
    unsigned int getKeyCodefromQtKeyCode(unsigned int qtKey) const;

private:
    QMap<unsigned int, unsigned int> m_keyCodes;
};

} // namespace corvane::remotecontrol
