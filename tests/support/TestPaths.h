#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

namespace testsupport {

// Path of a file under tests/support ("certs/ca.pem").
QString supportFile(const QString &relativePath);
// Path of a file of the source tree ("certificates/ssl_cert.pem").
QString sourceFile(const char *relativePath);

// A file's bytes (empty when it cannot be read).
QByteArray readFile(const QString &path);
// Whether this process has mapped a library of that file name ("libcurl.so"), as
// /proc/self/maps lists it; stops the test program when the list cannot be read.
bool libraryMapped(const char *fileName);
// Writes bytes to path, replacing what was there.
bool writeFile(const QString &path, const QByteArray &bytes);

// The test CA (certs/ca.pem) that vouches for the certificates of the test servers.
QList<QSslCertificate> testCaCertificates();

} // namespace testsupport
