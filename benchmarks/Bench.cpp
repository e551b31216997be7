#include "Bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace bench {
namespace {

constexpr double kLinearTarget = 2.5;
// A quick case goes on with further rounds until it has run this long, so that a spell of load from elsewhere
// is unlikely to fall on every run of one side.
constexpr qint64 kQuickCaseMs = 4000;
constexpr int kMostRounds = 50;
// The arguments of a process that runs one case: this, the width of the name column and the case's name.
const QString kOneCase = QStringLiteral("--one-case");

struct Side
{
    Workload workload;
    double dBest = std::numeric_limits<double>::infinity();
    bool bBytes = false;
    std::string strFailure = {};

    void runOnce()
    {
        Run run;
        workload(run);
        dBest = std::min(dBest, run.cost());
        bBytes = run.countsBytes();
        if (!run.failure().empty())
            strFailure = run.failure();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

struct Case
{
    std::string strName;
    std::optional<double> target;
    Side ours;
    Side baseline;
    int iRounds;
};

std::deque<Case> &allCases()
{
    static std::deque<Case> cases;
    return cases;
}

void addCase(std::string strName, std::optional<double> target, Workload ours, Workload baseline, int iRounds)
{
    allCases().push_back({std::move(strName), target, {std::move(ours)}, {std::move(baseline)}, std::max(iRounds, 1)});
}

bool misses(const Case &item)
{
    const bool bFailed = !item.ours.strFailure.empty() || !item.baseline.strFailure.empty();
    return item.target && !bFailed && item.ours.dBest > *item.target * item.baseline.dBest;
}

// Ours, baseline, ours, baseline...: a change of load on the machine falls on both sides alike. A case that misses
// its target runs as many rounds again before it fails: a busy spell of the machine passes, a slower library
// doesn't.
void measure(Case &item)
{
    QElapsedTimer elapsed;
    elapsed.start();
    int iDone = 0;
    const auto round = [&] {
        item.ours.runOnce();
        item.baseline.runOnce();
        ++iDone;
    };
    while (iDone < item.iRounds || (iDone < kMostRounds && elapsed.elapsed() < kQuickCaseMs))
        round();
    for (const int iFirst = iDone; iDone < 2 * iFirst && misses(item);)
        round();
}

void printCost(const Side &side)
{
    std::printf(" %9.2f %s", side.bBytes ? side.dBest / 1e6 : side.dBest * 1e3, side.bBytes ? "MB" : "ms");
}

bool printRow(const Case &item, int iNameWidth)
{
    const double dRatio = item.ours.dBest / item.baseline.dBest;
    const std::string &strFailure = item.ours.strFailure.empty() ? item.baseline.strFailure : item.ours.strFailure;
    const bool bMet = !misses(item);
    char szTarget[16] = "";
    if (item.target)
        std::snprintf(szTarget, sizeof szTarget, "%.2f", *item.target);
    const std::string strVerdict = !strFailure.empty() ? "FAILED: " + strFailure
                                   : item.target       ? (bMet ? "ok" : "MISSED")
                                                       : "";

    std::printf("%-*s", iNameWidth, item.strName.c_str());
    printCost(item.ours);
    printCost(item.baseline);
    std::printf(" %7.2f", dRatio);
    if (!strVerdict.empty())
        std::printf(" %7s  %s", szTarget, strVerdict.c_str());
    std::putchar('\n');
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
    if (!strMessage.startsWith("This plugin does not support") && !strMessage.startsWith("QStandardPaths:"))
        std::fprintf(stderr, "%s\n", qPrintable(strMessage));
}

// The case of that name, measured and printed: the exit status of a process that runs one case.
int runOne(const std::string &strName, int iNameWidth)
{
    for (Case &item : allCases()) {
        if (item.strName == strName) {
            measure(item);
            return printRow(item, iNameWidth) ? 0 : 1;
        }
    }
    std::fprintf(stderr, "No benchmark is named \"%s\".\n", strName.c_str());
    return 2;
}

// Each case runs in a fresh process, so that none inherits the heap, caches and settings that another left.
int runCases(const std::string &strPrefix)
{
    std::vector<const Case *> chosen;
    int iNameWidth = 4;
    for (const Case &item : allCases()) {
        if (item.strName.rfind(strPrefix, 0) == 0) {
            chosen.push_back(&item);
            iNameWidth = std::max(iNameWidth, int(item.strName.size()));
        }
    }
    if (chosen.empty()) {
        std::fprintf(stderr, "No benchmark's name begins with \"%s\".\n", strPrefix.c_str());
        return 2;
    }

    std::printf("%-*s %12s %12s %7s %7s\n", iNameWidth, "case", "ours", "baseline", "ratio", "target");
    bool bAllMet = true;
    for (const Case *pCase : chosen) {
        std::fflush(stdout);
        const int iStatus =
            QProcess::execute(QCoreApplication::applicationFilePath(),
                              {kOneCase, QString::number(iNameWidth), QString::fromStdString(pCase->strName)});
        if (iStatus < 0)
            std::printf("%-*s  FAILED: the case stopped its process\n", iNameWidth, pCase->strName.c_str());
        bAllMet &= iStatus == 0;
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

Comparison::Comparison(const char *szName, Workload ours, Workload baseline, int iRounds)
{
    addCase(szName, std::nullopt, std::move(ours), std::move(baseline), iRounds);
}

Comparison::Comparison(const char *szName, double dTarget, Workload ours, Workload baseline, int iRounds)
{
    addCase(szName, dTarget, std::move(ours), std::move(baseline), iRounds);
}

Linear::Linear(const char *szName, int iSize, const std::function<void(Run &, int)> &workload)
{
    addCase(
        std::string(szName) + ", doubled", kLinearTarget, [=](Run &run) { workload(run, 2 * iSize); },
        [=](Run &run) { workload(run, iSize); }, kRounds);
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
    if (argc == 4 && argv[1] == bench::kOneCase)
        return bench::runOne(argv[3], std::atoi(argv[2]));
    return bench::runCases(argc > 1 ? argv[1] : "");
}
