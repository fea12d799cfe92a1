#pragma once

#include <QObject>
#include <QString>

namespace corvane::kuanalytics {

// The application ids of the product family: kind and platform joined by a hyphen.
// This client reports itself as ClientLinux.
class KUAnalyticsAppId : public QObject
{
    Q_OBJECT

public:
    enum KUAppId : int {
        ReceiverWindows = 0,
        ReceiverAndroid = 1,
        ClientWindows = 2,
        ClientAndroid = 3,
        ClientMacos = 4,
        ClientIphone = 5,
        ClientIpad = 6,
        ClientLinux = 7,
    };
    Q_ENUM(KUAppId)

    static const QString RECEIVER_WINDOWS;
    static const QString RECEIVER_ANDROID;
    static const QString CLIENT_WINDOWS;
    static const QString CLIENT_ANDROID;
    static const QString CLIENT_MACOS;
    static const QString CLIENT_IPHONE;
    static const QString CLIENT_IPAD;
    static const QString CLIENT_LINUX;

    // Defined for the enumerators only; any other value gives an empty text.
    static QString toString(KUAppId appId);
    // The text before the first hyphen ("client"), the text after it ("linux"); the whole
    // text when it has no hyphen.
    static QString getType(KUAppId appId);
    static QString getPlatform(KUAppId appId);
};

} // namespace corvane::kuanalytics
