#include "radov/src/SingletonEvent.h"

namespace radov {

namespace {

// Ids start at 1 and are never reused.
int32_t lastListenerId = 0;

} // namespace

SingletonEvent *SingletonEvent::getInstance()
{
    static SingletonEvent bus(true);
    return &bus;
}

SingletonEvent::SingletonEvent()
{
    getInstance()->addEventListener(this);
}

SingletonEvent::SingletonEvent(bool)
{
}

SingletonEvent::~SingletonEvent()
{
    // Only a listener has an entry on the bus. Skipping the others also keeps the bus
    // from reaching for itself while it is destroyed at exit.
    if (m_id != noListenerId)
        getInstance()->removeEventListener(this);
}

void SingletonEvent::addEventListener(SingletonEvent *listener)
{
    listener->m_id = ++lastListenerId;
    m_listeners[listener->m_id] = listener;
}

void SingletonEvent::removeEventListener(SingletonEvent *listener)
{
    m_listeners.erase(listener->m_id);
}

void SingletonEvent::sendEvent(EventType type, void *data)
{
    for (const auto &[id, listener] : m_listeners) {
        if (listener)
            listener->onEvent(type, data);
    }
}

void SingletonEvent::onEvent(EventType, void *)
{
}

} // namespace radov
