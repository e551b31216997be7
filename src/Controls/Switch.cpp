/*
 * A switch made of two checkable buttons, one for on and one for off. A click and a call from code
 * both end in setSwitch(), which sets the halves silently, writes the "checked" property and
 * reloads the style. The property holds the state, and the state signals go out only when it
 * really changes. Slots of those signals may delete the switch, so what follows an emit first
 * checks that it is still there.
 */
#include <vorel/Common/ShareTools.h>
#include <vorel/Controls/Switch.h>

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

namespace vorel {
namespace {

const QString onText = QStringLiteral("ON");
const QString offText = QStringLiteral("OFF");

QPushButton *makeHalf(const char *szName, bool bChecked, QWidget *pParent)
{
    auto *pButton = new QPushButton(pParent);
    pButton->setObjectName(szName);
    pButton->setCheckable(true);
    pButton->setChecked(bChecked);
    // The halves share the switch's width and take its height; nothing fixed, so the switch can shrink again.
    pButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    return pButton;
}

} // namespace

Switch::Switch(QWidget *parent)
    : Widget(parent)
{
    initUI();
}

// m_bOn is set before setSwitch() runs, so the property finds no change and no state signal is
// emitted during construction.
Switch::Switch(bool on, QWidget *parent)
    : Widget(parent)
    , m_bOn(on)
{
    initUI();
    setSwitch(on);
}

Switch::~Switch() = default;

void Switch::initUI()
{
    if (objectName().isEmpty())
        setObjectName("Switcher");
    resize(150, 23);
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setObjectName("horizontalLayout");
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnOn = makeHalf("m_btnON", true, this);
    m_pBtnOff = makeHalf("m_btnOFF", false, this);
    m_pLayout->addWidget(m_pBtnOn);
    m_pLayout->addWidget(m_pBtnOff);
    // Connected after makeHalf() has set the first check marks, so those do not reach the slot.
    connect(m_pBtnOn, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    connect(m_pBtnOff, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    retranslateUi();
}

void Switch::retranslateUi()
{
    m_pBtnOn->setText(onText);
    m_pBtnOff->setText(offText);
}

void Switch::setOnText(const QString &strText)
{
    m_pBtnOn->setText(strText);
}

void Switch::setOffText(const QString &strText)
{
    m_pBtnOff->setText(strText);
}

void Switch::setOnIcon(const QIcon &icon, int size)
{
    m_pBtnOn->setIcon(icon);
    m_pBtnOn->setIconSize({size, size});
}

void Switch::setOffIcon(const QIcon &icon, int size)
{
    m_pBtnOff->setIcon(icon);
    m_pBtnOff->setIconSize({size, size});
}

void Switch::setSwitch(bool on)
{
    {
        // Unblocked, unchecking the off half would enter onBtnsToggled() with that half as sender
        // and turn the switch off again.
        const QSignalBlocker blockOn(m_pBtnOn);
        const QSignalBlocker blockOff(m_pBtnOff);
        m_pBtnOn->setChecked(on);
        m_pBtnOff->setChecked(!on);
    }
    const QPointer<Switch> pAlive(this);
    setProperty("checked", on ? onText : offText);
    // A slot of the state signals may have deleted the switch.
    if (!pAlive)
        return;
    // The property is written by now, so style sheet rules that select on it see the new state.
    ShareTools::reloadStyle() << this << m_pBtnOn << m_pBtnOff;
    update();
}

void Switch::switchOn()
{
    setSwitch(true);
}

void Switch::switchOff()
{
    setSwitch(false);
}

void Switch::resizeEvent(QResizeEvent *pEvent)
{
    // The layout gives both halves the switch's height.
    Widget::resizeEvent(pEvent);
}

// Works only as a slot of the two halves: without a sender the result would be off.
void Switch::onBtnsToggled(bool)
{
    // A click on the checked half unchecks it; setting the state again checks it back.
    setSwitch(sender() == m_pBtnOn);
}

QString Switch::checked() const
{
    return m_bOn ? onText : offText;
}

void Switch::setChecked(QString strChecked)
{
    // "on" and "ON" both mean on; any other text, an empty one too, means off.
    const bool bOn = strChecked.toUpper() == onText;
    if (bOn == m_bOn)
        return;
    m_bOn = bOn;
    const QPointer<Switch> pAlive(this);
    emit checkedChanged(checked());
    if (pAlive)
        emit signalSwitch(m_bOn);
    if (!pAlive)
        return;
    if (m_bOn)
        emit signalON();
    else
        emit signalOFF();
}

} // namespace vorel
