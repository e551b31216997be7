/*
 * Arranges a host's panes in the grid of m_pContainer after layout descriptions read from files.
 * Init empties the manager, loads the files into m_pConfigs, numbers the panes and ends in
 * ReLayout, which builds the grid. An element of a layout gets the pane whose position in m_panes
 * equals its id; m_hostPanes keeps the order in which the host gave them. ShowMaximized swaps the
 * grid for a single pane and leaves m_type alone, so that ShowNormal can rebuild the layout from
 * it. The pointers in m_panes are weak, as the host may destroy a pane meanwhile.
 */
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include "SplitLayout/LayoutFile.h"

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/LayoutElementMgr.h>

#include <QGridLayout>

namespace vorel {
namespace {

const QString kPaneElement = QStringLiteral("QWidget");
const QString kSpacerElement = QStringLiteral("QSpacerItem");
// In this layout type ShowMaximized and ShowNormal do nothing.
constexpr int kSingleWindow = 1;

/// Replaces the container's layout by an empty grid without margins or spacing.
QGridLayout *freshGrid(QWidget *pContainer)
{
    // A widget takes no second layout while it has one. Deleting the old one frees its items but
    // leaves the panes, which are children of the container.
    delete pContainer->layout();
    auto *pGrid = new QGridLayout(pContainer);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    return pGrid;
}

void applyStretches(QGridLayout *pGrid, const LayoutElementConfig &config)
{
    const QVector<int> rows = detail::stretchFactors(config.GetLayoutRowstretch());
    for (int i = 0; i < rows.size(); ++i)
        pGrid->setRowStretch(i, rows.at(i));
    const QVector<int> columns = detail::stretchFactors(config.GetLayoutColumnstretch());
    for (int i = 0; i < columns.size(); ++i)
        pGrid->setColumnStretch(i, columns.at(i));
}

} // namespace

WidgetLayoutMgr::WidgetLayoutMgr()
    : m_pConfigs(std::make_unique<LayoutElementMgr>())
{
    for (int i = struSplitTypeData::FirstConfigurableCustom; i <= struSplitTypeData::LastConfigurableCustom; ++i)
        m_configurableTypes.append(SplitType(i));
}

WidgetLayoutMgr::~WidgetLayoutMgr()
{
    Clear();
}

bool WidgetLayoutMgr::Init(const QString &strFile, QWidget *pContainer, QList<QWidget *> panes, SplitType type)
{
    return Init(QStringList{strFile}, pContainer, std::move(panes), type);
}

bool WidgetLayoutMgr::Init(const QStringList &files, QWidget *pContainer, QList<QWidget *> panes, SplitType type)
{
    // Refused before Clear(), so the previous setup survives a null container. A file that fails
    // to load later empties everything, the container pointer included.
    if (!pContainer)
        return false;
    Clear();
    m_pContainer = pContainer;
    for (const QString &strFile : files) {
        if (!Load(strFile)) {
            Clear();
            return false;
        }
    }
    return ResetWidgets(std::move(panes), type);
}

bool WidgetLayoutMgr::ResetWidgets(QList<QWidget *> panes, SplitType type)
{
    m_type = struSplitTypeData::NoSplitType;
    m_panes.clear();
    m_hostPanes.clear();
    if (!m_pContainer)
        return false;
    for (QWidget *pPane : qAsConst(panes))
        AddWidget(pPane);
    return ReLayout(type);
}

void WidgetLayoutMgr::AddWidget(QWidget *pPane)
{
    // One past the highest position: after 0, 1 and 2 comes 3. The pane reaches the grid with the
    // next ReLayout.
    const int iPosition = m_panes.isEmpty() ? 0 : m_panes.lastKey() + 1;
    m_panes.insert(iPosition, pPane);
    m_hostPanes.append(pPane);
}

bool WidgetLayoutMgr::ReLoadCustomLayout(const QString &strFile)
{
    // Deleted first, so that a layout gone from the file is gone here as well. The grid on screen
    // is not rebuilt.
    for (SplitType type : qAsConst(m_configurableTypes))
        m_pConfigs->DelLayoutElementConfig(type);
    return Load(strFile);
}

bool WidgetLayoutMgr::CustomLayoutConfigSaveAs(SplitType source, SplitType target, const QString &strFile)
{
    const LayoutElementConfig *pSource = m_pConfigs->GetLayoutElementConfig(source);
    if (!pSource)
        return false;
    detail::LayoutFileEdit file;
    if (!file.open(strFile))
        return false;

    // Works on a copy: the held source keeps its type and name, and the manager learns of the
    // saved target when the file is loaded again.
    LayoutElementConfig entry = *pSource;
    entry.SetLayoutName(QString::number(target));
    entry.SetLayoutSplitType(target);
    // Old entries of the target go first, so saving twice replaces the entry and adds no second
    // one.
    file.removeEntries(target);
    file.appendEntry(entry);
    return file.commit();
}

bool WidgetLayoutMgr::ReDisplay(SplitType type)
{
    // A fixed layout already on screen is left as it is. A custom one is rebuilt, since
    // ReLoadCustomLayout may have changed it under the same type.
    const bool bShown = type == m_type && !m_bMaximized && m_pConfigs->GetLayoutElementConfig(type);
    if (bShown && !IsCustomSplitType(type))
        return true;
    return ReLayout(type);
}

bool WidgetLayoutMgr::ReDisplay(LayoutElementConfig *pConfig)
{
    if (!pConfig)
        return false;
    // A layout the manager holds under another type stays there; the ad hoc type gets a copy.
    QVector<LayoutElementConfig *> held;
    m_pConfigs->GetLayoutElementConfigs(held);
    if (held.contains(pConfig) && m_pConfigs->GetLayoutElementConfig(struSplitTypeData::AdHocLayout) != pConfig)
        pConfig = new LayoutElementConfig(*pConfig);

    m_type = struSplitTypeData::AdHocLayout;
    pConfig->SetLayoutSplitType(struSplitTypeData::AdHocLayout);
    pConfig->SetLayoutName(QString::number(struSplitTypeData::AdHocLayout));
    m_pConfigs->AddLayoutElementConfig(pConfig);
    return ReLayout(pConfig);
}

WidgetLayoutMgr::SplitType WidgetLayoutMgr::GetSplitType()
{
    return m_type;
}

LayoutElementConfig *WidgetLayoutMgr::GetLayoutElementConfig(SplitType type) const
{
    return m_pConfigs->GetLayoutElementConfig(type);
}

int WidgetLayoutMgr::GetWndCountByType(SplitType type)
{
    const LayoutElementConfig *pConfig = GetLayoutElementConfig(type);
    return pConfig ? pConfig->GetLayoutWndCount() : 0;
}

QString WidgetLayoutMgr::GetLayoutNameByType(SplitType type)
{
    const LayoutElementConfig *pConfig = GetLayoutElementConfig(type);
    return pConfig ? pConfig->GetLayoutName() : QString();
}

int WidgetLayoutMgr::GetVirtualWndCountByType(SplitType type)
{
    LayoutElementConfig *pConfig = GetLayoutElementConfig(type);
    return pConfig ? pConfig->GetLayoutVirtualWndCount() : 0;
}

void WidgetLayoutMgr::GetCustomLayoutType(QVector<SplitType> &types) const
{
    types.clear();
    QVector<LayoutElementConfig *> held;
    m_pConfigs->GetLayoutElementConfigs(held);
    for (LayoutElementConfig *pConfig : qAsConst(held)) {
        if (m_configurableTypes.contains(pConfig->GetLayoutSplitType()))
            types.append(pConfig->GetLayoutSplitType());
    }
}

WidgetLayoutMgr::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int iMinimum, int iMaximum)
{
    QVector<LayoutElementConfig *> held;
    m_pConfigs->GetLayoutElementConfigs(held);
    QVector<SplitType> candidates;
    for (LayoutElementConfig *pConfig : qAsConst(held))
        candidates.append(pConfig->GetLayoutSplitType());
    return GetSuitableLayoutType(iMinimum, iMaximum, candidates);
}

