/*
 * Shows a sliding window of at most five widgets from a longer row. Each widget carries its
 * 1-based position and, once the host has shown or hidden it, that wish as dynamic properties.
 * Adding, hiding and stepping all end in UpdateGroup(), which sets the visibility of the whole row
 * anew and reports the result by signal.
 */
#include "Windows/WidgetGroup.h"

#include <QHBoxLayout>
#include <QVariant>

#include <algorithm>

namespace vorel {

namespace {

constexpr char kIndexProperty[] = "__tovrask_widgetIndex__";
constexpr char kOutsideProperty[] = "__control_by_outside__";
constexpr int kShownAtOnce = 5;

// Never hidden from outside, or last shown from outside. Asking isVisible() instead would lose every widget that
// the strip itself hid, or that waits for the chooser to be shown.
bool isAvailable(const QWidget *pWidget)
{
    const QVariant wished = pWidget->property(kOutsideProperty);
    return !wished.isValid() || wished.toBool();
}

} // namespace

CWidgetGroup::CWidgetGroup(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(2);
}

CWidgetGroup::~CWidgetGroup()
{
    const auto widgets = m_widgets.widgets();
    for (QWidget *pWidget : widgets)
        m_pLayout->removeWidget(pWidget);
    m_widgets.clear();
}

void CWidgetGroup::AddWidget(QWidget *pWidget)
{
    if (!pWidget || m_widgets.contains(pWidget))
        return;
    m_widgets.append(pWidget);
    // The size is read after the append, so the first widget gets 1, the value the current index
    // starts from.
    pWidget->setProperty(kIndexProperty, m_widgets.size());
    m_pLayout->addWidget(pWidget, 0);
    UpdateGroup(m_iCurrentIndex);
}

void CWidgetGroup::SetWidgetVisible(QWidget *pWidget, bool bVisible)
{
    if (!pWidget || !m_widgets.contains(pWidget))
        return;
    pWidget->setVisible(bVisible);
    // The wish must be stored before UpdateGroup(), which reads it and may hide the widget again
    // if it lies outside the window.
    pWidget->setProperty(kOutsideProperty, bVisible);
    UpdateGroup(m_iCurrentIndex);
}

void CWidgetGroup::PreviousGroup()
{
    // A step moves by one widget, not by five. The chooser enables its back button only above
    // position 1.
    UpdateGroup(--m_iCurrentIndex);
}

void CWidgetGroup::NextGroup()
{
    UpdateGroup(++m_iCurrentIndex);
}

void CWidgetGroup::UpdateGroup(int index)
{
    const QList<QWidget *> widgets = m_widgets.widgets();
    const int iAvailable = int(std::count_if(widgets.cbegin(), widgets.cend(), isAvailable));
    m_iCurrentIndex = index < 0 && index > iAvailable - 4 ? 1 : index;

    int iShown = 0;
    m_bMoreBehind = false;
    for (QWidget *pWidget : widgets) {
        const QVariant position = pWidget->property(kIndexProperty);
        if (!position.isValid())
            continue;
        const bool bCandidate = position.toInt() >= index && isAvailable(pWidget);
        // With seven available widgets and index 2, positions 2 to 6 are shown and the seventh
        // sets the flag; with index 3 it is the fifth one shown and the flag stays false.
        if (bCandidate && iShown == kShownAtOnce)
            m_bMoreBehind = true;
        const bool bShow = bCandidate && iShown < kShownAtOnce;
        pWidget->setVisible(bShow);
        iShown += bShow;
    }
    // Emitted last, because the chooser's slot asks HasMoreBehind() while handling it.
    emit SignalUpdateGroupIndex(iAvailable - 4, index);
}

} // namespace vorel
