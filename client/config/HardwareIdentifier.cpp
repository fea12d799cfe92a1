/*
 * Makes a random identifier on first request and hands out the same one until the process ends.
 */
#include "client/config/HardwareIdentifier.h"

#include <QDebug>
#include <QUuid>

namespace corvane {

HardwareIdentifier &HardwareIdentifier::instance()
{
    static HardwareIdentifier identifier;
    return identifier;
}

QString HardwareIdentifier::GUID()
{
    if (!m_identifier.isEmpty())
        return m_identifier;
    // toUpper covers the whole string, hexadecimal digits included.
    m_identifier = (QStringLiteral("X/") + QUuid::createUuid().toString(QUuid::WithBraces)).toUpper();
    qDebug() << "Braces" << m_identifier;
    return m_identifier;
}

} // namespace corvane
