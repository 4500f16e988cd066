// Seconds of processor time the calling thread has used. A test that bounds the cost of an
// algorithm measures this rather than the wall clock: on a loaded machine the thread waits
// for a core, and that wait says nothing about the algorithm. Another clock (the whole
// process's, say) can be asked for.
#pragma once

#include <ctime>

inline double TempsCpuSecondes(clockid_t horloge = CLOCK_THREAD_CPUTIME_ID)
{
    timespec t{};
    ::clock_gettime(horloge, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
