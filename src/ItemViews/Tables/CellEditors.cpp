/*
 * Creates, loads, saves and places the editors that the table delegate opens in its cells.
 * Creation, loading and saving each ask detail::cellEditorKind anew, so a cell's data must keep
 * giving the same kind while its editor is open; placement goes by the widget's class instead. A
 * combo box is filled and positioned at creation, while the other editors get their final value in
 * setEditorData. Saving writes through a persistent index, because a write may move or drop the
 * row, and combo and line edits are then announced by a signal.
 */
#include <vorel/Calendar/DateTimeEdit.h>
#include <vorel/Calendar/YearMonthDayEdit.h>
#include <vorel/Common/MultiPairData.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/LineEdit.h>
#include <vorel/ItemViews/ComboBox.h>
#include <vorel/ItemViews/TableDelegate.h>

#include "Controls/StoredText.h"
#include "ItemViews/Core/CellEditorKind.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>

namespace vorel {

namespace {

using detail::CellEditorKind;

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr int kCheckBoxGap = 4;

using PairList = QList<MultiPairData>;

// A value that holds neither an icon nor a pixmap, such as a missing decoration, ends as a null
// icon, so the entry shows its text only.
QIcon toIcon(const QVariant &value)
{
    if (value.canConvert<QIcon>())
        return value.value<QIcon>();
    return QIcon(value.value<QPixmap>());
}

// Choices come as a plain string list or as a list of pairs; data of another type reads as an
// empty pair list and adds nothing. The pair's ComboValueRole value becomes the entry's user data,
// which setModelData reads back under Qt::UserRole. String list entries have no such value.
void fillCombo(QComboBox &combo, const QVariant &choices)
{
    if (choices.type() == QVariant::StringList) {
        combo.addItems(choices.toStringList());
        return;
    }
    const auto pairs = choices.value<PairList>();
    for (const MultiPairData &item : pairs)
        combo.addItem(toIcon(item.GetPairData(Qt::DecorationRole)), item.GetPairData(Qt::DisplayRole).toString(),
                      item.GetPairData(ComboValueRole));
}

// The choices with the text appended, in the form the cell holds them.
QVariant withChoice(const QVariant &choices, const QString &strText)
{
    if (choices.type() == QVariant::StringList)
        return choices.toStringList() << strText;
    // The added pair carries display text only, so choosing it later yields no ComboValueRole
    // value.
    MultiPairData added;
    added.InsertPairData(int(Qt::DisplayRole), strText);
    return QVariant::fromValue(choices.value<PairList>() << added);
}

// A stored index wins over the cell's text; a missing index and a stored -1 both mean that the
// text decides. With choices A and B and a cell showing C, findText gives -1, C is appended, the
// current index becomes 2, and the cell's choices become A, B, C.
QWidget *createComboEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    auto *pCombo = new ComboBox(parent);
    const QVariant choices = index.data(ComboItemsRole);
    fillCombo(*pCombo, choices);

    const QVariant storedIndex = index.data(ComboIndexRole);
    int iCurrent = storedIndex.isValid() ? storedIndex.toInt() : -1;
    if (iCurrent == -1) {
        const QString strText = index.data(Qt::DisplayRole).toString();
        iCurrent = pCombo->findText(strText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (iCurrent == -1) {
            // The cell's choices grow by the text it shows, so that the next editor offers it as well.
            pCombo->addItem(strText);
            iCurrent = pCombo->count() - 1;
            // An index hands out its model as const, hence the cast. The write goes to the model
            // the index belongs to, which is the proxy when the view shows one.
            const_cast<QAbstractItemModel *>(index.model())
                ->setData(index, withChoice(choices, strText), ComboItemsRole);
        }
    }
    pCombo->setCurrentIndex(iCurrent);
    // setGeometry respects a fixed size, so the combo box keeps the cell size of this moment until
    // it closes.
    pCombo->setFixedSize(option.rect.size());
    return pCombo;
}

// A pattern gets a validator that takes the length limit too; without a pattern, a limit alone
// still gets one. No stored limit and a stored -1 both mean unlimited. The validator is a child of
// the editor and is deleted with it.
QWidget *createLineEditor(QWidget *parent, const QModelIndex &index)
{
    auto *pEdit = new LineEdit(parent);
    const QRegExp forbidden = index.data(RegExpRole).toRegExp();
    const QVariant maxLength = index.data(MaxLengthRole);
    const int iMaxBytes = maxLength.isValid() ? maxLength.toInt() : -1;
    if (!forbidden.isEmpty())
        pEdit->setValidator(new RegExpValidator(iMaxBytes, forbidden, pEdit));
    else if (iMaxBytes != -1)
        pEdit->setValidator(new RegExpValidator(iMaxBytes, pEdit));
    // This is the display text; setEditorData replaces it with the text of Qt::EditRole.
    detail::setStoredText(pEdit, index.data(Qt::DisplayRole).toString());
    return pEdit;
}

// Writes the values in turn for as long as the cell exists: a sorting proxy may move the row at each write.
void writeCell(QAbstractItemModel *model, const QPersistentModelIndex &cell,
               std::initializer_list<std::pair<int, QVariant>> values)
{
    for (const auto &[iRole, value] : values) {
        // A filtering proxy may drop the row after one write, and the remaining values are then
        // skipped. A write that the model refuses does not stop the next one.
        if (!cell.isValid())
            return;
        model->setData(cell, value, iRole);
    }
}

} // namespace

QWidget *TableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    switch (detail::cellEditorKind(index)) {
    case CellEditorKind::Combo:
        return createComboEditor(parent, option, index);
    case CellEditorKind::DateTime: {
        auto *pEdit = new DateTimeEdit(parent);
        // Sets the date only; the time of day follows in setEditorData.
        pEdit->setDate(index.data(DateEditorRole).toDate());
        return pEdit;
    }
    case CellEditorKind::YearMonthDay: {
        auto *pEdit = new YearMonthDayEdit(parent);
        pEdit->setDate(index.data(YearMonthDayEditorRole).toDate());
        return pEdit;
    }
    case CellEditorKind::Line:
        break;
    }
    return createLineEditor(parent, index);
}