// Picks the candidate with the fewest windows within the range; among equals the first wins, as
// the comparison is strict. For 5 to 10 the best distance starts at 6, so counts of 4, 9, 6 and 6
// give: out of range, distance 4, distance 1, no improvement.
WidgetLayoutMgr::SplitType WidgetLayoutMgr::GetSuitableLayoutType(int iMinimum, int iMaximum,
                                                                  QVector<SplitType> candidates)
{
    if (iMaximum < iMinimum)
        return struSplitTypeData::NoSplitType;
    // 64 bits, so that the widest range (0 to INT_MAX) still leaves room for one more.
    qint64 iBest = qint64(iMaximum) - iMinimum + 1;
    SplitType result = struSplitTypeData::NoSplitType;
    for (SplitType type : qAsConst(candidates)) {
        const int iCount = GetWndCountByType(type);
        if (iCount >= iMinimum && iCount <= iMaximum && qint64(iCount) - iMinimum < iBest) {
            result = type;
            iBest = qint64(iCount) - iMinimum;
        }
    }
    return result;
}

void WidgetLayoutMgr::ShowMaximized(QWidget *pPane)
{
    if (!m_pContainer || !CheckWidgetValid(pPane) || m_type == kSingleWindow)
        return;
    delete m_pContainer->layout();
    SetHideExWidget(pPane);
    freshGrid(m_pContainer)->addWidget(pPane, 0, 0, 1, 1);
    pPane->show();
    m_bMaximized = true;
}

