#pragma once
// The benchmarks' clock: CPU time of the calling thread, in seconds. On a shared machine a busy
// neighbour delays a run without adding to it, as it would to the wall clock.
#include <time.h>

namespace bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
