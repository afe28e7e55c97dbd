// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two clocks the benchmark reads: the system-wide monotonic clock (so a
// child's timestamp compares with its parent's) and the process's CPU time
// over all its threads.

#include <cstdint>
#include <ctime>

namespace bench {

inline std::int64_t ReadClockNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

inline std::int64_t MonotonicNs() { return ReadClockNs(CLOCK_MONOTONIC); }

inline std::int64_t ProcessCpuNs() { return ReadClockNs(CLOCK_PROCESS_CPUTIME_ID); }

// Waits Microseconds of real time, as the time between two timer ticks.
inline void PauseUs(int Microseconds)
{
    if (Microseconds <= 0)
        return;
    timespec pause{Microseconds / 1'000'000, long(Microseconds % 1'000'000) * 1000};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

} // namespace bench
