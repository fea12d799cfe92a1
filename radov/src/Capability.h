#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

namespace webrtc {
struct VideoCaptureCapability;
}

namespace radov {

// A named capture format: frame size, frame rate, pixel type and interlacing, in the
// form the WebRTC capture module takes. A QObject used as a value: copies never take
// the parent of what they copy.
class Capability : public QObject
{
    Q_OBJECT

public:
    explicit Capability(QObject *parent = nullptr);
    Capability(const Capability &other);
    Capability(const QString &name, const int &width, const int &height, const int &fps,
               QObject *parent = nullptr);
    Capability(const QString &name, const webrtc::VideoCaptureCapability &capability,
               QObject *parent = nullptr);

    // Copies the name and the capture format; parent and object name stay.
    Capability &operator=(const Capability &other);

    QString name() const;
    void setName(const QString &name);
    int width() const;
    void setWidth(const int &width);
    int height() const;
    void setHeight(const int &height);
    int fps() const;
    void setFps(const int &fps);

    webrtc::VideoCaptureCapability webRTCCapability() const;

    // Name, size, rate, pixel type and interlacing all equal.
    bool operator==(const Capability &other) const;
    bool operator!=(const Capability &other) const;
    // Ordered by width, then height; nothing else takes part.
    bool operator<(const Capability &other) const;

private:
    void setFormat(const webrtc::VideoCaptureCapability &capability);

    QString m_name;
    // The fields of webrtc::VideoCaptureCapability, kept here so that this header
    // needs none of the WebRTC library's.
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_maxFPS = 0;
    int m_videoType = 0;
    bool m_interlaced = false;
};

// The named capture formats the camera manager knows. None carries a size: each is a
// default capability.
extern const Capability CAPABILITY_4K;
extern const Capability CAPABILITY_FHD;
extern const Capability CAPABILITY_UXGA;
extern const Capability CAPABILITY_HD;
extern const Capability CAPABILITY_SVGA;
extern const Capability CAPABILITY_VGA;
extern const Capability CAPABILITY_nHD;
extern const Capability CAPABILITY_CIF;
extern const Capability CAPABILITY_QVGA;
extern const Capability CAPABILITY_QCIF;
extern const Capability CAPABILITY_QQVGA;

} // namespace radov

Q_DECLARE_METATYPE(radov::Capability)
