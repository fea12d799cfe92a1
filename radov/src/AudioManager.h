#pragma once

#include <QObject>

namespace radov {

// The process's choice of recording device, as audio tracks need it. So far there is no
// loopback recording device to switch to; the device lists arrive with the audio
// device module.
class AudioManager : public QObject
{
    Q_OBJECT

public:
    static AudioManager *instance();

    // Makes the loopback device (the computer's own sound) the recording device,
    // remembering the user's; false when that cannot be done.
    virtual bool setAudioLoopback();
    // Makes the user's recording device current again.
    virtual bool resetUserInput();

protected:
    AudioManager();
};

} // namespace radov
