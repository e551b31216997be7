/*
 * Holds the layouts read from a file, edits the windows of one of them on a grid of equal cells
 * and writes the result back. Init loads the file; LoadLayoutElementConfig or SetRowColParam then
 * fills m_windows and copies it to m_savedWindows, with which IsChanged compares. Save needs a
 * current layout, which LoadLayoutElementConfig or AddLayoutElementConfig sets. Saving and
 * removing commit the file first and touch the held layouts only if that worked.
 */
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include "SplitLayout/GridCells.h"
#include "SplitLayout/LayoutFile.h"

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/LayoutElementMgr.h>

#include <QPointer>
#include <QRubberBand>

#include <algorithm>

namespace vorel {
namespace {

// Once this many layouts are held, GetNewCustomLayoutType gives out no further type.
constexpr int kConfigurableCount = 5;

} // namespace

ConfigurableLayoutWidget::ConfigurableLayoutWidget(QWidget *parent)
    : QWidget(parent)
    , m_pRubberBand(new QRubberBand(QRubberBand::Rectangle, this))
    , m_pConfigs(std::make_unique<LayoutElementMgr>())
{}

ConfigurableLayoutWidget::~ConfigurableLayoutWidget() = default;

bool ConfigurableLayoutWidget::Init(const QString &strFile)
{
    if (strFile.isEmpty())
        return false;
    m_strFile = strFile;
    return LoadConfig();
}

bool ConfigurableLayoutWidget::LoadConfig()
{
    // The pointer refers to a layout held by m_pConfigs, so it is dropped before that list is
    // cleared.
    m_pCurrentConfig = nullptr;
    m_pConfigs->Clear();
    return detail::readLayoutFile(m_strFile, *m_pConfigs, IsConfigurableCustomSplitType,
                                  "CConfigurableLayoutWidget::LoadConfig");
}

// Reads the file again first, so a layout that was added but not yet saved is lost. If reading
// fails or the type is not found, the windows stay as they were and there is no current layout.
void ConfigurableLayoutWidget::LoadLayoutElementConfig(SplitType type)
{
    if (!LoadConfig())
        return;
    m_pCurrentConfig = m_pConfigs->GetLayoutElementConfig(type);
    if (!m_pCurrentConfig)
        return;

    m_windows.clear();
    m_selection = QRect();
    resetDrag();
    const int iRows = detail::stretchFactors(m_pCurrentConfig->GetLayoutRowstretch()).size();
    const int iColumns = detail::stretchFactors(m_pCurrentConfig->GetLayoutColumnstretch()).size();
    // False means that a slot deleted this widget, so no member may be touched any more.
    if (!setGridSize(iRows, iColumns))
        return;

    const detail::CellGrid grid{m_iCellWidth, m_iCellHeight};
    for (const struLayoutElementData &element : qAsConst(*m_pCurrentConfig->GetElementItems())) {
        if (!detail::isElementInRange(element))
            continue;
        // One cell in both directions is a plain cell; a span above 1 in either makes a merged
        // window.
        const bool bMerged = element.rowSpan > 1 || element.columnSpan > 1;
        m_windows.append(RectData{grid.cellRect(element.row, element.column, element.rowSpan, element.columnSpan),
                                  bMerged, element.row, element.column, element.rowSpan, element.columnSpan});
    }
    keepAsSaved();
}

void ConfigurableLayoutWidget::GetCustomLayoutConfigs(QVector<LayoutConfigStruct> &configs)
{
    QVector<LayoutElementConfig *> held;
    m_pConfigs->GetLayoutElementConfigs(held);
    for (LayoutElementConfig *pConfig : qAsConst(held))
        configs.append(LayoutConfigStruct{pConfig->GetLayoutName(), pConfig->GetLayoutSplitType()});
}

void ConfigurableLayoutWidget::SetRowColParam(int iRows, int iColumns)
{
    // The cell size is a division by these counts, so zero must not get through.
    if (iRows <= 0 || iColumns <= 0)
        return;
    m_windows.clear();
    m_selection = QRect();
    resetDrag();
    if (!setGridSize(iRows, iColumns))
        return;

    const detail::CellGrid grid{m_iCellWidth, m_iCellHeight};
    for (int r = 0; r < iRows; ++r) {
        for (int c = 0; c < iColumns; ++c)
            m_windows.append(grid.cell(r, c));
    }
    keepAsSaved();
}

bool ConfigurableLayoutWidget::IsChanged()
{
    if (m_windows.size() != m_savedWindows.size())
        return true;
    // Both lists are sorted so that only the windows count and not the order in which they were
    // made.
    std::stable_sort(m_windows.begin(), m_windows.end(), detail::RectDataLessByRowColumn);
    std::stable_sort(m_savedWindows.begin(), m_savedWindows.end(), detail::RectDataLessByRowColumn);
    return m_windows != m_savedWindows;
}

// The new layout exists only in m_pConfigs until Save writes it. NoSplitType means that no type
// was free and nothing was changed.
ConfigurableLayoutWidget::SplitType ConfigurableLayoutWidget::AddLayoutElementConfig(int iRows, int iColumns)
{
    const SplitType type = GetNewCustomLayoutType();
    if (type == struSplitTypeData::NoSplitType)
        return type;

    const QPointer<ConfigurableLayoutWidget> pSelf(this);
    SetRowColParam(iRows, iColumns);
    if (!pSelf)
        return type;
    auto *pConfig = new LayoutElementConfig;
    pConfig->SetLayoutSplitType(type);
    m_pConfigs->AddLayoutElementConfig(pConfig);
    m_pCurrentConfig = pConfig;
    return type;
}

bool ConfigurableLayoutWidget::RemoveLayoutElementConfig(SplitType type)
{
    detail::LayoutFileEdit file;
    if (!file.open(m_strFile))
        return false;
    if (file.removeEntries(type) == 0)
        return true;
    if (!file.commit())
        return false;
    // Compared before the deletion, because afterwards the list could no longer be asked for this
    // layout.
    if (m_pCurrentConfig == m_pConfigs->GetLayoutElementConfig(type))
        m_pCurrentConfig = nullptr;
    m_pConfigs->DelLayoutElementConfig(type);
    return true;
}

bool ConfigurableLayoutWidget::Save(const QString &strName)
{
    if (!m_pCurrentConfig)
        return false;
    return SaveConfig(strName, m_pCurrentConfig->GetLayoutSplitType());
}

bool ConfigurableLayoutWidget::SaveConfig(const QString &strName, SplitType type)
{
    LayoutElementConfig saved;
    saved.SetLayoutName(strName);
    saved.SetLayoutSplitType(type);
    // Counts windows and not cells: a 3 x 3 grid with one merged block of 2 x 2 has 9 - 4 + 1 = 6.
    saved.SetLayoutWndCount(m_windows.size());
    saved.SetLayoutRowstretch(detail::evenStretch(m_iRows));
    saved.SetLayoutColumnstretch(detail::evenStretch(m_iColumns));
    for (int i = 0; i < m_windows.size(); ++i) {
        const RectData &window = m_windows.at(i);
        saved.AddElementItem(
            {QStringLiteral("QWidget"), i, window.row, window.column, window.rowSpan, window.columnSpan});
    }

    detail::LayoutFileEdit file;
    if (!file.open(m_strFile))
        return false;
    file.replaceEntry(saved);
    if (!file.commit())
        return false;

    // Reached only after the commit, so a failed save still counts as changed. The held layout is
    // assigned in place, which keeps m_pCurrentConfig pointing at it.
    m_savedWindows = m_windows;
    // The list and the name check read the held layout, so it must say what the file now says.
    if (LayoutElementConfig *pHeld = m_pConfigs->GetLayoutElementConfig(type))
        *pHeld = saved;
    return true;
}

ConfigurableLayoutWidget::SplitType ConfigurableLayoutWidget::GetNewCustomLayoutType()
{
    if (m_pConfigs->Size() >= kConfigurableCount)
        return struSplitTypeData::NoSplitType;
    // The lowest free type is taken, so the type of a removed layout is used again.
    for (int i = struSplitTypeData::FirstConfigurableCustom; i <= struSplitTypeData::LastConfigurableCustom; ++i) {
        if (!m_pConfigs->GetLayoutElementConfig(SplitType(i)))
            return SplitType(i);
    }
    return struSplitTypeData::NoSplitType;
}

bool ConfigurableLayoutWidget::setGridSize(int iRows, int iColumns)
{
    if (iRows != m_iRows || iColumns != m_iColumns) {
        const QPointer<ConfigurableLayoutWidget> pSelf(this);
        // Emitted before the members change, so a slot that asks this widget still meets the old
        // grid.
        emit SignalRowColChanged(iRows, iColumns);
        if (!pSelf)
            return false;
    }
    m_iRows = iRows;
    m_iColumns = iColumns;
    // Whole pixels only: 676 x 450 with 3 x 3 cells gives 674 / 3 = 224 by 448 / 3 = 149, and the
    // remainder stays unused.
    m_iCellWidth = (width() - 2) / iColumns;
    m_iCellHeight = (height() - 2) / iRows;
    return true;
}

void ConfigurableLayoutWidget::resetDrag()
{
    m_dragStart = QPoint(0, 0);
    m_dragEnd = QPoint(0, 0);
}

// Makes the present windows the state that IsChanged compares with; nothing is written to the
// file.
void ConfigurableLayoutWidget::keepAsSaved()
{
    m_savedWindows = m_windows;
    update();
}

} // namespace vorel
