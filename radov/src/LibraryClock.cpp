#include "radov/src/LibraryClock.h"

#include "rtc_base/system_time.h"
#include "rtc_base/time_utils.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

namespace radov {

namespace {

constexpr int64_t kMinimumOffsetNs = int64_t(7) * 24 * 3600 * rtc::kNumNanosecsPerSec;

int64_t wallClockNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * rtc::kNumNanosecsPerSec + now.tv_nsec;
}

// The base clock moved on by a constant: as monotonic as the base. The library also
// reads its UTC time from the clock it is given, which this keeps right at the start.
class OffsetClock final : public rtc::ClockInterface
{
public:
    explicit OffsetClock(const rtc::ClockInterface *base)
        : m_base(base)
        , m_offsetNs(std::max(wallClockNs() - baseNs(), kMinimumOffsetNs))
    {
    }

    int64_t TimeNanos() const override { return baseNs() + m_offsetNs; }

private:
    int64_t baseNs() const { return m_base ? m_base->TimeNanos() : rtc::SystemTimeNanos(); }

    const rtc::ClockInterface *const m_base;
    const int64_t m_offsetNs;
};

} // namespace

void installLibraryClock()
{
    // Never freed: the library may read it until the process ends.
    static const bool installed = [] {
        rtc::SetClockForTesting(new OffsetClock(rtc::GetClockForTesting()));
        return true;
    }();
    (void)installed;
}

} // namespace radov
