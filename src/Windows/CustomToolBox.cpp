#include <vorel/Windows/CustomToolBox.h>

#include "Windows/CustomToolBoxPrivate.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace vorel {

CustomToolBoxPrivate::CustomToolBoxPrivate(CustomToolBox *pBox)
    : q_ptr(pBox)
{}

QVBoxLayout *CustomToolBoxPrivate::layout() const
{
    return qobject_cast<QVBoxLayout *>(q_ptr->layout());
}

const CustomToolBoxPrivate::Page *CustomToolBoxPrivate::page(int iIndex) const
{
    return iIndex >= 0 && iIndex < pages.size() ? &pages.at(iIndex) : nullptr;
}

int CustomToolBoxPrivate::indexOfWidget(const QObject *pWidget) const
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i).pWidget == pWidget)
            return i;
    }
    return -1;
}

int CustomToolBoxPrivate::insert(int iIndex, const Page &page)
{
    QVBoxLayout *pLayout = layout();
    if (iIndex >= 0 && iIndex < pages.size()) {
        const int iPosition = pLayout->indexOf(pages.at(iIndex).pButton);
        pLayout->insertWidget(iPosition, page.pWidget);
        pLayout->insertWidget(iPosition, page.pButton);
        pages.insert(iIndex, page);
        return iIndex;
    }
    pLayout->addWidget(page.pButton);
    pLayout->addWidget(page.pWidget);
    pages.append(page);
    return pages.size() - 1;
}

void CustomToolBoxPrivate::drop(int iIndex)
{
    const Page dropped = pages.takeAt(iIndex);
    // Only pointers are compared: a destroyed page is no widget any more.
    layout()->removeWidget(dropped.pWidget);
    layout()->removeWidget(dropped.pButton);
    delete dropped.pButton;
}

void CustomToolBoxPrivate::UpdateHeaderBackground()
{
    for (const Page &page : qAsConst(pages)) {
        if (page.pButton->backgroundRole() != QPalette::Window) {
            page.pButton->setBackgroundRole(QPalette::Window);
            page.pButton->update();
        }
    }
}

void CustomToolBoxPrivate::onButtonClicked(QObject *pSender)
{
    const auto found =
        std::find_if(pages.cbegin(), pages.cend(), [&](const Page &page) { return page.pButton == pSender; });
    if (found == pages.cend())
        return;
    const int iIndex = q_ptr->IndexOf(found->pWidget);
    const bool bExpanded = found->pButton->isSelected();

    const QPointer<CustomToolBox> pBox(q_ptr);
    emit q_ptr->SignalClickedItem(iIndex);
    if (pBox)
        emit pBox->SignalClickedItem(iIndex, bExpanded);
}

CustomToolBox::CustomToolBox(QWidget *parent)
    : ToolBox(parent)
    , m_pPrivate(new CustomToolBoxPrivate(this))
{
    // The base class keeps a pointer to its layout for its own item calls, so the layout stays and is reused.
    QVBoxLayout *pLayout = d_func()->layout();
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    setBackgroundRole(QPalette::Button);
}

