/*
 * Paints a check box in header sections for which the model holds a check state, and keeps section
 * 0's state in line with the top-level rows. A click on the box announces the wanted state and,
 * with automatic change on, writes it to column 0 of those rows. Changes in the model lead to
 * OnUpdateCheckState, which works the state out anew, stores it in the model's header data and
 * signals it. The state is kept in the model and not here, so painting, hit test and update all
 * read it there.
 */
#include <vorel/ItemViews/HeaderView.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include "ItemViews/Core/CheckTally.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionViewItem>

namespace vorel {

namespace {

constexpr int kTitleExtra = 4;
constexpr int kCheckBoxExtra = 18;

// The check-all state that the top-level rows call for. With a complete count, partly checked lists that
// reach it count as all checked, so the rows must then be counted exactly.
Qt::CheckState checkAllState(const QAbstractItemModel &model, const QVariant &completeCount)
{
    const auto scope = completeCount.isValid() ? detail::TallyScope::WholeList : detail::TallyScope::UntilMixed;
    const detail::CheckTally tally = detail::tallyChildren(model, QModelIndex(), scope);
    // Tested first, so that a model without rows counts as unchecked and not as all checked.
    if (tally.iChecked == 0)
        return Qt::Unchecked;
    if (tally.notChecked() == 0)
        return Qt::Checked;
    // With 3 rows checked and 2 not, a complete count of 3 gives Checked; without that count the
    // result is PartiallyChecked.
    if (completeCount.isValid() && completeCount.toInt() == tally.iChecked)
        return Qt::Checked;
    return Qt::PartiallyChecked;
}

} // namespace

HeaderView::HeaderView(QWidget *parent)
    : HeaderView(Qt::Vertical, parent)
{}

HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
}

void HeaderView::SetAutoChangeCheckbox(bool bAuto)
{
    m_bAutoChangeCheckbox = bAuto;
}

void HeaderView::setModel(QAbstractItemModel *pModel)
{
    // Setting the same model again would connect its signals a second time, and each change would
    // then be handled twice.
    if (pModel == model())
        return;
    // ConnectModel works on model(), so the old model has to be let go before the base class
    // switches and the new one connected after.
    ConnectModel(false);
    QHeaderView::setModel(pModel);
    if (!pModel)
        return;
    ConnectModel(true);
    // The sections exist only once the base class has the model, so the widths come last. Sections
    // without a stored width keep theirs.
    for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
        const QVariant width = pModel->headerData(iColumn, Qt::Horizontal, SectionWidthRole);
        if (width.isValid())
            resizeSection(iColumn, int(width.toUInt()));
    }
}

void HeaderView::ConnectModel(bool bConnect)
{
    QAbstractItemModel *pModel = model();
    if (!pModel)
        return;
    if (bConnect) {
        connect(pModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &HeaderView::OnUpdateCheckState);
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &HeaderView::OnUpdateCheckState);
        return;
    }
    // Each pair is named, since cutting everything between model and header would also end the
    // connections that QHeaderView made for itself.
    disconnect(pModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
    disconnect(pModel, &QAbstractItemModel::rowsRemoved, this, &HeaderView::OnUpdateCheckState);
    disconnect(pModel, &QAbstractItemModel::rowsInserted, this, &HeaderView::OnUpdateCheckState);
}

QVariant HeaderView::SectionZeroData(int iRole) const
{
    // Needs a model; callers check that first.
    return model()->headerData(0, Qt::Horizontal, iRole);
}

// Describes a section as if it were an item cell. paintSection and IsCheckBoxClick both use it, so
// the box reacts where it is drawn.
void HeaderView::InitStyleOptionViewItemV4(QStyleOptionViewItem *pOption, int iSection) const
{
    pOption->initFrom(this);
    if (QAbstractItemModel *pModel = model()) {
        const QVariant check = pModel->headerData(iSection, orientation(), Qt::CheckStateRole);
        if (check.isValid()) {
            pOption->features |= QStyleOptionViewItem::HasCheckIndicator;
            pOption->checkState = Qt::CheckState(check.toInt());
        }
        const QVariant text = pModel->headerData(iSection, orientation(), Qt::DisplayRole);
        if (!text.isNull()) {
            pOption->features |= QStyleOptionViewItem::HasDisplay;
            pOption->text = text.toString();
        }
        const QVariant alignment = pModel->headerData(iSection, orientation(), Qt::TextAlignmentRole);
        pOption->displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment();
    }
    pOption->viewItemPosition = QStyleOptionViewItem::OnlyOne;

    const int iStart = sectionViewportPosition(iSection);
    // The corners of a QRect are inclusive: a section at 100 with size 50 ends at 149.
    const int iEnd = iStart + sectionSize(iSection) - 1;
    if (orientation() == Qt::Horizontal)
        pOption->rect = QRect(QPoint(iStart, 0), QPoint(iEnd, viewport()->height() - 1));
    else
        pOption->rect = QRect(QPoint(0, iStart), QPoint(viewport()->width() - 1, iEnd));
}

