/*
 * Lists, selects, mutes and sets the volume of audio devices through the WebRTC core's audio
 * device module. A refresh re-reads both lists and, where nothing is selected yet, picks the
 * default device. A selection by list entry, index or guid ends in one switch, which hands the
 * work to the core's worker thread, then stores the device and signals it. Lists and selections
 * are shared under m_mutex, which is let go before a switch or a signal, since both can lead back
 * to code that takes it. The loopback calls remember the user's microphone before leaving it and
 * select it again later.
 */
#include "radov/src/AudioManagerDefault.h"

#include "radov/src/AsyncWithTimeout.h"
#include "radov/src/WebRTCCore.h"

#include "modules/audio_device/include/audio_device.h"

#include <QDebug>
#include <QMutexLocker>

namespace radov {

namespace {

const char *const kNoCore = "The WebRTCCore Instance is set to nullptr!!";
const char *const kNoModule = "There is no audio device.";

// The module's name and guid of an index on one side; false when it refuses the index.
bool deviceName(webrtc::AudioDeviceModule *module, bool input, short index, AudioDevice &device)
{
    char name[webrtc::kAdmMaxDeviceNameSize] = {};
    char guid[webrtc::kAdmMaxGuidSize] = {};
    const int32_t result = input ? module->RecordingDeviceName(uint16_t(index), name, guid)
                                 : module->PlayoutDeviceName(uint16_t(index), name, guid);
    if (result == AudioManagerDefault::kDeviceNotFound)
        return false;
    // The last byte is forced to zero so that fromUtf8() stops inside the buffer even when the
    // module filled it completely.
    name[webrtc::kAdmMaxDeviceNameSize - 1] = 0;
    guid[webrtc::kAdmMaxGuidSize - 1] = 0;
    device.setName(QString::fromUtf8(name));
    device.setGuid(QString::fromUtf8(guid));
    return true;
}

// Order counts: the lists are compared entry by entry, so the same devices in another order are a
// change.
bool sameNames(const QList<AudioDevice> &a, const QList<AudioDevice> &b)
{
    return a == b;
}

} // namespace

// The core is taken once, here; a later one has to be handed in through setWebRTCCoreInstance().
// Nothing is listed yet: the lists stay empty until refresh().
AudioManagerDefault::AudioManagerDefault(QObject *parent)
    : AudioManager(parent)
    , m_core(WebRTCCore::instance())
{
}

AudioManagerDefault::~AudioManagerDefault()
{
    m_inputDevices.clear();
    m_outputDevices.clear();
}

void AudioManagerDefault::refresh()
{
    listInputDevices();
    listOutputDevices();
}

void AudioManagerDefault::listInputDevices()
{
    listDevices(Side::Input);
}

void AudioManagerDefault::listOutputDevices()
{
    listDevices(Side::Output);
}

void AudioManagerDefault::listDevices(Side side)
{
    if (!m_core) {
        qWarning() << kNoCore;
        return;
    }
    const bool input = side == Side::Input;
    QList<AudioDevice> devices;
    // Without a module the new list stays empty, so a list filled earlier is emptied below and
    // signalled as changed.
    if (webrtc::AudioDeviceModule *module = m_core->audioDevice()) {
        const short count = input ? module->RecordingDevices() : module->PlayoutDevices();
        for (short index = 0; index < count; ++index) {
            AudioDevice device;
            if (!deviceName(module, input, index, device))
                continue;
            qDebug() << "Devices size: " << devices.size() << ", adding one more element.";
            devices.append(device);
            qDebug() << "New devices size: " << devices.size();
        }
    }
    bool selectDefault = false;
    {
        QMutexLocker lock(&m_mutex);
        QList<AudioDevice> &stored = input ? m_inputDevices : m_outputDevices;
        // An unchanged list ends here, with no signal and no default selection.
        if (sameNames(devices, stored))
            return;
        stored = devices;
        // The default is picked only while no device is selected and there is something to pick.
        // It is decided under the lock but carried out after it, because the switch takes m_mutex
        // itself.
        selectDefault = (input ? m_inputDevice : m_outputDevice) == AudioDevice() && !devices.isEmpty();
    }
    // The switch comes before the list signal, so a slot that hears of the new list can already
    // read the selection made from it.
    if (selectDefault)
        setIndex(side, kDefaultDeviceIndex);
    if (input)
        Q_EMIT inputDevicesChanged();
    else
        Q_EMIT outputDevicesChanged();
}

void AudioManagerDefault::setInputIndex(const short &index)
{
    setIndex(Side::Input, index);
}

void AudioManagerDefault::setOutputIndex(const short &index)
{
    setIndex(Side::Output, index);
}

void AudioManagerDefault::setIndex(Side side, short index)
{
    if (!m_core) {
        qWarning() << kNoCore;
        return;
    }
    webrtc::AudioDeviceModule *module = m_core->audioDevice();
    if (!module || !m_core->workerThread())
        return;
    // The name and guid are read before the switch, so an index the module refuses leaves the
    // current device running and selected.
    AudioDevice device;
    if (!deviceName(module, side == Side::Input, index, device))
        return;
    switchDevice(side, index, device);
}

void AudioManagerDefault::switchDevice(Side side, short index, const AudioDevice &device)
{
    // Module and worker are checked again because resetUserInput() comes here without going
    // through setIndex(). The core itself is not checked: callers make sure that m_core is set.
    webrtc::AudioDeviceModule *module = m_core->audioDevice();
    rtc::Thread *worker = module ? m_core->workerThread() : nullptr;
    if (!module || !worker)
        return;
    const bool input = side == Side::Input;
    // The module is the core's for as long as it is initialised; the task holds no
    // reference of its own, as the wait below covers it.
    asyncWithTimeout(
        worker,
        [module, input, index] {
            if (input) {
                // Read before the stop, which can clear it. The order then matters: stop, choose
                // the device, initialise, start, as the device has to be chosen before recording
                // is initialised. Recording that was not initialised is left stopped, and the new
                // device serves the next start.
                const bool wasInitialized = module->RecordingIsInitialized();
                module->StopRecording();
                module->SetRecordingDevice(uint16_t(index));
                if (wasInitialized) {
                    module->InitRecording();
                    module->StartRecording();
                }
            } else {
                // Same order as for recording: playout that was initialised resumes on the new
                // device, otherwise only the choice changes.
                const bool wasInitialized = module->PlayoutIsInitialized();
                module->StopPlayout();
                module->SetPlayoutDevice(uint16_t(index));
                if (wasInitialized) {
                    module->InitPlayout();
                    module->StartPlayout();
                }
            }
        },
        kAsyncTimeoutMs);
    {
        // The lock covers the assignment alone, so slots called directly by the signal below can
        // use the getters.
        QMutexLocker lock(&m_mutex);
        (input ? m_inputDevice : m_outputDevice) = device;
    }
    if (input)
        Q_EMIT inputDeviceChanged();
    else
        Q_EMIT outputDeviceChanged();
}

void AudioManagerDefault::selectListed(Side side, const AudioDevice &device)
{
    const bool input = side == Side::Input;
    qDebug() << "Device: " << device.name();
    int position;
    {
        QMutexLocker lock(&m_mutex);
        position = (input ? m_inputDevices : m_outputDevices).indexOf(device);
        // Only a listed microphone is remembered, and never the loopback device, so that
        // resetUserInput() has a real microphone to return to. It is stored before the switch is
        // tried.
        if (position >= 0 && input && device.name() != kAudioLoopbackName)
            m_userDefinedInput = device;
    }
    if (position < 0) {
        qWarning() << (input ? "Device not found in input device list!!" : "Device not found in output device list!!")
                   << device.name();
        return;
    }
    setIndex(side, short(position));
}

void AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    selectListed(Side::Input, device);
}

void AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    selectListed(Side::Output, device);
}

void AudioManagerDefault::setOutputDevice(const QString &guid)
{
    webrtc::AudioDeviceModule *module = m_core ? m_core->audioDevice() : nullptr;
    if (!module)
        return;
    // Asks the module itself, not the stored list, so an output that appeared since the last
    // refresh is found too. The first match wins; a guid that matches nothing changes nothing.
    for (short index = 0; index < module->PlayoutDevices(); ++index) {
        AudioDevice device;
        if (deviceName(module, false, index, device) && device.guid() == guid) {
            setOutputIndex(index);
            return;
        }
    }
}

AudioDevice AudioManagerDefault::inputDevice()
{
    // The getters return copies made under the lock, so a caller can walk a list while a refresh
    // replaces it.
    QMutexLocker lock(&m_mutex);
    return m_inputDevice;
}

AudioDevice AudioManagerDefault::outputDevice()
{
    QMutexLocker lock(&m_mutex);
    return m_outputDevice;
}

QList<AudioDevice> AudioManagerDefault::inputDevices()
{
    QMutexLocker lock(&m_mutex);
    return m_inputDevices;
}

QList<AudioDevice> AudioManagerDefault::outputDevices()
{
    QMutexLocker lock(&m_mutex);
    return m_outputDevices;
}

