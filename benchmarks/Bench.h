#pragma once

#include <functional>
#include <string>

/// Speed is stated as a ratio: each case runs in its own process, in rounds that alternate ours and its baseline,
/// and the best run of each side is compared. A case fails only above a target that a requirement sets, after as
/// many rounds again, or when its work did not happen; every other ratio is shown for information.
namespace bench {

/// One run of a workload. Whatever it does outside time() is preparation and doesn't count.
class Run
{
public:
    /// Adds the duration of the work to the cost of this run.
    void time(const std::function<void()> &work);

    /// Makes memory the cost of this run, in place of time.
    void reportBytes(double dBytes);

    /// Fails the case unless its work really happened.
    void check(bool bHappened, const char *szWhat);

    double cost() const { return m_dCost; }
    bool countsBytes() const { return m_bBytes; }
    const std::string &failure() const { return m_strFailure; }

private:
    double m_dCost = 0;
    bool m_bBytes = false;
    bool m_bChecked = false;
    std::string m_strFailure = "the workload checks nothing";
};

using Workload = std::function<void(Run &)>;

/// The rounds of a case that asks for no other number.
constexpr int kRounds = 7;

/// Registers a case, named "Area/what it does", that compares our workload with its baseline. A workload that
/// takes seconds may ask for fewer rounds; quick ones get more.
struct Comparison
{
    /// A case whose ratio is shown without a target.
    Comparison(const char *szName, Workload ours, Workload baseline, int iRounds = kRounds);

    /// A case that a requirement bounds: the run fails when ours costs more than dTarget times the baseline.
    Comparison(const char *szName, double dTarget, Workload ours, Workload baseline, int iRounds = kRounds);
};

/// Registers a case that runs the workload on twice the data beside the same on iSize. It fails above 2.5: the
/// cost grows faster than the data.
struct Linear
{
    Linear(const char *szName, int iSize, const std::function<void(Run &, int)> &workload);
};

/// Lets posted events, and the paints they ask for, happen.
void flushEvents();

/// The resident memory of the process at its highest since construction, counted from where it stood then.
/// Memory the allocator has kept for reuse is handed back first, so that it doesn't hide the growth.
class PeakMemory
{
public:
    PeakMemory();

    double bytes() const;

private:
    double m_dStart = 0;
};

} // namespace bench
