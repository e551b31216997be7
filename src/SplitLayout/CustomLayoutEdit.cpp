/*
 * Builds the dialog for custom layouts and keeps its list, name box, size box and grid in step.
 * Picking a row loads its layout into the grid, whose signal then moves the size box; picking a
 * size rebuilds the grid. m_bApplyRowColChange keeps these two directions from feeding each other.
 * The type stored in each list item links the row to the layout that the grid holds.
 */
#include "Controls/StoredText.h"
#include "SplitLayout/CustomLayoutEditForm.h"
#include "SplitLayout/LayoutNameEdit.h"

#include <vorel/Common/Paths.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include <QListWidgetItem>
#include <QTextDocument>

namespace vorel {

namespace {

constexpr QSize kDialogSize(900, 620);
constexpr QSize kGridSize(676, 450);
constexpr QSize kItemSize(180, 60);
constexpr int kListSpacing = 2;
constexpr int kSideMargin = 7;
const char *const kLayoutFile = "WidgetLayout/CustomWidgetLayout.xml";
const char *const kListIcon = ":/Dunmoor/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png";

// An entry of the size box: szText is shown and iType is kept as item data, by which the entry is
// found again from a grid.
struct GridSize
{
    int iType;
    int iCells; ///< rows and columns alike
    const char *szText;
};

// The square grids that the editor draws on, named by the standard type of the same grid.
const GridSize g_gridSizes[] = {
    {4, 3, "3 x 3"},
    {8, 4, "4 x 4"},
    {15, 5, "5 x 5"},
    {18, 6, "6 x 6"},
};

// The translation tools cannot follow a variable, so callers mark their literals with
// QT_TRANSLATE_NOOP.
QString translated(const char *szText)
{
    return QCoreApplication::translate(detail::kLayoutEditContext, szText);
}

// Signals spell the enumeration as the class scope sees it; queued connections and QSignalSpy look it up by that.
[[maybe_unused]] const int g_iChangedTypeId =
    qRegisterMetaType<CustomLayoutEdit::ConfigChangedType>("CustomLayoutEdit::ConfigChangedType");

} // namespace

// The item has no list yet, so the caller owns it until it is added to one. The type in
// Qt::UserRole is what OnClickCustomLayout reads back to load the layout.
QListWidgetItem *detail::newLayoutItem(const QString &strName, struSplitTypeData::SplitType type,
                                       Qt::Alignment alignment)
{
    auto *pItem = new QListWidgetItem(QIcon(kListIcon), QString());
    setLayoutItemName(pItem, strName);
    pItem->setSizeHint(kItemSize);
    pItem->setData(Qt::UserRole, int(type));
    pItem->setTextAlignment(int(alignment));
    return pItem;
}

// Text and tool tip are set together, so a renamed item cannot keep the old name in its tip.
void detail::setLayoutItemName(QListWidgetItem *pItem, const QString &strName)
{
    pItem->setText(strName);
    // A tool tip that looks like markup is shown as markup; such a name is escaped and marked as rich text.
    pItem->setToolTip(Qt::mightBeRichText(strName) ? Qt::convertFromPlainText(strName, Qt::WhiteSpaceNoWrap) : strName);
}

CustomLayoutEdit::CustomLayoutEdit(QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
    , m_strFile(GetTargetPathFile(kLayoutFile))
{
    m_pForm->setupUi(getSetupUiWidget());
    setTitle(translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Edit Custom Layout")));
    setFixedSize(kDialogSize);
    setCloseButtonVisible(true);
    setConfirmButtonText(translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Save")));
    setCancelButtonVisible(false);
    // The form is nearly as wide as the dialog: the shell's default side margins would cut the grid.
    setCenterMargins(kSideMargin, 0, kSideMargin, 0);

    m_pForm->m_pLabelLayoutName->setText(translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "LayoutName")) + ':');
    m_pForm->m_pEdtLayoutName->setValidator(new RegExpValidator(detail::kLayoutNameMaxBytes, this));

    ComboBox *pSizes = m_pForm->m_pCboRowColType;
    // The first addItem moves the current index from -1 to 0. With the slot connected, that would
    // already rebuild the grid, so the box is filled while disconnected.
    disconnect(pSizes, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nullptr);
    pSizes->clear();
    for (const GridSize &size : g_gridSizes)
        pSizes->addItem(QString::fromLatin1(size.szText), size.iType);
    connect(pSizes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomLayoutEdit::OnCboRowColTypeChanged);

    // The order matters. Loading the grid looks up its size in the box, so the box must be filled,
    // and its slot must be connected to use up m_bApplyRowColChange; otherwise the next choice by
    // the user would be swallowed. The list comes last because it shows the layouts that the grid
    // has read.
    InitConfiguarbleLayoutWidget();
    InitLayoutListWidget();

    connect(m_pForm->m_pBtnAdd, &QPushButton::clicked, this, &CustomLayoutEdit::OnAddBtnClicked);
    connect(m_pForm->m_pBtnRemove, &QPushButton::clicked, this, &CustomLayoutEdit::OnRemoveBtnClicked);
    connect(m_pForm->m_pBtnMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnMergeBtnClicked);
    connect(m_pForm->m_pBtnUndoMerge, &QPushButton::clicked, this, &CustomLayoutEdit::OnUndoMergeBtnClicked);
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &CustomLayoutEdit::OnConfirmBtnClicked);

    // Mouse presses on rows and keys that move through them may drop edits, so both are looked at first.
    m_pForm->m_pLayoutListWidget->viewport()->installEventFilter(this);
    // Mouse events arrive at the viewport but key events at the list itself, hence two filters.
    m_pForm->m_pLayoutListWidget->installEventFilter(this);
}

CustomLayoutEdit::~CustomLayoutEdit() = default;

void CustomLayoutEdit::InitConfiguarbleLayoutWidget()
{
    ConfigurableLayoutWidget *pGrid = m_pForm->m_pConfiguarbleLayoutWidget;
    // Connected before anything is loaded, so that the size box follows the first grid as well.
    connect(pGrid, &ConfigurableLayoutWidget::SignalRowColChanged, this,
            &CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged);
    // The grid computes its cells from its own width and height, so its size must be set before a
    // layout is loaded.
    pGrid->setFixedSize(kGridSize);
    if (!m_strFile.isEmpty())
        pGrid->Init(m_strFile);
    QVector<LayoutConfigStruct> configs;
    pGrid->GetCustomLayoutConfigs(configs);
    // With no stored layout, or no file to read, an empty 3 x 3 grid is shown.
    if (configs.isEmpty())
        pGrid->SetRowColParam(3, 3);
    else
        pGrid->LoadLayoutElementConfig(configs.first().type);
}

void CustomLayoutEdit::InitLayoutListWidget()
{
    ListWidget *pList = m_pForm->m_pLayoutListWidget;
    // Disconnected while the list is rebuilt, so that clearing and selecting do not load layouts;
    // the first row is loaded by a direct call instead.
    disconnect(pList, &QListWidget::currentRowChanged, this, &CustomLayoutEdit::OnClickCustomLayout);
    pList->setFlow(QListView::TopToBottom);
    pList->setViewMode(QListView::IconMode);
    pList->setResizeMode(QListView::Adjust);
    pList->setTextElideMode(Qt::ElideRight);
    pList->setSpacing(kListSpacing);
    pList->clear();

    QVector<LayoutConfigStruct> configs;
    m_pForm->m_pConfiguarbleLayoutWidget->GetCustomLayoutConfigs(configs);
    for (const LayoutConfigStruct &config : qAsConst(configs))
        pList->addItem(detail::newLayoutItem(config.name, config.type, Qt::AlignHCenter | Qt::AlignBottom));
    if (pList->count() > 0) {
        pList->setCurrentRow(0);
        OnClickCustomLayout(0);
    }
    UpdateUIWhenLayoutListWidgetRowChanged();
    connect(pList, &QListWidget::currentRowChanged, this, &CustomLayoutEdit::OnClickCustomLayout);
}

void CustomLayoutEdit::OnClickCustomLayout(int)
{
    // While the current row is being removed the row number passed is that before the removal, so the current
    // item is asked for instead.
    const QListWidgetItem *pItem = m_pForm->m_pLayoutListWidget->currentItem();
    if (!pItem)
        return;
    const auto type = SplitType(pItem->data(Qt::UserRole).toUInt());
    // Reads the file again and replaces the windows in the grid, so unsaved edits are gone after
    // this.
    m_pForm->m_pConfiguarbleLayoutWidget->LoadLayoutElementConfig(type);
    m_currentType = type;
    m_strCurrentName = pItem->text();
    detail::setStoredText(m_pForm->m_pEdtLayoutName, m_strCurrentName);
}

// Matches the controls to the number of rows. Without any layout there is nothing to save, remove
// or edit, and the name box and the remembered name are cleared together so that they still agree.
void CustomLayoutEdit::UpdateUIWhenLayoutListWidgetRowChanged()
{
    const int iCount = m_pForm->m_pLayoutListWidget->count();
    const bool bAny = iCount > 0;
    setConfirmButtonEnable(bAny);
    EnableConfigLayout(bAny);
    m_pForm->m_pBtnRemove->setEnabled(bAny);
    if (bAny) {
        m_pForm->m_pBtnAdd->setEnabled(iCount < detail::kMaxCustomLayouts);
    } else {
        m_pForm->m_pEdtLayoutName->clear();
        m_strCurrentName.clear();
    }
}

// The list and the Add button are left out, so that a layout can still be added when there is
// none.
void CustomLayoutEdit::EnableConfigLayout(bool bEnable)
{
    for (QWidget *pWidget :
         std::initializer_list<QWidget *>{m_pForm->m_pEdtLayoutName, m_pForm->m_pCboRowColType, m_pForm->m_pBtnMerge,
                                          m_pForm->m_pBtnUndoMerge, m_pForm->m_pConfiguarbleLayoutWidget})
        pWidget->setEnabled(bEnable);
}

void CustomLayoutEdit::OnMergeBtnClicked()
{
    m_pForm->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::Merge);
}

