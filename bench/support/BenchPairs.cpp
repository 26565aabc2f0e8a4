#include "BenchPairs.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>

namespace kpv::bench {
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

int runPairs(int argc, char** argv, const std::vector<Pair>& pairs) {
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
        std::printf("BENCH %s value=%.6g limit=%.6g ratio=%.4g target=%g\n", p.name.c_str(), value, limit,
                    limit > 0 ? value / limit : 0.0, p.target);
    }
    std::fflush(stdout);
    return missing == 0 ? 0 : 1;
}

} // namespace kpv::bench
