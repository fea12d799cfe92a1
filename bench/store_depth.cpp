// Prints how long the machine settings store takes to turn away a file nested far deeper
// than it ever writes, and to write back stores of many keys: wide ones (every key
// under a name of its own) and deep ones (every key as deep as a store may hold).
//
//     build/test/bin/bench_store_depth

#include "client/config/AppData.h"
#include "client/config/Cipher.h"
#include "client/config/Globals.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using corvane::AppDataImplementation;
using corvane::Globals;

namespace {

qint64 msecsOfRead(const QByteArray &file)
{
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    QElapsedTimer timer;
    timer.start();
    AppDataImplementation::ReadDataFromFile(buffer, map);
    return timer.elapsed();
}

qint64 msecsOfWrite(const QSettings::SettingsMap &map)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QElapsedTimer timer;
    timer.start();
    AppDataImplementation::WriteDataInFile(buffer, map);
    return timer.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QCoreApplication app(argc, argv);
    Globals::instance()->setLocalSSLConfig({QStringLiteral(VELMORA_SOURCE_DIR "/certificates/ssl_cert.pem"),
                                            QStringLiteral(VELMORA_SOURCE_DIR "/certificates/velmorabox_key-nopass.pem")});
    QTextStream out(stdout);

    const int levels = 100000;
    const QString deep = QStringLiteral("<config>") + QStringLiteral("<n>").repeated(levels) + QStringLiteral("v")
        + QStringLiteral("</n>").repeated(levels) + QStringLiteral("</config>");
    Cipher cipher;
    const QByteArray file = cipher.encryptWithKey(deep, Globals::instance()->key(), false).toUtf8();
    out << "refusing a store nested " << levels << " levels deep: " << msecsOfRead(file) << " ms\n";

    for (int keys : {1000, 10000, 100000}) {
        QSettings::SettingsMap wide;
        QSettings::SettingsMap deepest;
        for (int i = 0; i < keys; ++i) {
            wide.insert(QStringLiteral("k%1/v").arg(i), QStringLiteral("value"));
            deepest.insert(QStringLiteral("a/").repeated(31) + QStringLiteral("k%1").arg(i), QStringLiteral("value"));
        }
        out << "writing " << keys << " keys, each under a name of its own: " << msecsOfWrite(wide) << " ms; "
            << "each 32 names deep: " << msecsOfWrite(deepest) << " ms\n";
    }
    return 0;
}
