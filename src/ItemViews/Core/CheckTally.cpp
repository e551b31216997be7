/*
 * Reads column-0 check states row by row into a CheckTally and stops once the question set by the
 * scope is settled. The caller's two hint rows are read first, then the others in order, no row
 * twice.
 */
#include "ItemViews/Core/CheckTally.h"

#include <QAbstractItemModel>

namespace vorel::detail {

namespace {

void count(CheckTally &tally, const QModelIndex &index)
{
    ++tally.iRows;
    switch (checkStateOf(index)) {
    case Qt::Unchecked:
        ++tally.iUnchecked;
        tally.iUncheckedRow = index.row();
        break;
    case Qt::PartiallyChecked:
        ++tally.iPartial;
        tally.iPartialRow = index.row();
        break;
    case Qt::Checked:
        ++tally.iChecked;
        tally.iCheckedRow = index.row();
        break;
    // Any other value counts in iRows alone, so it neither prevents a Checked aggregate nor brings
    // about a partial one.
    default:
        break;
    }
}

} // namespace

unsigned checkStateOf(const QModelIndex &index)
{
    return index.data(Qt::CheckStateRole).toUInt();
}

Qt::CheckState CheckTally::aggregate() const
{
    if (isSurelyPartial())
        return Qt::PartiallyChecked;
    return iChecked > 0 ? Qt::Checked : Qt::Unchecked;
}

CheckTally tallyChildren(const QAbstractItemModel &model, const QModelIndex &parent, TallyScope scope, int iFirstRow,
                         int iSecondRow)
{
    CheckTally tally;
    const int iRowCount = model.rowCount(parent);
    // Equal hints would have the same row counted twice by the first loop.
    if (iSecondRow == iFirstRow)
        iSecondRow = -1;
    const auto isDone = [scope](const CheckTally &t) {
        switch (scope) {
        case TallyScope::UntilPartial:
            return t.isSurelyPartial();
        case TallyScope::UntilMixed:
            return t.iChecked > 0 && t.notChecked() > 0;
        case TallyScope::WholeList:
            break;
        }
        return false;
    };

    for (int iRow : {iFirstRow, iSecondRow}) {
        // A hint may be out of date: row 7 of a list that now has 5 rows is skipped here, and the
        // second loop does not reach it either.
        if (iRow < 0 || iRow >= iRowCount)
            continue;
        count(tally, model.index(iRow, 0, parent));
        if (isDone(tally))
            return tally;
    }
    for (int iRow = 0; iRow < iRowCount; ++iRow) {
        if (iRow == iFirstRow || iRow == iSecondRow)
            continue;
        count(tally, model.index(iRow, 0, parent));
        if (isDone(tally))
            return tally;
    }
    return tally;
}

} // namespace vorel::detail
