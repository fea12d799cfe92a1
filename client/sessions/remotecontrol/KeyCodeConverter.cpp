/*
 * Fills a fixed table in the constructor and answers each lookup from it, with KEYCODE_UNKNOWN for
 * keys not listed.
 */
#include "client/sessions/remotecontrol/KeyCodeConverter.h"

#include <Qt>

namespace corvane::remotecontrol {

KeyCodeConverter::KeyCodeConverter()
{
    m_keyCodes.insert(Qt::Key_Backspace, 67);
    m_keyCodes.insert(Qt::Key_Space, 62);
    m_keyCodes.insert(Qt::Key_Return, 66);
    // Qt reports the keypad's Enter as a key of its own; both give 66.
    m_keyCodes.insert(Qt::Key_Enter, 66);
    m_keyCodes.insert(Qt::Key_Left, 21);
    m_keyCodes.insert(Qt::Key_Right, 22);
    m_keyCodes.insert(Qt::Key_Up, 19);
    m_keyCodes.insert(Qt::Key_Down, 20);
}

unsigned int KeyCodeConverter::getKeyCodefromQtKeyCode(unsigned int qtKey) const
{
    return m_keyCodes.value(qtKey, KEYCODE_UNKNOWN);
}

} // namespace corvane::remotecontrol
