// The process's peak resident memory, for the window benchmarks.
#pragma once

#include <fstream>
#include <string>

// The peak when ResetPeak last started a measure.
inline double g_startMB = 0;

// Peak resident memory from here on.
inline double PeakMB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kb;
        if (key == "VmHWM:" && status >> kb) return kb / 1024;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
    g_startMB = PeakMB();
}