CustomToolBox::~CustomToolBox()
{
    // The pages are destroyed after this part of the box, and must not report it to a box that is gone.
    for (const CustomToolBoxPrivate::Page &page : qAsConst(d_func()->pages))
        disconnect(page.pWidget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    delete m_pPrivate;
}

int CustomToolBox::AddItem(QWidget *widget, const QString &text)
{
    return InsertItem(-1, widget, QIcon(), text);
}

int CustomToolBox::AddItem(QWidget *widget, const QIcon &icon, const QString &text)
{
    return InsertItem(-1, widget, icon, text);
}

int CustomToolBox::InsertItem(int index, QWidget *widget, const QString &text)
{
    return InsertItem(index, widget, QIcon(), text);
}

int CustomToolBox::InsertItem(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    connect(widget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    widget->hide();

    auto *pButton = new CToolBoxButton(this);
    pButton->setObjectName("zub_CustomToolBox_toolboxbutton");
    pButton->setText(text);
    pButton->setIcon(icon);
    connect(pButton, &QAbstractButton::clicked, this, &CustomToolBox::OnButtonClicked);

    const int iIndex = d_func()->insert(index, {pButton, widget});
    pButton->show();
    d_func()->UpdateHeaderBackground();
    itemInserted(iIndex);
    return iIndex;
}

void CustomToolBox::RemoveItem(int index)
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    if (!pPage || !pPage->pWidget)
        return;
    QWidget *pWidget = pPage->pWidget;
    disconnect(pWidget, &QObject::destroyed, this, &CustomToolBox::OnWidgetDestroyed);
    pWidget->hide();
    d_func()->drop(index);
    itemRemoved(index);
}

int CustomToolBox::GetItemCount() const
{
    return d_func()->pages.size();
}

void CustomToolBox::SetExpandOrCollapseIndex(int index, bool bExpand)
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    if (!pPage || pPage->pButton->isSelected() == bExpand)
        return;
    pPage->pWidget->setVisible(bExpand);
    pPage->pButton->setSelected(bExpand);
    d_func()->UpdateHeaderBackground();
    emit SignalExpandOrCollapse(index, bExpand);
}

void CustomToolBox::SetExpandOrCollapseWidget(QWidget *widget, bool bExpand)
{
    const int iIndex = IndexOf(widget);
    if (iIndex < 0) {
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    SetExpandOrCollapseIndex(iIndex, bExpand);
}

bool CustomToolBox::IsExpanded(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage && pPage->pButton->isSelected();
}

QWidget *CustomToolBox::GetWidget(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage ? pPage->pWidget : nullptr;
}

int CustomToolBox::IndexOf(QWidget *widget) const
{
    return widget ? d_func()->indexOfWidget(widget) : -1;
}

void CustomToolBox::SetItemEnabled(int index, bool bEnabled)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index)) {
        pPage->pButton->setEnabled(bEnabled);
        pPage->pWidget->setEnabled(bEnabled);
    }
}

bool CustomToolBox::IsItemEnabled(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage && pPage->pButton->isEnabled();
}

void CustomToolBox::SetItemVisible(int index, bool visible)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index)) {
        pPage->pButton->setVisible(visible);
        pPage->pWidget->setVisible(visible && pPage->pButton->isSelected());
    }
}

bool CustomToolBox::IsItemVisible(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage && pPage->pButton->isVisible();
}

void CustomToolBox::SetItemTitleVisible(int index, bool bVisible)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index))
        pPage->pButton->setVisible(bVisible);
}

void CustomToolBox::SetItemText(int index, const QString &strText)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index))
        pPage->pButton->setText(strText);
}

QString CustomToolBox::GetItemText(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage ? pPage->pButton->text() : QString();
}

void CustomToolBox::SetItemIcon(int index, const QIcon &icon)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index))
        pPage->pButton->setIcon(icon);
}

QIcon CustomToolBox::GetItemIcon(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage ? pPage->pButton->icon() : QIcon();
}

void CustomToolBox::SetItemToolTip(int index, const QString &strToolTip)
{
    if (const CustomToolBoxPrivate::Page *pPage = d_func()->page(index))
        pPage->pButton->setToolTip(strToolTip);
}

QString CustomToolBox::GetItemToolTip(int index) const
{
    const CustomToolBoxPrivate::Page *pPage = d_func()->page(index);
    return pPage ? pPage->pButton->toolTip() : QString();
}

// QToolBox would refresh its own tabs here, but its own item list stays empty.
void CustomToolBox::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::StyleChange)
        d_func()->UpdateHeaderBackground();
    QFrame::changeEvent(pEvent); // clazy:exclude=skipped-base-method
}

void CustomToolBox::OnButtonClicked()
{
    d_func()->onButtonClicked(sender());
}

void CustomToolBox::OnWidgetDestroyed(QObject *pObject)
{
    const int iIndex = d_func()->indexOfWidget(pObject);
    if (iIndex >= 0)
        d_func()->drop(iIndex);
}

} // namespace vorel
