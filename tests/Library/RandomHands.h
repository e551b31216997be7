#pragma once

#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <functional>

/// What drives the widgets of the random-input tests: an operator's hands and a helper that keeps the run going.
namespace randominput {

/// A whole number from the environment variable, or the fallback when it is unset, not a number or not positive.
int positiveFromEnvironment(const char *szName, int iFallback);

/// The seed of the run: HALVEX_RANDOM_SEED repeats a failing run.
quint32 baseSeed();

/// While it lives, closes what would stop the run: any modal window, and popups and drags that a handler runs in an
/// event loop of its own. A popup merely shown stays open for the hands to use.
class Closer
{
public:
    Closer();

private:
    void closeBlocking();

    const int m_iOuterLoops;
    int m_iNestedTicks = 0;
    QTimer m_timer;
};

/// While it lives, the links that the hands click open nothing outside the test, and the platform's notices about
/// windows that the hands resize and raise faster than it can follow are dropped.
class Surroundings
{
public:
    Surroundings();
    ~Surroundings();

private:
    Q_DISABLE_COPY(Surroundings)
};

/// Sends one widget a seeded run of what an operator's hands do. Any slot may delete the widget, or whatever the
/// hands are touching, at any event: the hands then let go and the run ends.
class Hands
{
public:
    Hands(QWidget *pWidget, quint32 uSeed);

    /// Runs until the steps are spent, the widget is gone or `stop` says so; returns the steps taken.
    int play(int iSteps, const std::function<bool()> &stop = {});

private:
    int below(int iBound);

    template <typename T, size_t N>
    T pick(const T (&values)[N])
    {
        return values[below(int(N))];
    }

    QPoint somewhere(const QWidget *pTarget);
    QPoint anywhere(const QWidget *pTarget);
    QWidget *target();
    void step();
    void drag(const QPointer<QWidget> &pTarget);
    void type(QWidget *pTarget);
    void showOrHide();
    void resize();

    QPointer<QWidget> m_pWidget;
    QRandomGenerator m_random;
};

} // namespace randominput