void WidgetLayoutMgr::ShowMaximized(int iPosition)
{
    if (QWidget *pPane = GetWidget(iPosition))
        ShowMaximized(pPane);
}

void WidgetLayoutMgr::ShowNormal()
{
    if (m_type == kSingleWindow)
        return;
    if (IsCustomSplitType(m_type) || m_bMaximized)
        ReLayout(m_type);
    // ReLayout leaves the flag alone when the type has no layout, so it is cleared here as well.
    m_bMaximized = false;
}

bool WidgetLayoutMgr::Maximized(QWidget *pPane) const
{
    // The other panes are hidden while one is maximized, so being visible is enough to identify
    // it.
    return m_bMaximized && pPane && pPane->isVisible();
}

bool WidgetLayoutMgr::GetMaxState()
{
    return m_bMaximized;
}

bool WidgetLayoutMgr::Load(const QString &strFile)
{
    return detail::readLayoutFile(
        strFile, *m_pConfigs, [](SplitType) { return true; }, "CWidgetLayoutMgr::Load");
}

bool WidgetLayoutMgr::ReLayout(SplitType type)
{
    // m_type changes even without a layout of that type; the grid then stays as it is and the
    // result is false.
    m_type = type;
    LayoutElementConfig *pConfig = m_pConfigs->GetLayoutElementConfig(type);
    return pConfig && ReLayout(pConfig);
}

bool WidgetLayoutMgr::ReLayout(LayoutElementConfig *pConfig)
{
    if (!m_pContainer)
        return false;
    delete m_pContainer->layout();
    SetHideByWndCount(pConfig->GetLayoutWndCount());

    QGridLayout *pGrid = freshGrid(m_pContainer);
    for (const struLayoutElementData &element : qAsConst(*pConfig->GetElementItems())) {
        if (!detail::isElementInRange(element))
            continue;
        if (element.type == kSpacerElement) {
            pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), element.row,
                           element.column, element.rowSpan, element.columnSpan);
        } else if (element.type == kPaneElement) {
            QWidget *pPane = GetWidget(element.id);
            if (!pPane)
                break; // the panes that follow are missing too, as far as the host is concerned
            pGrid->addWidget(pPane, element.row, element.column, element.rowSpan, element.columnSpan);
            // Adoption by a new parent hides a widget, so show() has to follow addWidget().
            pPane->show();
        }
    }
    applyStretches(pGrid, *pConfig);
    m_bMaximized = false;
    return true;
}

void WidgetLayoutMgr::SetHideByWndCount(int iCount)
{
    for (auto it = m_panes.cbegin(); it != m_panes.cend(); ++it) {
        QWidget *pPane = it.value();
        // A pane without a parent would open as a window of its own, so it stays hidden until the
        // grid adopts it.
        if (pPane)
            pPane->setVisible(it.key() < iCount && pPane->parentWidget());
    }
}

void WidgetLayoutMgr::SetHideExWidget(QWidget *pPane)
{
    pPane->show();
    for (const QPointer<QWidget> &pOther : qAsConst(m_panes)) {
        if (pOther && pOther != pPane)
            pOther->hide();
    }
}

// Reads the count behind the last '-': "3-9" leaves positions 0 to 8 visible. Text that is no
// number counts as 0 and hides each pane.
void WidgetLayoutMgr::SetHideByName(const QString &strName)
{
    SetHideByWndCount(strName.section(QLatin1Char('-'), -1).toInt());
}

bool WidgetLayoutMgr::CheckWidgetValid(QWidget *pPane) const
{
    return pPane && m_hostPanes.contains(pPane);
}

// Forgets panes and container without deleting them; the grid on screen stays.
void WidgetLayoutMgr::Clear()
{
    m_pConfigs->Clear();
    m_panes.clear();
    m_hostPanes.clear();
    m_type = struSplitTypeData::NoSplitType;
    m_pContainer = nullptr;
}

} // namespace vorel
