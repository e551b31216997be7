#include <vorel/Controls/PasswordStrengtrhWidget.h>

#include <QPainter>

namespace vorel {
namespace {

using Bar = PasswordStrengtrhWidget;

/// Where the thirds of a bar iWidth pixels wide lie. Rounded as they are, the first two may overlap by a pixel.
struct Thirds
{
    int iMiddleStart = 0;
    int iLastStart = 0;
    int iWidth = 0;

    int startOf(int iThird) const { return iThird == 0 ? 0 : iThird == 1 ? iMiddleStart : iLastStart; }
};

Thirds thirdsOf(int iBarWidth)
{
    const double dThird = iBarWidth / 3.0;
    // A bar is never narrower than nothing, so the casts round as meant.
    return {int(dThird), int(2 * iBarWidth / 3.0 - 0.1), int(dThird + 0.5)}; // NOLINT(bugprone-incorrect-roundings)
}

/// How many thirds a strength fills: 0 for anything that is not one of the three.
int filledThirds(int iStrength)
{
    switch (iStrength) {
    case Bar::Weak:
        return 1;
    case Bar::Medium:
        return 2;
    case Bar::Strong:
        return 3;
    default:
        return 0;
    }
}

// Queued connections look the argument types up by the names that the signal signatures spell.
[[maybe_unused]] const bool g_bEnumTypes = [] {
    qRegisterMetaType<Bar::PasswordStrength>("PasswordStrengtrhWidget::PasswordStrength");
    qRegisterMetaType<Bar::PasswordStrength>("PasswordStrength");
    qRegisterMetaType<Bar::DisplayMode>("PasswordStrengtrhWidget::DisplayMode");
    qRegisterMetaType<Bar::DisplayMode>("DisplayMode");
    return true;
}();

/// Every write is reported, also one that leaves the value as it was; none repaints.
template <typename T>
void storeAndReport(Bar *pBar, T &value, T newValue, void (Bar::*changed)(T))
{
    value = newValue;
    emit(pBar->*changed)(newValue);
}

} // namespace

PasswordStrengtrhWidget::PasswordStrengtrhWidget(QWidget *parent)
    : Widget(parent)
{}

PasswordStrengtrhWidget::PasswordStrengtrhWidget(QColor lowLevel, QColor weak, QColor medium, QColor strong,
                                                 PasswordStrength strength, DisplayMode mode, QWidget *parent)
    : Widget(parent)
    , m_colorLowLevel(lowLevel)
    , m_colorWeak(weak)
    , m_colorMedium(medium)
    , m_colorStrong(strong)
    , m_passwordStrength(strength)
    , m_displayMode(mode)
{}

PasswordStrengtrhWidget::~PasswordStrengtrhWidget() = default;

void PasswordStrengtrhWidget::setLowLevelColor(QColor color)
{
    storeAndReport(this, m_colorLowLevel, color, &Bar::lowLevelColorChanged);
}

void PasswordStrengtrhWidget::setWeakColor(QColor color)
{
    storeAndReport(this, m_colorWeak, color, &Bar::weakColorChanged);
}

void PasswordStrengtrhWidget::setMediumColor(QColor color)
{
    storeAndReport(this, m_colorMedium, color, &Bar::mediumColorChanged);
}

void PasswordStrengtrhWidget::setStrongColor(QColor color)
{
    storeAndReport(this, m_colorStrong, color, &Bar::strongColorChanged);
}

void PasswordStrengtrhWidget::setPasswordStrength(PasswordStrength strength)
{
    storeAndReport(this, m_passwordStrength, strength, &Bar::passwordStrengthChanged);
}

void PasswordStrengtrhWidget::setDisplayMode(DisplayMode displayModeValue)
{
    storeAndReport(this, m_displayMode, displayModeValue, &Bar::displayModeChanged);
}

void PasswordStrengtrhWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::transparent);
    painter.fillRect(rect(), m_colorLowLevel);

    const int iStrength = m_displayMode & UnknownAsWeak ? m_passwordStrength & Weak : m_passwordStrength;
    const int iFilled = filledThirds(iStrength);
    if (iFilled == 0)
        return;

    const QColor colorOfStrength = iFilled == 3 ? m_colorStrong : iFilled == 2 ? m_colorMedium : m_colorWeak;
    const QColor colorPerThird[] = {m_colorWeak, m_colorMedium, m_colorStrong};
    const bool bOwnColours = m_displayMode & ColourPerThird;
    const Thirds thirds = thirdsOf(width());
    // From the last filled third back to the first, so that the first wins where the two overlap.
    for (int iThird = iFilled - 1; iThird >= 0; --iThird) {
        const QRect third(thirds.startOf(iThird), 0, thirds.iWidth, height());
        painter.fillRect(third, bOwnColours ? colorPerThird[iThird] : colorOfStrength);
    }
}

void PasswordStrengtrhWidget::resizeEvent(QResizeEvent *pEvent)
{
    repaint();
    Widget::resizeEvent(pEvent);
}

} // namespace vorel
