/*
 * Offers a virtual audio output device and passes what is played on it to a local receiver as
 * encrypted UDP datagrams. KUDriverEntryPoint builds the driver on the first matching request, and
 * CreateKUDriver gives the device one handler for both control and IO. That handler opens its
 * socket in OnStartIO, cuts, encrypts and sends each mixed buffer in OnWriteMixedOutput, and
 * closes the socket in OnStopIO. The cipher belongs to the handler rather than to one run of IO,
 * so its chain carries on across stops and starts.
 */
#include "sonabridge/KUDriver.h"

#include "sonabridge/protocol/LoopbackRecord.h"

#include <QUuid>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>

namespace {

namespace protocol = sonabridge::protocol;

const char *const kDeviceName = "Sona Bridge";
const char *const kDeviceUID = "{873a3c18-3355-3677-bd03-be8c07811b62}";

// Writes the device's mix as loopback records: one encrypted record per chunk of at most
// 512 bytes, one datagram each. The cipher chain lives as long as the handler.
class KUDriverHandler : public aspl::ControlRequestHandler, public aspl::IORequestHandler
{
public:
    KUDriverHandler()
        : KUDriverHandler(protocol::sharedKey())
    {
    }

    explicit KUDriverHandler(const protocol::SharedKey &key)
        : m_encryptor(protocol::ChainedCipher::Direction::Encrypt, key.bytes)
    {
        // The device is published all the same, silent: the cause is told here. Which key
        // it uses is told too, for a client that refuses its records.
        if (!m_encryptor.isValid())
            std::fprintf(stderr, "Unable to create the encryptor: %s\n",
                         key.error.isEmpty() ? "no cipher" : qPrintable(key.error));
        else
            std::printf("sonabridge: records encrypted with %s\n", qPrintable(key.name));
        // stdout is usually buffered when it is not a terminal, so without this the key's name
        // could show up much later.
        std::fflush(stdout);
    }

    aspl::OSStatus OnStartIO() override
    {
        m_socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
        if (m_socket < 0)
            return aspl::kAudioHardwareUnspecifiedError;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(protocol::kPort);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Connecting a UDP socket sends nothing; it only fixes the peer, so send() needs no
        // address and the device starts even with no receiver running.
        if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(m_socket);
            // -1 marks "no socket" for the other callbacks and keeps OnStopIO from closing the
            // same descriptor twice.
            m_socket = -1;
            return aspl::kAudioHardwareUnspecifiedError;
        }
        return aspl::kAudioHardwareNoError;
    }

    void OnStopIO() override
    {
        if (m_socket >= 0) {
            ::close(m_socket);
            m_socket = -1;
        }
    }

    void OnWriteMixedOutput(const std::shared_ptr<aspl::Stream> &, double, double, const void *bytes,
                            unsigned int bytesCount) override
    {
        if (bytesCount == 0 || !m_encryptor.isValid())
            return;
        const char *next = static_cast<const char *>(bytes);
        unsigned int left = bytesCount;
        while (left > 0) {
            // With an audio area of 512 bytes, a buffer of 1100 becomes chunks of 512, 512 and 76.
            const int chunk = int(qMin<unsigned int>(left, protocol::kAudioAreaSize));
            // fromRawData wraps the caller's buffer without copying, so the buffer must stay valid
            // during this call. Each record continues the cipher chain, even if it is not sent
            // afterwards, so the order of the chunks matters.
            const QByteArray ciphertext =
                m_encryptor.process(protocol::makeRecord(QByteArray::fromRawData(next, chunk)));
            // A wrong size gives up the rest of this buffer, not just the one chunk.
            if (ciphertext.size() != protocol::kCiphertextSize) {
                std::fprintf(stderr, "Unable to encrypt a record\n");
                return;
            }
            // The trailer is added after encryption and so travels in the clear.
            const QByteArray datagram = ciphertext + QByteArray(protocol::kTrailer, protocol::kTrailerSize);
            // Never blocks: a stalled receiver must not stall the audio.
            if (m_socket >= 0)
                (void)::send(m_socket, datagram.constData(), size_t(datagram.size()), MSG_DONTWAIT);
            next += chunk;
            left -= unsigned(chunk);
        }
    }

private:
    protocol::ChainedCipher m_encryptor;
    int m_socket = -1;
};

std::shared_ptr<aspl::Driver> CreateKUDriver()
{
    auto context = std::make_shared<aspl::Context>();
    aspl::DeviceParameters parameters;
    parameters.Name = QString::fromLatin1(kDeviceName);
    parameters.DeviceUID = QString::fromLatin1(kDeviceUID);
    parameters.SampleRate = protocol::kSampleRate;
    parameters.ChannelCount = protocol::kChannels;
    parameters.EnableMixing = true;
    parameters.EnableRealtimeTracing = false;
    auto device = std::make_shared<aspl::Device>(context, parameters);
    device->AddStreamWithControlsAsync(aspl::Direction::Output);
    // One object takes both roles because the socket opened by the control callbacks is the one
    // the IO callback writes to.
    auto handler = std::make_shared<KUDriverHandler>();
    device->SetControlHandler(handler);
    device->SetIOHandler(handler);
    auto plugin = std::make_shared<aspl::Plugin>(context);
    plugin->AddDevice(device);
    return std::make_shared<aspl::Driver>(context, plugin);
}

} // namespace

extern "C" void *KUDriverEntryPoint(void *, const char *requestedTypeUUID)
{
    // Null is ruled out before the text is parsed. Comparing as QUuid makes letter case and
    // surrounding braces irrelevant.
    if (!requestedTypeUUID
        || QUuid::fromString(QLatin1String(requestedTypeUUID)) != QUuid::fromString(QLatin1String(kAudioServerPlugInTypeUUID)))
        return nullptr;
    // Built once, on the first matching call, even if several threads arrive together. The static
    // pointer keeps the driver alive for the reference handed out below.
    static const std::shared_ptr<aspl::Driver> driver = CreateKUDriver();
    return driver->GetReference();
}
