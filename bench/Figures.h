#pragma once

// What every benchmark prints its figures with: medians and the machine's load.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace benchfigures {

// The upper median; 0 of nothing.
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The load averages of the last 1, 5 and 15 minutes, as /proc/loadavg gives them.
inline std::string loadAverage()
{
    char one[16] = "?", five[16] = "?", fifteen[16] = "?";
    if (FILE *file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%15s %15s %15s", one, five, fifteen) != 3)
            std::snprintf(one, sizeof(one), "?");
        std::fclose(file);
    }
    return std::string(one) + " " + five + " " + fifteen;
}

} // namespace benchfigures
