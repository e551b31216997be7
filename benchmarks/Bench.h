#pragma once

#include <functional>
#include <string>

/// Speed is stated as a ratio: each case runs beside its baseline, several times in turn, and the best runs of
/// the two are compared.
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

/// Registers a case, named "Area/what it does", that may cost at most dTarget times its baseline. A workload
/// that takes seconds may ask for fewer runs of each side.
struct Comparison
{
    Comparison(const char *szName, double dTarget, Workload ours, Workload baseline, int iRepetitions = 7);
};

/// Registers a case in which twice the data may take at most 2.5 times as long.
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
