#pragma once

#include <QAbstractItemModel>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>

/// Models written as short strings, for the tests of the combination models.
namespace jointext {

/// The rows under `parent` as one short string: "a0|x[a00 a01] a1 b0". Each row shows the display texts of
/// its first `iColumns` cells joined by "|", and its children in brackets.
inline QString treeText(const QAbstractItemModel &model, const QModelIndex &parent = {}, int iColumns = 1)
{
    QStringList rows;
    for (int iRow = 0; iRow < model.rowCount(parent); ++iRow) {
        QStringList cells;
        for (int iColumn = 0; iColumn < iColumns; ++iColumn)
            cells << model.index(iRow, iColumn, parent).data().toString();
        QString strRow = cells.join('|');
        const QModelIndex first = model.index(iRow, 0, parent);
        if (first.isValid() && model.hasChildren(first))
            strRow += '[' + treeText(model, first, iColumns) + ']';
        rows << strRow;
    }
    return rows.join(' ');
}

/// The rows of several models one after another, as treeText shows them: what joining them must give.
template <typename Models>
QString joinedText(const Models &models, int iColumns = 1)
{
    QStringList parts;
    for (const QAbstractItemModel *pModel : models) {
        const QString strPart = treeText(*pModel, {}, iColumns);
        if (!strPart.isEmpty())
            parts << strPart;
    }
    return parts.join(' ');
}

namespace detail {

inline void fillRows(QStandardItem *pParent, const QString &strTree, int &iAt)
{
    while (iAt < strTree.size() && strTree[iAt] != ']') {
        if (strTree[iAt] == ' ') {
            ++iAt;
            continue;
        }
        const int iStart = iAt;
        while (iAt < strTree.size() && !QString(" []").contains(strTree[iAt]))
            ++iAt;
        QList<QStandardItem *> row;
        for (const QString &strCell : strTree.mid(iStart, iAt - iStart).split('|'))
            row << new QStandardItem(strCell);
        pParent->appendRow(row);
        if (iAt < strTree.size() && strTree[iAt] == '[') {
            fillRows(row.first(), strTree, ++iAt);
            ++iAt; // the closing bracket
        }
    }
}

} // namespace detail

/// A model holding the rows that treeText would write as `strTree`.
inline std::unique_ptr<QStandardItemModel> makeModel(const QString &strTree)
{
    auto pModel = std::make_unique<QStandardItemModel>();
    int iAt = 0;
    detail::fillRows(pModel->invisibleRootItem(), strTree, iAt);
    return pModel;
}

} // namespace jointext
