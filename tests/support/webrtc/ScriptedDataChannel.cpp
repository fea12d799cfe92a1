/*
 * Stands in for a data channel, with a mutex over the observer pointer and sent list and atomics
 * for the rest. Callbacks run on the caller's thread after observer() has released the lock, so an
 * observer may call Send() from inside one without deadlock.
 */
#include "tests/support/webrtc/ScriptedDataChannel.h"

namespace testsupport {

void ScriptedDataChannel::RegisterObserver(webrtc::DataChannelObserver *observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = observer;
}

void ScriptedDataChannel::UnregisterObserver()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = nullptr;
}

uint32_t ScriptedDataChannel::messages_sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return uint32_t(m_sent.size());
}

bool ScriptedDataChannel::Send(const webrtc::DataBuffer &buffer)
{
    // A refused message is not recorded, so it does not count in messages_sent().
    if (m_refuseSends)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent << QByteArray(buffer.data.cdata<char>(), int(buffer.size()));
    return true;
}

void ScriptedDataChannel::setState(DataState state)
{
    // Stored first, because the observer reads the new value through state().
    m_state = state;
    if (webrtc::DataChannelObserver *observer = this->observer())
        observer->OnStateChange();
}

void ScriptedDataChannel::drain(uint64_t amount)
{
    // From 1000 down to 200 the observer is told 800. An equal or higher amount is stored without
    // a call, since the unsigned difference would wrap.
    const uint64_t before = m_bufferedAmount.exchange(amount);
    if (webrtc::DataChannelObserver *observer = this->observer(); observer && before > amount)
        observer->OnBufferedAmountChange(before - amount);
}

bool ScriptedDataChannel::deliver(const QByteArray &message)
{
    webrtc::DataChannelObserver *observer = this->observer();
    if (!observer)
        return false;
    observer->OnMessage(webrtc::DataBuffer(rtc::CopyOnWriteBuffer(message.constData(), size_t(message.size())), true));
    return true;
}

QList<QByteArray> ScriptedDataChannel::sent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sent;
}

webrtc::DataChannelObserver *ScriptedDataChannel::observer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_observer;
}

} // namespace testsupport
