#pragma once
// Runs the registered Google Benchmark cases, then prints one line per pair:
//   BENCH <name> value=<v> limit=<l> ratio=<v/l> target=<t>
// where value is the time per iteration of the measured case and limit that of the
// plain-way case run in the same process. A pair with an empty limit reports the
// value against the target alone (ratio = value / target).
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kpv {

struct Pair {
    std::string Name;       // name printed on the BENCH line
    std::string Subject;    // benchmark case measured
    std::string Limit;      // benchmark case doing the same work the plainest way ("" for none)
    double Target;          // target ratio (or target value, in the unit below, when limit is "")
    double UnitScale = 1e6; // seconds -> printed unit (default microseconds)
};

// Seconds per iteration of every case run, by name.
using Results = std::map<std::string, double>;

// After the pairs, Extra (when given) prints lines of its own from the results.
int runPairs(int Argc, char** Argv, const std::vector<Pair>& Pairs,
             const std::function<void(const Results&)>& Extra = {});

// One BENCH line for a quantity measured outside the benchmark cases (bytes, a time taken
// in another process): ratio = value / limit.
void printLine(const std::string& Name, double Value, double Limit, double Target);

// Bytes the allocator has handed out and not taken back.
double heapInUse();
// Peak resident memory of this program so far (since it was started, or since the last
// resetPeakRss), in megabytes.
double peakRssMb();
// Resident memory of this program now, in megabytes.
double rssMb();
// The peak starts again from the present resident memory.
void resetPeakRss();

} // namespace kpv
