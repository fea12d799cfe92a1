#pragma once

#include <cstdint>
#include <map>

namespace radov {

// A process-wide publish/subscribe bus for events that carry an untyped pointer. The one
// bus is getInstance(); objects built with the default constructor are its listeners and
// receive events through onEvent. No lock: registration, removal and sending stay on one
// thread (the GUI thread).
class SingletonEvent
{
public:
    enum EventType : int32_t {
        // A render surface was assigned; the data is the video item's native window
        // handle (possibly null).
        RenderSurfaceAssigned = 0,
    };

    static SingletonEvent *getInstance();

    // A listener, registered with the bus.
    SingletonEvent();
    // Not a listener (the flag has no meaning).
    explicit SingletonEvent(bool);
    virtual ~SingletonEvent();

    SingletonEvent(const SingletonEvent &) = delete;
    SingletonEvent &operator=(const SingletonEvent &) = delete;

    void addEventListener(SingletonEvent *listener);
    void removeEventListener(SingletonEvent *listener);
    // Calls every listener of this object, in the order they registered, on this thread.
    void sendEvent(EventType type, void *data);

    virtual void onEvent(EventType type, void *data);

private:
    // No id the counter hands out: removing such an object removes no listener.
    static constexpr int32_t noListenerId = -1;

    int32_t m_id = noListenerId;
    std::map<int32_t, SingletonEvent *> m_listeners;
};

} // namespace radov
