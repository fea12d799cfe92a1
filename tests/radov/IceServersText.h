/*
 * Flattens a set of ICE servers into one string per server, which lets a whole set be compared as
 * a plain list.
 */
#pragma once

#include "radov/src/IceServers.h"

#include <QString>
#include <QStringList>

namespace icetest {

// The entries of a set as "urls=a,b user=u password=p", in order.
inline QStringList describe(const radov::IceServers &set)
{
    QStringList entries;
    for (const radov::IceServer &server : set.servers()) {
        QStringList urls;
        for (const std::string &url : server.urls)
            urls.append(QString::fromStdString(url));
        // A single arg() call fills all three places at once, so a "%1" inside a URL or password
        // stays as it is.
        entries.append(QStringLiteral("urls=%1 user=%2 password=%3")
                           .arg(urls.join(QLatin1Char(',')), QString::fromStdString(server.username),
                                QString::fromStdString(server.password)));
    }
    return entries;
}

} // namespace icetest
