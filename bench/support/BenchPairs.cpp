#include "BenchPairs.h"

#include "core/bank/TMemorieTabele.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <map>

#include <malloc.h>

namespace kpv {
namespace {

class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Seconds; // per iteration

    void ReportRuns(const std::vector<Run>& Runs) override {
        for (const Run& R : Runs) {
            if (R.iterations > 0)
                Seconds[R.benchmark_name()] = R.real_accumulated_time / static_cast<double>(R.iterations);
        }
        ConsoleReporter::ReportRuns(Runs);
    }
};

} // namespace

void printLine(const std::string& Name, double Value, double Limit, double Target) {
    std::printf("BENCH %s value=%.6g limit=%.6g ratio=%.4g target=%g\n", Name.c_str(), Value, Limit,
                Limit > 0 ? Value / Limit : 0.0, Target);
    std::fflush(stdout);
}

double heapInUse() {
    // Large blocks are mapped apart from the heap, and a large statement's tables take their
    // rows from chunks of their own; they are handed out all the same.
    const struct mallinfo2 Stare = mallinfo2();
    return static_cast<double>(Stare.uordblks + Stare.hblkhd + TMemorieTabele::OctetiInProces());
}

namespace {

// A "<field>: <n> PrinterB" line of /proc/self/status, in megabytes.
double statusMb(const char* Format) {
    std::FILE* Status = std::fopen("/proc/self/status", "r");
    if (!Status)
        return 0;
    char Line[256];
    double Kb = 0;
    while (std::fgets(Line, sizeof Line, Status))
        if (std::sscanf(Line, Format, &Kb) == 1)
            break;
    std::fclose(Status);
    return Kb / 1024.0;
}

} // namespace

double peakRssMb() {
    // VmHWM belongs to this program's own memory; getrusage's figure would carry over the
    // peak of the process this one was forked from.
    return statusMb("VmHWM: %lf kB");
}

double rssMb() { return statusMb("VmRSS: %lf kB"); }

void resetPeakRss() {
    if (std::FILE* Refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", Refs);
        std::fclose(Refs);
    }
}

int runPairs(int Argc, char** Argv, const std::vector<Pair>& Pairs, const std::function<void(const Results&)>& Extra) {
    benchmark::Initialize(&Argc, Argv);
    Collector C;
    C.SetOutputStream(&std::cerr);
    C.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&C);
    benchmark::Shutdown();

    int Missing = 0;
    for (const Pair& P : Pairs) {
        auto V = C.Seconds.find(P.Subject);
        if (V == C.Seconds.end()) {
            ++Missing;
            continue;
        }
        const double Value = V->second * P.UnitScale;
        double Limit = P.Target;
        if (!P.Limit.empty()) {
            auto L = C.Seconds.find(P.Limit);
            if (L == C.Seconds.end()) {
                ++Missing;
                continue;
            }
            Limit = L->second * P.UnitScale;
        }
        printLine(P.Name, Value, Limit, P.Target);
    }
    if (Extra)
        Extra(C.Seconds);
    std::fflush(stdout);
    return Missing == 0 ? 0 : 1;
}

} // namespace kpv