AudioDevice AudioManagerDefault::userDefinedInput() const
{
    QMutexLocker lock(&m_mutex);
    return m_userDefinedInput;
}

void AudioManagerDefault::setWebRTCCoreInstance(WebRTCCore *core)
{
    // Null is accepted: the methods that use the core check for it first.
    m_core = core;
}

// Mute and volume

namespace {

// The module for a mute or volume call, with the warning that applies when there is
// none.
webrtc::AudioDeviceModule *mixerModule(WebRTCCore *core, bool warnWithoutModule)
{
    if (!core) {
        qWarning() << kNoCore;
        return nullptr;
    }
    webrtc::AudioDeviceModule *module = core->audioDevice();
    if (!module && warnWithoutModule)
        qWarning() << kNoModule;
    return module;
}

} // namespace

void AudioManagerDefault::setOutputEnable(const bool &enable)
{
    qDebug() << "Enable: " << (enable ? "true" : "false");
    if (webrtc::AudioDeviceModule *module = mixerModule(m_core, true))
        module->SetSpeakerMute(!enable);
}

bool AudioManagerDefault::outputEnable()
{
    // The getters ask for no warning about a missing module and answer false instead; the setters
    // do warn.
    webrtc::AudioDeviceModule *module = mixerModule(m_core, false);
    if (!module)
        return false;
    // False means muted or not known: a module that cannot tell the state counts as muted.
    bool muted = true;
    if (module->SpeakerMute(&muted) != 0)
        return false;
    return !muted;
}

void AudioManagerDefault::setInputEnable(const bool &enable)
{
    qDebug() << "Enable: " << (enable ? "true" : "false");
    if (webrtc::AudioDeviceModule *module = mixerModule(m_core, true))
        module->SetMicrophoneMute(!enable);
}

bool AudioManagerDefault::inputEnable()
{
    webrtc::AudioDeviceModule *module = mixerModule(m_core, false);
    if (!module)
        return false;
    // As for the speaker, a failed query reads as a muted microphone.
    bool muted = true;
    if (module->MicrophoneMute(&muted) != 0)
        return false;
    return !muted;
}

void AudioManagerDefault::setOutputVolume(const float &volume)
{
    qDebug() << "Volume: " << volume;
    // The module gets hundredths with the fraction cut off: 0.5 becomes 50, and 0.506 becomes 50
    // too. The value is not clamped here, so the caller keeps it between 0.0 and 1.0.
    if (webrtc::AudioDeviceModule *module = mixerModule(m_core, true))
        module->SetSpeakerVolume(uint32_t(volume * 100.0f));
}

