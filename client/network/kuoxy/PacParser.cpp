/*
 * A placeholder evaluator: both loaders report failure and lookups give nullopt, so a script that
 * Proxy hands to it ends the attempt with InvalidPacFile.
 */
#include "client/network/kuoxy/PacParser.h"

namespace kuoxy {

bool PacParser::setPacString(const QByteArray &script)
{
    Q_UNUSED(script)
    return false;
}

bool PacParser::setPacFile(const QByteArray &location)
{
    Q_UNUSED(location)
    return false;
}

std::optional<QByteArray> PacParser::findProxy(const QByteArray &host, const QByteArray &url)
{
    Q_UNUSED(host)
    Q_UNUSED(url)
    return std::nullopt;
}

std::unique_ptr<PacParserInterface> PacParserFactory::create()
{
    return std::make_unique<PacParser>();
}

} // namespace kuoxy