void CustomLayoutEdit::OnUndoMergeBtnClicked()
{
    m_pForm->m_pConfiguarbleLayoutWidget->ExecOpeartion(ConfigurableLayoutWidget::UndoMerge);
}

// Knows only the square grids of the table: 4 x 4 gives type 8, while 4 x 5 gives NoSplitType.
CustomLayoutEdit::SplitType CustomLayoutEdit::RowColNumToSplitType(int iRows, int iColumns)
{
    for (const GridSize &size : g_gridSizes) {
        if (size.iCells == iRows && size.iCells == iColumns)
            return SplitType(size.iType);
    }
    return struSplitTypeData::NoSplitType;
}

// The reverse lookup: type 15 gives 5 and 5. A type outside the table gives 0 and 0, which
// SetRowColParam ignores.
void CustomLayoutEdit::SplitTypeToRowColNum(int &iRows, int &iColumns, SplitType type)
{
    iRows = iColumns = 0;
    for (const GridSize &size : g_gridSizes) {
        if (size.iType == type)
            iRows = iColumns = size.iCells;
    }
}

void CustomLayoutEdit::OnCboRowColTypeChanged(int iIndex)
{
    // The box only follows a grid that was loaded; that must not rebuild the grid.
    if (!m_bApplyRowColChange) {
        // The flag holds back a single call, so the next choice by the user takes effect again.
        m_bApplyRowColChange = true;
        return;
    }
    int iRows = 0;
    int iColumns = 0;
    SplitTypeToRowColNum(iRows, iColumns, SplitType(m_pForm->m_pCboRowColType->itemData(iIndex).toUInt()));
    m_pForm->m_pConfiguarbleLayoutWidget->SetRowColParam(iRows, iColumns);
}

void CustomLayoutEdit::OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan)
{
    ComboBox *pSizes = m_pForm->m_pCboRowColType;
    // A grid that matches no entry gives -1, which leaves the box without a selection.
    const int iIndex = pSizes->findData(int(RowColNumToSplitType(iRowSpan, iColSpan)), Qt::UserRole,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The flag is cleared only if the index will really change, since otherwise no slot call would
    // set it again. Loading a 4 x 4 grid while 3 x 3 is shown moves the index from 0 to 1 and
    // needs it. When the user picks 5 x 5, the box is already at index 2 as the grid reports back,
    // so the flag stays set.
    if (iIndex != pSizes->currentIndex())
        m_bApplyRowColChange = false;
    pSizes->setCurrentIndex(iIndex);
}

} // namespace vorel
