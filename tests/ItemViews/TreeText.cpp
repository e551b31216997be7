/*
 * Builds item trees from text in one pass, recursing into brackets, and defines a model whose
 * rowCount() reports two rows too many under valid parents.
 */
#include "TreeText.h"

#include <utility>

namespace treetext {

void fill(QStandardItem *pParent, const QString &strTree, const std::function<QStandardItem *(const QString &)> &make)
{
    QStandardItem *pLast = nullptr;
    QString strName;
    QString strChildren;
    int iDepth = 0;
    const auto flush = [&] {
        if (!strName.isEmpty())
            pParent->appendRow(pLast = make ? make(strName) : new QStandardItem(strName));
        strName.clear();
    };
    for (const QChar c : strTree) {
        // Inside brackets the text is only collected, nested brackets included: for "A[B[C]]" the
        // call for A's children receives "B[C]". A bracket must follow a name, which becomes the
        // parent.
        if (iDepth > 0) {
            iDepth += c == '[' ? 1 : c == ']' ? -1 : 0;
            if (iDepth > 0)
                strChildren += c;
            else
                fill(pLast, std::exchange(strChildren, QString()), make);
        } else if (c == '[') {
            flush();
            iDepth = 1;
        } else if (c == ' ') {
            flush();
        } else {
            strName += c;
        }
    }
    flush();
}

int PhantomRowsModel::rowCount(const QModelIndex &parent) const
{
    return QStandardItemModel::rowCount(parent) + (parent.isValid() ? 2 : 0);
}

// Views are told the truth, so that they never show the phantom rows.
bool PhantomRowsModel::hasChildren(const QModelIndex &parent) const
{
    return QStandardItemModel::rowCount(parent) > 0;
}

} // namespace treetext
