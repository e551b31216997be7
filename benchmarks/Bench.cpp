#include "Bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {
namespace {

constexpr int kRepetitions = 7;
constexpr double kLinearTarget = 2.5;

struct Side
{
    Workload workload;
    double dBest = std::numeric_limits<double>::infinity();
    bool bBytes = false;
    std::string strFailure = {};
};

struct Case
{
    std::string strName;
    double dTarget;
    Side ours;
    Side baseline;
    int iRepetitions = kRepetitions;
};

std::deque<Case> &allCases()
{
    static std::deque<Case> cases;
    return cases;
}

void measure(benchmark::State &state, Side *pSide)
{
    for ([[maybe_unused]] auto iteration : state) {
        Run run;
        pSide->workload(run);
        state.SetIterationTime(run.countsBytes() ? 0 : run.cost());
        pSide->dBest = std::min(pSide->dBest, run.cost());
        pSide->bBytes = run.countsBytes();
        if (!run.failure().empty())
            pSide->strFailure = run.failure();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void schedule(const std::string &strName, Side *pSide, int iRepetitions)
{
    benchmark::RegisterBenchmark(strName.c_str(), measure, pSide)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(iRepetitions);
}

/// The table of ratios takes the place of the usual report.
class SilentReporter : public benchmark::BenchmarkReporter
{
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &) override {}
};

void printCost(const Side &side)
{
    std::printf(" %9.2f %s", side.bBytes ? side.dBest / 1e6 : side.dBest * 1e3, side.bBytes ? "MB" : "ms");
}

bool printRow(const Case &item)
{
    const double dRatio = item.ours.dBest / item.baseline.dBest;
    const std::string &strFailure = item.ours.strFailure.empty() ? item.baseline.strFailure : item.ours.strFailure;
    const bool bMet = dRatio <= item.dTarget;

    std::printf("%-64s", item.strName.c_str());
    printCost(item.ours);
    printCost(item.baseline);
    std::printf(" %7.2f %7.2f  ", dRatio, item.dTarget);
    if (strFailure.empty())
        std::puts(bMet ? "ok" : "MISSED");
    else
        std::printf("FAILED: %s\n", strFailure.c_str());
    return bMet && strFailure.empty();
}

// A "VmRSS:"-style field of the process status, in bytes; 0 where the system has none.
double statusBytes(const char *szField)
{
    std::FILE *pFile = std::fopen("/proc/self/status", "r");
    if (!pFile)
        return 0;
    double dKiB = 0;
    char szLine[256];
    while (std::fgets(szLine, sizeof szLine, pFile)) {
        if (std::strncmp(szLine, szField, std::strlen(szField)) == 0) {
            dKiB = std::atof(szLine + std::strlen(szField));
            break;
        }
    }
    std::fclose(pFile);
    return dKiB * 1024;
}

void dropPlatformNotices(QtMsgType, const QMessageLogContext &, const QString &strMessage)
{
    if (!strMessage.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(strMessage));
}

int runCases(char *szProgram, const std::string &strPrefix)
{
    std::vector<Case *> chosen;
    for (Case &item : allCases()) {
        if (item.strName.rfind(strPrefix, 0) == 0)
            chosen.push_back(&item);
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "No benchmark's name begins with \"%s\".\n", strPrefix.c_str());
        return 2;
    }

    char szInterleave[] = "--benchmark_enable_random_interleaving=true";
    char *arguments[] = {szProgram, szInterleave};
    int iCount = 2;
    benchmark::Initialize(&iCount, arguments);

    std::printf("%-64s %12s %12s %7s %7s\n", "case", "ours", "baseline", "ratio", "target");
    bool bAllMet = true;
    for (Case *pCase : chosen) {
        benchmark::ClearRegisteredBenchmarks();
        schedule(pCase->strName, &pCase->ours, pCase->iRepetitions);
        schedule(pCase->strName + " (baseline)", &pCase->baseline, pCase->iRepetitions);
        SilentReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        bAllMet &= printRow(*pCase);
        std::fflush(stdout);
    }
    return bAllMet ? 0 : 1;
}

} // namespace

PeakMemory::PeakMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    // Writing 5 starts the high-water mark again from the present size.
    if (std::FILE *pFile = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", pFile);
        std::fclose(pFile);
    }
    m_dStart = statusBytes("VmRSS:");
}

double PeakMemory::bytes() const
{
    return std::max(0.0, statusBytes("VmHWM:") - m_dStart);
}

void Run::time(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    m_dCost += double(timer.nsecsElapsed()) / 1e9;
}

void Run::reportBytes(double dBytes)
{
    m_dCost = dBytes;
    m_bBytes = true;
}

void Run::check(bool bHappened, const char *szWhat)
{
    if (!std::exchange(m_bChecked, true))
        m_strFailure.clear();
    if (!bHappened)
        m_strFailure = szWhat;
}

Comparison::Comparison(const char *szName, double dTarget, Workload ours, Workload baseline, int iRepetitions)
{
    allCases().push_back({szName, dTarget, {std::move(ours)}, {std::move(baseline)}, std::max(iRepetitions, 1)});
}

Linear::Linear(const char *szName, int iSize, const std::function<void(Run &, int)> &workload)
{
    allCases().push_back({std::string(szName) + ", doubled",
                          kLinearTarget,
                          {[=](Run &run) { workload(run, 2 * iSize); }},
                          {[=](Run &run) { workload(run, iSize); }}});
}

void flushEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace bench

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    qInstallMessageHandler(bench::dropPlatformNotices);
    QApplication app(argc, argv);
    return bench::runCases(argv[0], argc > 1 ? argv[1] : "");
}
