#pragma once

// For the WebRTC wrapper's own sources: the adapters derive from WebRTC interfaces.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

#include "api/data_channel_interface.h"
#include "api/jsep.h"
#include "api/set_local_description_observer_interface.h"
#include "api/set_remote_description_observer_interface.h"

namespace radov {

// Counts the library's references and the creator's, and frees the adapter with the
// last one: a request still pending in the library may call back after its creator has
// gone, so the adapter outlives the creator until then.
class RefCountedAdapter
{
public:
    void addReference() const;
    // True when this was the last reference.
    bool dropReference() const;

protected:
    virtual ~RefCountedAdapter() = default;

private:
    mutable std::atomic<int32_t> m_references{0};
};

// The outcome of creating an offer or an answer, as Qt signals (emitted on the library's
// signalling thread, so receivers on other threads get them queued).
class CreateSDPObserver : public QObject, public webrtc::CreateSessionDescriptionObserver, private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit CreateSDPObserver(QObject *parent = nullptr);

    // Takes the description: serialises it, emits it and deletes it.
    void OnSuccess(webrtc::SessionDescriptionInterface *description) override;
    void OnFailure(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success(const QString &type, const QString &sdp);
    void failure(const QString &error);
};

class SetLocalDescriptionObserver : public QObject,
                                    public webrtc::SetLocalDescriptionObserverInterface,
                                    private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit SetLocalDescriptionObserver(QObject *parent = nullptr);

    void OnSetLocalDescriptionComplete(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success();
    void failure(const QString &error);
};

class SetRemoteDescriptionObserver : public QObject,
                                     public webrtc::SetRemoteDescriptionObserverInterface,
                                     private RefCountedAdapter
{
    Q_OBJECT

public:
    explicit SetRemoteDescriptionObserver(QObject *parent = nullptr);

    void OnSetRemoteDescriptionComplete(webrtc::RTCError error) override;
    void AddRef() const override;
    rtc::RefCountReleaseStatus Release() const override;

Q_SIGNALS:
    void success();
    void failure(const QString &error);
};

// A data channel's state changes, messages and sent amounts, as Qt signals. Owned by
// its receiver, which unregisters it from the channel before deleting it.
class DataChannelObserver : public QObject, public webrtc::DataChannelObserver
{
    Q_OBJECT

public:
    explicit DataChannelObserver(QObject *parent = nullptr);

    void OnStateChange() override;
    // An empty message is not handed on.
    void OnMessage(const webrtc::DataBuffer &buffer) override;
    // The library's value as it is: the bytes just sent.
    void OnBufferedAmountChange(uint64_t sentDataSize) override;

Q_SIGNALS:
    void stateChanged();
    void message(const QByteArray &bytes);
    void bufferedAmountChanged(const uint64_t &sentDataSize);
};

} // namespace radov
