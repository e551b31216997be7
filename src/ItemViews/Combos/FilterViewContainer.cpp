/*
 * Stacks a search box over an item view in one panel, to serve as a combo box's drop-down. SetView
 * wires the search box to the view and passes the view's pressed and clicked signals on. A press
 * that reaches the panel itself hides it when its parent is a combo box, and the spot pressed
 * decides whether the combo box may get that press as well.
 */
#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/LocationViewWidget.h>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

namespace vorel {

namespace {

// The sub-control of the combo box under a global position, hit-tested as the combo box's style would.
QStyle::SubControl comboBoxControlAt(const QComboBox &comboBox, const QPoint &ptGlobal)
{
    // QComboBox::initStyleOption is protected, so the option is filled in here by hand.
    QStyleOptionComboBox option;
    option.initFrom(&comboBox);
    option.editable = comboBox.isEditable();
    option.currentText = comboBox.currentText();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    return comboBox.style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, comboBox.mapFromGlobal(ptGlobal),
                                                   &comboBox);
}

} // namespace

FilterViewContainer::FilterViewContainer(QAbstractItemView *pView, bool bShowSearch, QWidget *parent,
                                         Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_pLayout(new QBoxLayout(QBoxLayout::TopToBottom, this))
    , m_bShowSearch(bShowSearch)
{
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(pView);
}

void FilterViewContainer::SetView(QAbstractItemView *pView)
{
    // Setting the same view again would delete it below and then use it.
    if (!pView || pView == m_pView)
        return;
    auto *pSearch = findChild<LocationViewWidget *>();
    if (!pSearch) {
        pSearch = new LocationViewWidget(this);
        m_pLayout->insertWidget(0, pSearch);
    }
    pSearch->SetView(pView);
    // The search box exists even when it is not shown, so ClearFilterText finds it either way.
    pSearch->setVisible(m_bShowSearch);

    if (m_pView) {
        disconnect(m_pView, nullptr, this, nullptr);
        delete m_pView;
    }
    m_pView = pView;
    pView->setParent(this);
    pView->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pLayout->insertWidget(1, pView);
    // The view's own size hint is ignored, so the panel's geometry decides its size.
    pView->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(pView, &QAbstractItemView::pressed, this, &FilterViewContainer::SignalPressed);
    connect(pView, &QAbstractItemView::clicked, this, &FilterViewContainer::SignalClicked);
}

QAbstractItemView *FilterViewContainer::View()
{
    return m_pView;
}

void FilterViewContainer::ClearFilterText()
{
    if (auto *pSearch = findChild<LocationViewWidget *>())
        pSearch->ClearFilterText();
}

void FilterViewContainer::mousePressEvent(QMouseEvent *pEvent)
{
    const auto *pComboBox = qobject_cast<const QComboBox *>(parentWidget());
    if (!pComboBox)
        return;
    const QStyle::SubControl control = comboBoxControlAt(*pComboBox, pEvent->globalPos());
    // Qt can replay the press that closed a popup to the widget beneath, which would open the
    // drop-down again. For an editable combo box this is blocked on the arrow alone, so a press in
    // the text can still get there.
    if (pComboBox->isEditable() ? control == QStyle::SC_ComboBoxArrow : control != QStyle::SC_None)
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

} // namespace vorel