float AudioManagerDefault::outputVolume()
{
    webrtc::AudioDeviceModule *module = mixerModule(m_core, false);
    // Full volume is the answer without a module. With one, level starts at 0, so a query that
    // writes nothing reads as 0.0; a level of 50 reads as 0.5.
    if (!module)
        return 1.0f;
    uint32_t level = 0;
    module->SpeakerVolume(&level);
    return float(level / 100.0);
}

// False tells the caller that the system did not take the device. A subclass that can reach the
// system's default output overrides this together with systemOutputDevice().
bool AudioManagerDefault::setSystemOutputDevice(const AudioDevice &)
{
    return false;
}

QString AudioManagerDefault::systemOutputDevice()
{
    return QString();
}

// Loopback input

bool AudioManagerDefault::setAudioLoopback()
{
    {
        // The microphone is noted before the input changes, and even if no loopback device is
        // found afterwards. When the loopback device already is the input, neither branch applies,
        // so a second call keeps the microphone noted by the first.
        QMutexLocker lock(&m_mutex);
        // The loopback device is never the user's microphone, not even as the first
        // listed input when there is no microphone at all.
        if (m_inputDevice == AudioDevice()) {
            for (const AudioDevice &device : qAsConst(m_inputDevices)) {
                if (device.name() != kAudioLoopbackName) {
                    m_userDefinedInput = device;
                    break;
                }
            }
        } else if (m_inputDevice.name() != kAudioLoopbackName) {
            m_userDefinedInput = m_inputDevice;
        }
    }
    // The lock is released by now, as both this list and the selection below take it; the manager
    // asked may be this very object.
    const QList<AudioDevice> devices = AudioManager::instance()->inputDevices();
    for (const AudioDevice &device : devices) {
        if (device.name() == kAudioLoopbackName) {
            // selectListed() does not remember the loopback device, so the microphone noted above
            // survives this selection.
            setInputDevice(device);
            return true;
        }
    }
    return false;
}

bool AudioManagerDefault::resetUserInput()
{
    AudioDevice device;
    {
        QMutexLocker lock(&m_mutex);
        // Falls back to the current input when nothing is remembered. That can be the loopback
        // device itself, or an empty device when nothing was ever selected; both cases are handled
        // below.
        device = m_userDefinedInput.name().isEmpty() ? m_inputDevice : m_userDefinedInput;
    }
    // No microphone to go back to while the computer's sound is recorded: the recording
    // leaves the loopback device for the platform's default microphone (none records
    // nothing), which also gives the system output back.
    if (device.name() == kAudioLoopbackName) {
        // The empty device is stored as the selection, so the next refresh that finds a changed,
        // non-empty list picks the default again and fills in its name.
        if (m_core)
            switchDevice(Side::Input, kDefaultDeviceIndex, AudioDevice());
        return true;
    }
    // Nothing chosen and nothing remembered: the module's default stays, without a
    // warning about a device of no name.
    if (device != AudioDevice())
        setInputDevice(device);
    return true;
}

// Playout

void AudioManagerDefault::runPlayoutTask(bool start)
{
    // A missing module or worker ends the call with a warning, before anything is started or
    // stopped.
    webrtc::AudioDeviceModule *module = m_core ? m_core->audioDevice() : nullptr;
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    rtc::Thread *worker = m_core->workerThread();
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    asyncWithTimeout(
        worker,
        [module, start] {
            if (start) {
                // Playout has to be initialised before it can start. Unlike a device switch, this
                // starts it whether or not it was initialised before.
                module->InitPlayout();
                module->StartPlayout();
            } else {
                module->StopPlayout();
            }
        },
        kAsyncTimeoutMs);
}

void AudioManagerDefault::startPlayout()
{
    runPlayoutTask(true);
}

void AudioManagerDefault::stopPlayout()
{
    runPlayoutTask(false);
}

} // namespace radov
