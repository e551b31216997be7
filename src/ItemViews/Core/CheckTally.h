#pragma once

#include <QModelIndex>

class QAbstractItemModel;

namespace vorel::detail {

/// The check state of a cell as the views read it: its Qt::CheckStateRole value as an unsigned number, 0 when
/// unset (0 unchecked, 1 partly checked, 2 checked; anything else is none of these).
unsigned checkStateOf(const QModelIndex &index);

/// What a scan of the column-0 check states of one parent's children found.
struct CheckTally
{
    int iRows = 0; ///< rows read
    int iChecked = 0;
    int iPartial = 0;
    int iUnchecked = 0;
    int iCheckedRow = -1; ///< the last row read in each state, -1 for none
    int iPartialRow = -1;
    int iUncheckedRow = -1;

    /// Checked when some row is checked and none is unchecked or partly checked; partly checked when one is
    /// partly checked or both checked and unchecked ones occur; otherwise unchecked (also for no rows).
    Qt::CheckState aggregate() const;
    /// True once the aggregate can only be partly checked, whatever the unread rows hold.
    bool isSurelyPartial() const { return iPartial > 0 || (iChecked > 0 && iUnchecked > 0); }
    /// Rows read that are unchecked or partly checked.
    int notChecked() const { return iUnchecked + iPartial; }
};

/// How far tallyChildren reads.
enum class TallyScope {
    WholeList,    ///< every row: the counts are exact
    UntilPartial, ///< stop once isSurelyPartial(): aggregate() is still right, the counts are not
    UntilMixed,   ///< stop once a checked row and a row that is not checked (0 or 1) were read
};

/// Reads the column-0 check states of the children of `parent` and tallies them. `iFirstRow` and `iSecondRow`
/// (-1 for none) are read before the others: passing the rows that decided the last answer lets a repeated
/// early-ending scan of a long sibling list end after two reads.
CheckTally tallyChildren(const QAbstractItemModel &model, const QModelIndex &parent, TallyScope scope,
                         int iFirstRow = -1, int iSecondRow = -1);

} // namespace vorel::detail
