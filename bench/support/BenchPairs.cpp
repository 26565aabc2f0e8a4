#include "BenchPairs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>

#include <malloc.h>

namespace kpv {
namespace {

class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds; // per iteration

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

void printLine(const std::string& name, double value, double limit, double target) {
    std::printf("BENCH %s value=%.6g limit=%.6g ratio=%.4g target=%g\n", name.c_str(), value, limit,
                limit > 0 ? value / limit : 0.0, target);
    std::fflush(stdout);
}

double heapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

namespace {

// A "<field>: <n> kB" line of /proc/self/status, in megabytes.
double statusMb(const char* format) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, format, &kb) == 1)
            break;
    std::fclose(status);
    return kb / 1024.0;
}

} // namespace

double peakRssMb() {
    // VmHWM belongs to this program's own memory; getrusage's figure would carry over the
    // peak of the process this one was forked from.
    return statusMb("VmHWM: %lf kB");
}

double rssMb() { return statusMb("VmRSS: %lf kB"); }

void resetPeakRss() {
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

int runPairs(int argc, char** argv, const std::vector<Pair>& pairs, const std::function<void(const Results&)>& extra) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int missing = 0;
    for (const Pair& p : pairs) {
        auto v = collector.seconds.find(p.subject);
        if (v == collector.seconds.end()) { ++missing; continue; }
        const double value = v->second * p.unitScale;
        double limit = p.target;
        if (!p.limit.empty()) {
            auto l = collector.seconds.find(p.limit);
            if (l == collector.seconds.end()) { ++missing; continue; }
            limit = l->second * p.unitScale;
        }
        printLine(p.name, value, limit, p.target);
    }
    if (extra)
        extra(collector.seconds);
    std::fflush(stdout);
    return missing == 0 ? 0 : 1;
}

} // namespace kpv