// The view calls this after creating an editor and again when the cell's data changes while it is
// open. A combo box ignores both, so such a change does not move its selection.
void TableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    switch (detail::cellEditorKind(index)) {
    case CellEditorKind::Combo:
        // Filled and positioned when it was created.
        return;
    case CellEditorKind::DateTime:
        if (auto *pEdit = qobject_cast<DateTimeEdit *>(editor))
            pEdit->setDateTime(index.data(DateEditorRole).toDateTime());
        return;
    case CellEditorKind::YearMonthDay:
        if (auto *pEdit = qobject_cast<YearMonthDayEdit *>(editor))
            pEdit->setDate(index.data(YearMonthDayEditorRole).toDate());
        return;
    case CellEditorKind::Line:
        if (auto *pEdit = qobject_cast<QLineEdit *>(editor))
            detail::setStoredText(pEdit, index.data(Qt::EditRole).toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
}

// For a pair with text B and value 7 at position 1, the cell receives text B, the pair's icon,
// index 1 and then value 7.
void TableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const QPersistentModelIndex cell(index);
    switch (detail::cellEditorKind(index)) {
    case CellEditorKind::Combo: {
        auto *pCombo = qobject_cast<QComboBox *>(editor);
        if (!pCombo)
            return;
        const int iCurrent = pCombo->currentIndex();
        const QVariant value = pCombo->itemData(iCurrent, Qt::UserRole);
        writeCell(model, cell,
                  {{Qt::EditRole, pCombo->currentText()},
                   {Qt::DecorationRole, pCombo->itemIcon(iCurrent)},
                   {ComboIndexRole, iCurrent}});
        // An entry without a value leaves the cell's earlier ComboValueRole data as it was.
        if (value.isValid())
            writeCell(model, cell, {{ComboValueRole, value}});
        // The writes may have removed the cell, and then nothing is announced. The cast is there
        // because this method is const and the signal is not.
        if (cell.isValid())
            emit const_cast<TableDelegate *>(this)->SignalComboBoxTextChanged(cell);
        return;
    }
    case CellEditorKind::DateTime:
        // The typed date goes first, so whoever reacts to the text change already finds the
        // matching date in DateEditorRole.
        if (auto *pEdit = qobject_cast<DateTimeEdit *>(editor))
            writeCell(model, cell,
                      {{DateEditorRole, pEdit->dateTime()}, {Qt::EditRole, pEdit->date().toString(kDateFormat)}});
        return;
    case CellEditorKind::YearMonthDay:
        if (auto *pEdit = qobject_cast<YearMonthDayEdit *>(editor))
            writeCell(model, cell,
                      {{YearMonthDayEditorRole, pEdit->date()}, {Qt::EditRole, pEdit->date().toString(kDateFormat)}});
        return;
    case CellEditorKind::Line:
        QStyledItemDelegate::setModelData(editor, model, index);
        if (cell.isValid())
            emit const_cast<TableDelegate *>(this)->SignalEditingFinished(cell);
        return;
    }
}

void TableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // With a decoration 16 wide the editor starts 16 + 4 = 20 pixels right of the cell's left edge
    // and is narrower by as much.
    if (qobject_cast<QLineEdit *>(editor) && (index.flags() & Qt::ItemIsUserCheckable)) {
        // The cell's check box stays visible and clickable left of the editor.
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + kCheckBoxGap, 0, 0, 0));
        return;
    }
    if (qobject_cast<QComboBox *>(editor)) {
        editor->setGeometry(option.rect);
        return;
    }
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

} // namespace vorel
