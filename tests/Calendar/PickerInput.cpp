#include "PickerInput.h"

#include <vorel/Calendar/CalendarWidget.h>
#include <vorel/Calendar/TimeEdit.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace pickers {

QPoint pointAtCharacter(QLineEdit *pLine, int iPos)
{
    const int iY = pLine->height() / 2;
    for (int iX = 0; iX < pLine->width(); ++iX) {
        if (pLine->cursorPositionAt(QPoint(iX, iY)) > iPos)
            return QPoint(iX, iY);
    }
    return QPoint(pLine->width() - 1, iY);
}

void clickTimeText(vorel::TimeEdit *pField, int iPos)
{
    QLineEdit *pLine = pField->findChild<QLineEdit *>();
    QTest::mouseClick(pLine, Qt::LeftButton, {}, pointAtCharacter(pLine, iPos));
}

void clickDay(vorel::CalendarWidget *pCalendar, int iDay)
{
    auto *pView = pCalendar->findChild<QAbstractItemView *>("m_pView");
    const QAbstractItemModel *pModel = pView->model();
    // The page starts with days of the month before; the shown month starts at the first "1".
    int iFound = 0;
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
        for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
            const QModelIndex index = pModel->index(iRow, iColumn);
            const QString strText = index.data().toString();
            if (iFound == 0 && strText != "1")
                continue;
            if (++iFound == iDay) {
                const QPoint centre = pView->visualRect(index).center();
                QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, centre);
                return;
            }
        }
    }
    qWarning("clickDay: no day %d on the page", iDay);
}

QWidget *shownGrid(QWidget *pOwner, const char *szName)
{
    QWidget *pGrid = pOwner->findChild<QWidget *>(szName, Qt::FindDirectChildrenOnly);
    return pGrid && pGrid->isVisible() ? pGrid : nullptr;
}

QString selectedCell(QWidget *pGrid)
{
    const QList<QTableWidgetItem *> items = pGrid->findChild<QTableWidget *>("tableWidget")->selectedItems();
    return items.size() == 1 ? items.first()->text() : QString();
}

void pressCell(QWidget *pGrid, const QString &strText)
{
    auto *pTable = pGrid->findChild<QTableWidget *>("tableWidget");
    const QList<QTableWidgetItem *> items = pTable->findItems(strText, Qt::MatchExactly);
    QTest::mousePress(pTable->viewport(), Qt::LeftButton, {}, pTable->visualItemRect(items.first()).center());
}

} // namespace pickers
