/*
 * Switches the WebRTC core's shared instance between test and default audio, network factory and
 * ignored networks. The settings stay on that instance until they are replaced, so a test that
 * calls useTestBackends pairs it with restoreDefaultBackends.
 */
#include "tests/support/webrtc/WebRTCTestBackends.h"

#include "radov/src/WebRTCCore.h"
#include "tests/support/webrtc/LoopbackNetworkManager.h"

#include "modules/audio_device/include/test_audio_device.h"
#include "rtc_base/network_constants.h"

namespace testsupport {

void useTestBackends()
{
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    core->setAudioDeviceModuleFactory([](webrtc::TaskQueueFactory *taskQueueFactory) {
        constexpr int kSampleRate = 48000;
        return rtc::scoped_refptr<webrtc::AudioDeviceModule>(webrtc::TestAudioDeviceModule::Create(
            taskQueueFactory, webrtc::TestAudioDeviceModule::CreatePulsedNoiseCapturer(1000, kSampleRate),
            webrtc::TestAudioDeviceModule::CreateDiscardRenderer(kSampleRate)));
    });
    core->setNetworkManagerFactory(
        [](rtc::SocketFactory *) -> std::unique_ptr<rtc::NetworkManager> { return std::make_unique<LoopbackNetworkManager>(); });
    // The library's default mask leaves out loopback adapters, the one kind this network manager
    // offers; with it in place no network would remain.
    core->setNetworkIgnoreMask(0);
}

void restoreDefaultBackends()
{
    radov::WebRTCCore *core = radov::WebRTCCore::instance();
    core->setAudioDeviceModuleFactory(nullptr);
    core->setNetworkManagerFactory(nullptr);
    core->setNetworkIgnoreMask(rtc::kDefaultNetworkIgnoreMask);
}

} // namespace testsupport
