/*
 * Connects an object's signals to one slot through Qt's meta-object system and tells them apart on
 * arrival by the sender's signal index.
 */
#include "tests/support/SignalJournal.h"

#include <QMetaMethod>

namespace testsupport {

SignalJournal::SignalJournal(QObject *watched, Qt::ConnectionType type)
{
    const QMetaObject *meta = watched->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onSignal()"));
    // Inherited methods come first in the numbering, so starting at QObject's count skips its own.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            connect(watched, meta->method(i), this, slot, type);
    }
}

void SignalJournal::onSignal()
{
    const QString name = QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    names.append(name);
    if (hook)
        hook(name);
}

} // namespace testsupport