void HeaderView::paintSection(QPainter *pPainter, const QRect &rect, int iLogicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionViewItem item;
    InitStyleOptionViewItemV4(&item, iLogicalIndex);
    if (!(item.features & QStyleOptionViewItem::HasCheckIndicator)) {
        QHeaderView::paintSection(pPainter, rect, iLogicalIndex);
        return;
    }

    // The header style draws the background and the sort arrow, the item style the check box and the title.
    QStyleOptionHeader header;
    initStyleOption(&header);
    // This path bypasses the base class's painting, so the sort arrow has to be set here.
    if (isSortIndicatorShown() && sortIndicatorSection() == iLogicalIndex)
        header.sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    header.rect = rect;
    header.section = iLogicalIndex;
    // The header goes first, as its background would cover the box and the title.
    style()->drawControl(QStyle::CE_Header, &header, pPainter, this);
    style()->drawControl(QStyle::CE_ItemViewItem, &item, pPainter, this);
}

QSize HeaderView::sectionSizeFromContents(int iLogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(iLogicalIndex);
    QAbstractItemModel *pModel = model();
    if (!pModel || size.width() >= 0)
        return size;

    const QVariant fontValue = pModel->headerData(iLogicalIndex, orientation(), Qt::FontRole);
    QFont titleFont = fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : font();
    titleFont.setBold(true);
    QStyleOptionHeader header;
    initStyleOption(&header);
    header.section = iLogicalIndex;

    const QString strTitle = pModel->headerData(iLogicalIndex, orientation(), Qt::DisplayRole).toString();
    int iWidth = QFontMetrics(titleFont).horizontalAdvance(strTitle)
                 + style()->pixelMetric(QStyle::PM_HeaderMargin, &header, this) + kTitleExtra;
    if (pModel->headerData(iLogicalIndex, orientation(), Qt::CheckStateRole).isValid())
        iWidth += kCheckBoxExtra;
    size.setWidth(iWidth);
    return size;
}

bool HeaderView::IsCheckBoxClick(const QPoint &pos) const
{
    // The model is tested first because SectionZeroData uses it unchecked. Section 0 decides
    // whether boxes react to clicks at all; the box itself is then sought in the section under the
    // pointer.
    if (!model() || !sectionsClickable() || !SectionZeroData(Qt::CheckStateRole).isValid()
        || !SectionZeroData(HeaderCheckableRole).toBool())
        return false;
    const int iSection = logicalIndexAt(pos);
    // Right of or below the last section there is no index.
    if (iSection < 0)
        return false;
    QStyleOptionViewItem item;
    InitStyleOptionViewItemV4(&item, iSection);
    return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, this).contains(pos);
}

void HeaderView::mouseReleaseEvent(QMouseEvent *pEvent)
{
    if (!IsCheckBoxClick(pEvent->pos())) {
        QHeaderView::mouseReleaseEvent(pEvent);
        return;
    }
    // The press left the header waiting for its own release; a move without buttons ends that wait, or the next
    // press would be ignored.
    QMouseEvent endPress(QEvent::MouseMove, pEvent->localPos(), pEvent->windowPos(), pEvent->screenPos(), Qt::NoButton,
                         Qt::NoButton, pEvent->modifiers());
    QHeaderView::mouseMoveEvent(&endPress);

    // A partly checked header becomes Checked, as does an unchecked one; only Checked turns to
    // Unchecked.
    const auto newState = SectionZeroData(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    const QPointer<HeaderView> guard(this);
    // Sent whether or not the rows are changed here, so a host can do that itself. A slot may
    // delete the header or take its model away, hence the tests that follow.
    emit SignalHeadClicked(newState);
    if (!guard || !m_bAutoChangeCheckbox || !model())
        return;

    // The rows are written one by one; the state is worked out once, after the last.
    const QPointer<QAbstractItemModel> pModel = model();
    // Left connected, each write could set off a count of the rows, a thousand counts for a
    // thousand rows.
    disconnect(pModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
    // Model and row count are looked up again at each turn, because a listener to setData may
    // remove rows or the model itself.
    for (int iRow = 0; pModel && iRow < pModel->rowCount(); ++iRow)
        pModel->setData(pModel->index(iRow, 0), int(newState), Qt::CheckStateRole);
    // If the model was switched meanwhile, setModel has already connected the new one, and the old
    // one must not be hooked up again.
    if (!guard || !pModel || pModel != model())
        return;
    connect(pModel, &QAbstractItemModel::dataChanged, this, &HeaderView::OnDataChanged);
    OnUpdateCheckState();
}

void HeaderView::OnDataChanged(const QModelIndex &miIndex)
{
    // Edits that start in a cell without a check state, such as plain text, need no new count.
    if (miIndex.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void HeaderView::OnUpdateCheckState()
{
    QAbstractItemModel *pModel = model();
    if (!pModel)
        return;
    const QVariant current = SectionZeroData(Qt::CheckStateRole);
    // Without a check state in section 0 there is nothing to keep up to date.
    if (!current.isValid())
        return;
    const Qt::CheckState newState = checkAllState(*pModel, SectionZeroData(PageTagRole));
    // An unchanged state ends here, so listeners hear only of real changes.
    if (newState == current.toInt())
        return;

    // Keeps the model from reporting this write to its listeners, this header included, which is
    // why the viewport is updated by hand below. The earlier blocking state is put back instead of
    // false, so that a block set by someone else stays in force.
    const bool bWasBlocked = pModel->blockSignals(true);
    pModel->setHeaderData(0, Qt::Horizontal, int(newState), Qt::CheckStateRole);
    pModel->blockSignals(bWasBlocked);
    viewport()->update();
    // Comes last, so that a slot reading the model finds the new state, and nothing after it
    // depends on the header still existing.
    emit SignalCheckStateChanged(newState);
}

} // namespace vorel
