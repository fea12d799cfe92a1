#pragma once

#include "api/data_channel_interface.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <mutex>

namespace testsupport {

// A data channel that the test plays: it keeps every message sent on it, takes the state
// and buffered amount the test sets (telling its observer of a state change, and of bytes
// sent when drained, as the library does), refuses sends when told to, and hands the
// observer messages as if they had arrived from the far end. Made with rtc::make_ref_counted.
class ScriptedDataChannel : public webrtc::DataChannelInterface
{
public:
    void RegisterObserver(webrtc::DataChannelObserver *observer) override;
    void UnregisterObserver() override;
    std::string label() const override { return "dataChannel"; }
    bool reliable() const override { return true; }
    int id() const override { return 0; }
    DataState state() const override { return m_state; }
    uint32_t messages_sent() const override;
    uint64_t bytes_sent() const override { return 0; }
    uint32_t messages_received() const override { return 0; }
    uint64_t bytes_received() const override { return 0; }
    uint64_t buffered_amount() const override
    {
        ++m_bufferedAmountReads;
        return m_bufferedAmount;
    }
    void Close() override { setState(kClosed); }
    bool Send(const webrtc::DataBuffer &buffer) override;

    void setState(DataState state);
    // Quietly, as if the test's own sends had been buffered.
    void setBufferedAmount(uint64_t amount) { m_bufferedAmount = amount; }
    // Down to amount, telling the observer of the bytes sent on the calling thread.
    void drain(uint64_t amount);
    // How often the buffered amount was asked for.
    int bufferedAmountReads() const { return m_bufferedAmountReads; }
    void setRefuseSends(bool refuse) { m_refuseSends = refuse; }
    // A message from the far end, on the calling thread; false without an observer.
    bool deliver(const QByteArray &message);

    QList<QByteArray> sent() const;
    webrtc::DataChannelObserver *observer() const;

private:
    mutable std::mutex m_mutex;
    webrtc::DataChannelObserver *m_observer = nullptr;
    QList<QByteArray> m_sent;
    std::atomic<DataState> m_state{kOpen};
    std::atomic<uint64_t> m_bufferedAmount{0};
    std::atomic<bool> m_refuseSends{false};
    mutable std::atomic<int> m_bufferedAmountReads{0};
};

} // namespace testsupport
