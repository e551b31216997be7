#include "Calendar/TimeGrids.h"

#include <vorel/Calendar/TimeEdit.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>

namespace vorel {
namespace detail {
namespace {

constexpr int kColumns = 6;

QStringList steppedValues(int iCount, int iStep)
{
    QStringList values;
    for (int i = 0; i < iCount; ++i)
        values << QString::number(i * iStep);
    return values;
}

void setUpHeader(QHeaderView *pHeader, int iDefaultSize, int iMinimumSize)
{
    pHeader->setVisible(false);
    pHeader->setMinimumSectionSize(iMinimumSize);
    pHeader->setDefaultSectionSize(iDefaultSize);
    pHeader->setHighlightSections(false);
}

QTableWidget *makeTable(const TimeGridPopup::Layout &layout, QWidget *pParent)
{
    const int iRows = (layout.values.size() + layout.iColumns - 1) / layout.iColumns;
    auto *pTable = new QTableWidget(iRows, layout.iColumns, pParent);
    pTable->setObjectName("tableWidget");
    pTable->setMinimumSize(layout.tableSize);
    pTable->setMaximumSize(layout.tableSize);
    pTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pTable->setFocusPolicy(Qt::NoFocus);
    pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pTable->setAutoScroll(false);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->setShowGrid(false);
    pTable->setSortingEnabled(false);
    setUpHeader(pTable->horizontalHeader(), 20, 2);
    setUpHeader(pTable->verticalHeader(), 19, 7);

    for (int iColumn = 0; iColumn < layout.iColumns; ++iColumn)
        pTable->setHorizontalHeaderItem(iColumn, new QTableWidgetItem("New Column"));
    for (int iRow = 0; iRow < iRows; ++iRow)
        pTable->setVerticalHeaderItem(iRow, new QTableWidgetItem("New Row"));
    for (int i = 0; i < layout.values.size(); ++i) {
        auto *pItem = new QTableWidgetItem(layout.values.at(i));
        pItem->setTextAlignment(Qt::AlignCenter);
        pTable->setItem(i / layout.iColumns, i % layout.iColumns, pItem);
    }
    return pTable;
}

} // namespace

TimeGridPopup::TimeGridPopup(const Layout &layout, QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(layout.szFormName);
    setWindowTitle("Frame");
    resize(layout.frameSize);
    if (layout.bFixedFrame)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);

    auto *pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pTable = makeTable(layout, this);
    pGrid->addWidget(m_pTable, 0, 0);

    connect(m_pTable, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pTable, &QTableWidget::itemPressed, this, &TimeGridPopup::OnItemPressed);
}

TimeGridPopup::~TimeGridPopup() = default;

void TimeGridPopup::SetCurrentText(const QString &text)
{
    m_pTable->clearSelection();
    for (int iRow = 0; iRow < m_pTable->rowCount(); ++iRow) {
        for (int iColumn = 0; iColumn < m_pTable->columnCount(); ++iColumn) {
            const QTableWidgetItem *pItem = m_pTable->item(iRow, iColumn);
            if (pItem && pItem->text() == text) {
                m_pTable->setCurrentCell(iRow, iColumn);
                return;
            }
        }
    }
    // Nothing offered: no cell may look picked, the current one included.
    m_pTable->setCurrentIndex(QModelIndex());
}

void TimeGridPopup::OnItemPressed(QTableWidgetItem *pItem)
{
    emit SignalTimeChanged(pItem->text().toInt());
}

} // namespace detail

HourTimeEditPopup::HourTimeEditPopup(QWidget *parent)
    : TimeGridPopup({"HourTimeEditPopupClass", QSize(132, 88), QSize(130, 88), true, detail::kColumns,
                     detail::steppedValues(24, 1)},
                    parent)
{}

HourTimeEditPopup::~HourTimeEditPopup() = default;

MinuteTimeEditPopup::MinuteTimeEditPopup(QWidget *parent)
    : TimeGridPopup({"MinuteTimeEditPopupClass", QSize(130, 49), QSize(130, 49), false, detail::kColumns,
                     detail::steppedValues(12, 5)},
                    parent)
{}

MinuteTimeEditPopup::~MinuteTimeEditPopup() = default;

namespace detail {

TimeFieldGrids::TimeFieldGrids(QWidget *pOwner, TimeEdit *pField, QWidget *pFieldFrame)
    : m_pOwner(pOwner)
    , m_pField(pField)
    , m_pFieldFrame(pFieldFrame)
{}

template <class Grid>
Grid *TimeFieldGrids::prepared(QPointer<Grid> &pGrid)
{
    if (!pGrid) {
        pGrid = new Grid(m_pOwner);
        QObject::connect(pGrid, &TimeGridPopup::SignalTimeChanged, m_pField, &TimeEdit::onChangeTime);
    }
    // Bottom edge on the row above the field, right edge one pixel inside the field's.
    const QRect field = m_pField->geometry();
    const QPoint corner(field.right() - pGrid->width(), field.top() - pGrid->height());
    pGrid->move(m_pFieldFrame->mapTo(m_pOwner, corner));
    pGrid->raise();
    return pGrid;
}

void TimeFieldGrids::open()
{
    const QTime time = m_pField->time();
    const QDateTimeEdit::Section section = m_pField->sectionAt(m_pField->currentSectionIndex());
    switch (section) {
    case QDateTimeEdit::HourSection:
        if (m_pMinuteGrid)
            m_pMinuteGrid->hide();
        prepared(m_pHourGrid)->SetCurrentText(QString::number(time.hour()));
        m_pHourGrid->show();
        break;
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection: {
        if (m_pHourGrid)
            m_pHourGrid->hide();
        const int iValue = section == QDateTimeEdit::MinuteSection ? time.minute() : time.second();
        prepared(m_pMinuteGrid)->SetCurrentText(QString::number(iValue));
        m_pMinuteGrid->show();
        break;
    }
    default:
        hide();
        break;
    }
}

void TimeFieldGrids::hide()
{
    if (m_pHourGrid)
        m_pHourGrid->hide();
    if (m_pMinuteGrid)
        m_pMinuteGrid->hide();
}

void hideTimeGrids(QWidget *pOwner)
{
    const auto grids = pOwner->findChildren<TimeGridPopup *>(QString(), Qt::FindDirectChildrenOnly);
    for (TimeGridPopup *pGrid : grids)
        pGrid->hide();
}

} // namespace detail
} // namespace vorel
