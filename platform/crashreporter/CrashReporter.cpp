/*
 * Writes a text report when the process gets a fatal signal, then lets that signal end the
 * process. start copies the folder and the header lines into static buffers and installs the
 * handler last, so onFatalSignal finds them ready. The report goes out through Writer, which
 * formats numbers by hand, since the standard formatting functions may allocate or lock. Each
 * frame address is looked up in a copy of /proc/self/maps, which gives a file and an offset that
 * keep their meaning after the process is gone.
 */
#include "platform/crashreporter/CrashReporter.h"

#include <boost/stacktrace/safe_dump_to.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::crashreporter {

namespace {

// Everything the handler needs is prepared here, before any crash: a handler may not
// allocate, lock or call anything that is not async-signal-safe.
constexpr std::size_t kPathSize = 4096;
constexpr std::size_t kHeaderSize = 4096;
constexpr std::size_t kMaxFrames = 128;
constexpr std::size_t kMapsSize = 1 << 20;
constexpr std::size_t kAltStackSize = 1 << 18;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

char g_folder[kPathSize];
char g_header[kHeaderSize];
bool g_attachStacktrace = true;
std::atomic<bool> g_started{false};
std::atomic<bool> g_handling{false};

// Scratch space of the handler.
const void *g_frames[kMaxFrames + 1];
// Static, because a mebibyte would not fit on the 256 KiB alternate stack.
char g_maps[kMapsSize];
char g_fileName[kPathSize + 64];
alignas(16) char g_altStack[kAltStackSize];

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

// Writes value in decimal into out (room for 20 digits); returns the length.
std::size_t formatDecimal(std::uint64_t value, char *out)
{
    char reversed[24];
    std::size_t count = 0;
    // Digits come out lowest first: 120 is gathered as "021" and turned round below. The loop runs
    // at least once, so 0 gives "0"; no terminating zero is written.
    do {
        reversed[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

// A text line writer over a file descriptor, with the formatting done by hand.
class Writer
{
public:
    explicit Writer(int fd)
        : m_fd(fd)
    {
    }

    void text(const char *value) { bytes(value, std::strlen(value)); }

    void bytes(const char *value, std::size_t length)
    {
        // write may take only part of the bytes, so the rest is sent again. An interrupted call is
        // repeated; any other error drops the rest of this text.
        while (length > 0) {
            const ssize_t written = ::write(m_fd, value, length);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return;
            value += written;
            length -= std::size_t(written);
        }
    }

    void decimal(std::uint64_t value)
    {
        char out[24];
        bytes(out, formatDecimal(value, out));
    }

    void hex(std::uint64_t value)
    {
        static const char kDigits[] = "0123456789abcdef";
        char out[18] = {'0', 'x'};
        std::size_t count = 2;
        bool leading = true;
        // From the top digit down, 16 in all, which with "0x" fill the 18 places. Leading zeros
        // are skipped except at shift 0, so 0 gives "0x0" and 0x1a2 gives "0x1a2".
        for (int shift = 60; shift >= 0; shift -= 4) {
            const unsigned digit = unsigned(value >> shift) & 0xfu;
            if (digit == 0 && leading && shift != 0)
                continue;
            leading = false;
            out[count++] = kDigits[digit];
        }
        bytes(out, count);
    }

private:
    int m_fd;
};

// Appends text to a fixed buffer; false when it does not fit.
bool append(char *buffer, std::size_t size, const char *text)
{
    const std::size_t used = std::strlen(buffer);
    const std::size_t length = std::strlen(text);
    if (used + length + 1 > size)
        return false;
    std::memcpy(buffer + used, text, length + 1);
    return true;
}

// One value per line: line breaks and other control characters would break the
// report's layout.
std::string oneLine(const std::string &value)
{
    std::string line = value;
    for (char &c : line) {
        // The cast keeps UTF-8 bytes from 0x80 up: as signed chars they would be negative and
        // count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return line;
}

// Moves the caller's cursor past the digits and stops at the first other character: "7f00-" gives
// 0x7f00 and leaves the cursor on the '-'. Lower case is enough for /proc/self/maps.
std::uint64_t parseHex(const char *&cursor, const char *end)
{
    std::uint64_t value = 0;
    while (cursor < end) {
        const char c = *cursor;
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = unsigned(c - 'a' + 10);
        else
            break;
        value = value << 4 | digit;
        ++cursor;
    }
    return value;
}

std::size_t readMaps()
{
    const int fd = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t used = 0;
    // One read may return only a part of the file, so reading goes on to its end or to a full
    // buffer; addresses listed beyond that get no path.
    while (used < kMapsSize) {
        const ssize_t got = ::read(fd, g_maps + used, kMapsSize - used);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        used += std::size_t(got);
    }
    ::close(fd);
    return used;
}

// Writes "path+0xoffset" of the mapped file that holds address, when there is one.
void writeModule(Writer &out, std::uint64_t address, std::size_t mapsLength)
{
    const char *line = g_maps;
    const char *const end = g_maps + mapsLength;
    while (line < end) {
        const char *lineEnd = static_cast<const char *>(std::memchr(line, '\n', std::size_t(end - line)));
        if (!lineEnd)
            lineEnd = end;
        // "start-end perms offset dev inode path"
        const char *cursor = line;
        const std::uint64_t start = parseHex(cursor, lineEnd);
        if (cursor < lineEnd && *cursor == '-')
            ++cursor;
        const std::uint64_t stop = parseHex(cursor, lineEnd);
        if (address >= start && address < stop) {
            int field = 0;
            std::uint64_t offset = 0;
            // Field 1 is the permissions, 2 the offset, 3 the device and 4 the inode; the path
            // follows.
            while (cursor < lineEnd && field < 4) {
                while (cursor < lineEnd && *cursor == ' ')
                    ++cursor;
                ++field;
                if (field == 2)
                    offset = parseHex(cursor, lineEnd);
                while (cursor < lineEnd && *cursor != ' ')
                    ++cursor;
            }
            while (cursor < lineEnd && *cursor == ' ')
                ++cursor;
            // Anonymous memory and names such as [stack] do not begin with '/' and get no module
            // text.
            if (cursor < lineEnd && *cursor == '/') {
                out.text(" ");
                out.bytes(cursor, std::size_t(lineEnd - cursor));
                out.text("+");
                // The offset in the file, independent of the load address: for a mapping from
                // 0x1000 with offset 0x2000, address 0x1234 gives 0x234 + 0x2000 = 0x2234.
                out.hex(address - start + offset);
            }
            return;
        }
        line = lineEnd + 1;
    }
}

void writeReport(int signal)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);

    // "<folder>/crash-<seconds>-<pid>.txt"
    char stamp[48];
    std::size_t length = formatDecimal(std::uint64_t(now.tv_sec), stamp);
    stamp[length++] = '-';
    length += formatDecimal(std::uint64_t(::getpid()), stamp + length);
    stamp[length] = '\0';
    g_fileName[0] = '\0';
    // The folder has at most 4095 characters; 7 + 41 + 4 more and the terminating zero make 4148,
    // within the 4160 here, so the results of append need no check.
    append(g_fileName, sizeof g_fileName, g_folder);
    append(g_fileName, sizeof g_fileName, "/crash-");
    append(g_fileName, sizeof g_fileName, stamp);
    append(g_fileName, sizeof g_fileName, ".txt");
    // O_EXCL refuses an existing file or link instead of writing into it, and 0600 keeps the
    // report to its owner.
    const int fd = ::open(g_fileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    Writer out(fd);
    out.text("Crash report\n");
    out.text(g_header);
    out.text("signal: ");
    out.decimal(std::uint64_t(signal));
    out.text(" ");
    out.text(signalName(signal));
    out.text("\ntime: ");
    out.decimal(std::uint64_t(now.tv_sec));
    out.text("\nthread: ");
    out.decimal(std::uint64_t(::syscall(SYS_gettid)));
    out.text("\n");
    if (g_attachStacktrace) {
        // The size is given in bytes but the result counts frames, a terminating null among them,
        // at which the loop below also ends.
        const std::size_t count = boost::stacktrace::safe_dump_to(g_frames, sizeof g_frames);
        const std::size_t mapsLength = readMaps();
        out.text("frames:\n");
        for (std::size_t i = 0; i < count && g_frames[i]; ++i) {
            const auto address = reinterpret_cast<std::uintptr_t>(g_frames[i]);
            out.text("#");
            out.decimal(i);
            out.text(" ");
            out.hex(address);
            writeModule(out, address, mapsLength);
            out.text("\n");
        }
    }
    ::close(fd);
}

void onFatalSignal(int signal, siginfo_t *, void *)
{
    // One report per process: a second thread failing meanwhile waits for the end.
    if (g_handling.exchange(true)) {
        // pause returns after a handled signal, so it is called again; the first thread's raise
        // ends the whole process.
        for (;;)
            ::pause();
    }
    const int savedErrno = errno;
    writeReport(signal);
    errno = savedErrno;

    // Die of the same signal, as without the reporter.
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // The signal is blocked while its handler runs; without the unblocking, raise would leave it
    // pending until the handler returns.
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    ::raise(signal);
}

} // namespace

bool start(const Options &options)
{
    // The exchange tests and sets in one step, so of two threads calling at once only one goes on.
    if (g_started.exchange(true))
        return false;
    if (options.databasePath.empty() || options.databasePath.size() >= kPathSize)
        return false;
    std::strcpy(g_folder, options.databasePath.c_str());
    // Made one level at a time, for a folder whose parents are missing too.
    for (std::size_t slash = 1; slash <= options.databasePath.size(); ++slash) {
        // For "/var/a" this makes "/var" and then "/var/a". The size is compared first, so no
        // character past the text is tested. A level that exists makes mkdir fail, which is
        // ignored.
        if (slash == options.databasePath.size() || options.databasePath[slash] == '/')
            ::mkdir(options.databasePath.substr(0, slash).c_str(), 0700);
    }

    const std::string header = "release: " + oneLine(options.release) + "\nenvironment: "
        + oneLine(options.environment) + "\n";
    g_header[0] = '\0';
    // Cut to 4095 characters, so that append, which takes all or nothing, accepts it.
    append(g_header, sizeof g_header, header.substr(0, kHeaderSize - 1).c_str());
    g_attachStacktrace = options.attachStacktrace;

    // A stack overflow leaves no stack for the handler: give the calling thread another
    // one, unless something (a sanitizer) already did.
    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t alternate{};
        alternate.ss_sp = g_altStack;
        alternate.ss_size = sizeof g_altStack;
        ::sigaltstack(&alternate, nullptr);
    }

    struct sigaction action{};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // Comes last, since from here on a signal makes the handler read g_folder, g_header and
    // g_attachStacktrace.
    for (const int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
    return true;
}

} // namespace platform::crashreporter
