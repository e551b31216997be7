#include <vorel/Windows/BuggyLayout.h>
#include <vorel/Windows/PlaneMenu.h>
#include <vorel/Windows/WidgetAction.h>

#include "Common/GuardedWidgetList.h"
#include "Windows/FoldPlan.h"
#include "ui_BuggyLayoutH.h"
#include "ui_BuggyLayoutV.h"
#include "ui_MenuSpread.h"

#include <QResizeEvent>

namespace vorel {
namespace {

constexpr int kSpreadButtonBreadth = 15;
constexpr int kPopupPadding = 10;

} // namespace

BuggyLayout::BuggyLayout(QWidget *parent)
    : BuggyLayout(Qt::Horizontal, parent)
{}

BuggyLayout::BuggyLayout(Qt::Orientation orientation, QWidget *parent)
    : Widget(parent)
    , m_iOrientation(orientation)
    , m_pSpreadWidgets(std::make_unique<detail::GuardedWidgetList<QWidget>>())
{
    initGui();
    getInLayout()->setContentsMargins(1, 1, 1, 1);
    popupLayout()->setContentsMargins(1, 1, 1, 1);
}

BuggyLayout::~BuggyLayout()
{
    delete m_pMenuContent;
}

void BuggyLayout::initGui()
{
    if (m_iOrientation == Qt::Horizontal) {
        m_pFormH = std::make_unique<Ui::BuggyLayoutH>();
        m_pFormH->setupUi(this);
        m_pFormH->spreadBtn->setFixedWidth(kSpreadButtonBreadth);
        m_pFormH->spreadBtn->setObjectName("BuggyLayout_spreadBtn_H");
    } else {
        m_pFormV = std::make_unique<Ui::BuggyLayoutV>();
        m_pFormV->setupUi(this);
        m_pFormV->spreadBtn->setFixedHeight(kSpreadButtonBreadth);
        m_pFormV->spreadBtn->setObjectName("BuggyLayout_spreadBtn_V");
    }

    m_pMenuContent = new Widget;
    m_pMenuContent->setObjectName("BuggyLayout_m_menuSparead");
    m_pFormMenu = std::make_unique<Ui::MenuSpread>();
    m_pFormMenu->setupUi(m_pMenuContent);

    m_pMenu = new PlaneMenu(this);
    m_pMenu->setObjectName("BuggyLayout_m_spreadMenu");
    m_pMenuAction = new WidgetAction(m_pMenu);
    m_pMenuAction->setDefaultWidget(m_pMenuContent);
    m_pMenu->addAction(m_pMenuAction);

    getSpreadBtn()->setMenu(m_pMenu);
    getSpreadBtn()->setPopupMode(QToolButton::InstantPopup);
}

QLayout *BuggyLayout::getInLayout() const
{
    return m_pFormH ? static_cast<QLayout *>(m_pFormH->layout) : m_pFormV->layout;
}

QLayout *BuggyLayout::getOutLayout() const
{
    return m_pFormH ? static_cast<QLayout *>(m_pFormH->horizontalLayout) : m_pFormV->verticalLayout;
}

QToolButton *BuggyLayout::getSpreadBtn()
{
    return m_pFormH ? m_pFormH->spreadBtn : m_pFormV->spreadBtn;
}

QLayout *BuggyLayout::popupLayout() const
{
    return m_pFormMenu->layout;
}

bool BuggyLayout::containSpreadWidget(QWidget *widget)
{
    return m_pSpreadWidgets->contains(widget);
}

void BuggyLayout::setSpace(int spaceValue)
{
    getInLayout()->setSpacing(spaceValue);
}

void BuggyLayout::setSpreadSpace(int spaceValue)
{
    getOutLayout()->setSpacing(spaceValue);
}

void BuggyLayout::setMargin(int leftValue, int topValue, int rightValue, int bottomValue)
{
    getInLayout()->setContentsMargins(leftValue, topValue, rightValue, bottomValue);
    popupLayout()->setContentsMargins(leftValue, topValue, rightValue, bottomValue);
}

void BuggyLayout::addSpreadWidget(QWidget *cell)
{
    if (m_pSpreadWidgets->append(cell))
        updateWidget();
}

void BuggyLayout::removeSpreadWidget(QWidget *cell)
{
    m_pSpreadWidgets->removeOne(cell);
    updateWidget();
}

void BuggyLayout::setPopOffset(int xOffset, int yOffset)
{
    m_iPopOffsetX = xOffset;
    m_iPopOffsetY = yOffset;
}

void BuggyLayout::onSpread()
{
    QPoint corner;
    for (const QWidget *pWidget = getSpreadBtn(); pWidget; pWidget = pWidget->parentWidget()) {
        corner += pWidget->pos();
        if (pWidget->isWindow())
            break;
    }
    if (m_iOrientation == Qt::Horizontal)
        m_pMenu->popup(corner + QPoint(m_iPopOffsetX, height() + m_iPopOffsetY));
    else
        m_pMenu->popup(corner + QPoint(width(), 0));
}

void BuggyLayout::resizeEvent(QResizeEvent *pEvent)
{
    // The button fills the bar across, less the pop offset.
    if (m_iOrientation == Qt::Horizontal)
        getSpreadBtn()->setFixedHeight(qMax(0, pEvent->size().height() - m_iPopOffsetY));
    else
        getSpreadBtn()->setFixedWidth(qMax(0, pEvent->size().width() - m_iPopOffsetX));
    Widget::resizeEvent(pEvent);
    updateWidget();
}

void BuggyLayout::updateWidget()
{
    if (!getInLayout())
        return;
    QToolButton *pButton = getSpreadBtn();
    const QList<QWidget *> widgets = m_pSpreadWidgets->widgets();
    if (widgets.isEmpty()) {
        pButton->hide();
        return;
    }

    const detail::FoldAxis axis{Qt::Orientation(m_iOrientation)};
    QVector<int> lengths;
    for (const QWidget *pWidget : widgets)
        lengths << axis.length(pWidget->size());
    const int iFits = detail::widgetsThatFit(
        lengths, axis.length(size()), axis.margins(getInLayout()->contentsMargins()), axis.length(pButton->size()));

    // A layout given a widget it already holds would hold it twice until it has laid it out once.
    int iPopupWidth = 0;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *pWidget = widgets.at(i);
        getInLayout()->removeWidget(pWidget);
        popupLayout()->removeWidget(pWidget);
        if (i < iFits) {
            getInLayout()->addWidget(pWidget);
            continue;
        }
        popupLayout()->addWidget(pWidget);
        iPopupWidth += pWidget->width();
    }
    pButton->setVisible(iFits < widgets.size());
    m_pMenu->setFixedWidth(iPopupWidth + kPopupPadding);
    m_pMenuContent->setFixedWidth(iPopupWidth + kPopupPadding);
}

} // namespace vorel
