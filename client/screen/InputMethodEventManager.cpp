/*
 * Passes the text an input method commits on to QML as a signal and answers its hints query,
 * leaving the other queries to QQuickItem.
 */
#include "client/screen/InputMethodEventManager.h"

#include <QDebug>
#include <QInputMethodEvent>

namespace corvane {

InputMethodEventManager::InputMethodEventManager(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Qt sends input-method events only to items that carry this flag.
    setFlag(QQuickItem::ItemAcceptsInputMethod, true);
}

void InputMethodEventManager::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event)
        return;
    // An event that only changes the text being composed has an empty commit string; it is
    // accepted without a signal.
    if (!event->commitString().isEmpty())
        Q_EMIT commitedText(event->commitString());
    event->accept();
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImHints) {
        qDebug() << Q_FUNC_INFO << "Keyboard is asking for mode, sending no predictive mode";
        return QVariant(uint(Qt::ImhNoPredictiveText));
    }
    return QQuickItem::inputMethodQuery(query);
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    qWarning() << Q_FUNC_INFO << query << argument;
    return QQuickItem::inputMethodQuery(query);
}

} // namespace corvane
