#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

namespace kuoxy {

// Evaluates proxy auto-configuration scripts. Texts are UTF-8. findProxy may be called
// from any thread that opens a connection, also concurrently.
class PacParserInterface
{
public:
    virtual ~PacParserInterface() = default;

    // True when the script was loaded.
    virtual bool setPacString(const QByteArray &script) = 0;
    // Loads the script at a location (file or URL); true when it was loaded.
    virtual bool setPacFile(const QByteArray &location) = 0;
    // The script's answer for a connection to host (the full URL after it), such as
    // "PROXY p1:8080; DIRECT"; none when there is no answer.
    virtual std::optional<QByteArray> findProxy(const QByteArray &host, const QByteArray &url) = 0;
};

// The evaluator the library ships: it accepts no script and finds no proxy.
class PacParser : public PacParserInterface
{
public:
    bool setPacString(const QByteArray &script) override;
    bool setPacFile(const QByteArray &location) override;
    std::optional<QByteArray> findProxy(const QByteArray &host, const QByteArray &url) override;
};

class PacParserFactory
{
public:
    static std::unique_ptr<PacParserInterface> create();
};

} // namespace kuoxy
