#include <vorel/Calendar/CalendarWidget.h>

#include "Calendar/CalendarModel.h"

#include <QPainter>
#include <QStyle>

// How the days look: their marks, text formats and the pictures behind the day names.

namespace vorel {
namespace {

QPalette::ColorGroup colorGroupOf(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
}

} // namespace

void CalendarWidget::SetDayMarkColor(const QDate &date, const QColor &color)
{
    m_dayMarks.insert(date, color);
    UpdateCell(date);
}

QColor CalendarWidget::GetColorByTickType(const QDate &date) const
{
    return m_dayMarks.value(date);
}

void CalendarWidget::RemoveDayMark(const QDate &date)
{
    m_dayMarks.remove(date);
    UpdateCell(date);
}

void CalendarWidget::RemoveAllDayMarkByColor(const QColor &color)
{
    for (auto it = m_dayMarks.begin(); it != m_dayMarks.end();)
        it = *it == color ? m_dayMarks.erase(it) : std::next(it);
    UpdateCells();
}

void CalendarWidget::ClearAllDayMark()
{
    m_dayMarks.clear();
    UpdateCells();
}

QTextCharFormat CalendarWidget::GetHeaderTextFormat() const
{
    return m_pModel->GetHeaderFormat();
}

void CalendarWidget::SetHeaderTextFormat(const QTextCharFormat &format)
{
    m_pModel->SetHeaderFormat(format);
    RefreshLayout();
}

QTextCharFormat CalendarWidget::GetWeekdayTextFormat(Qt::DayOfWeek day) const
{
    return m_pModel->GetWeekdayFormat(day);
}

void CalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat &format)
{
    m_pModel->SetWeekdayFormat(day, format);
    RefreshLayout();
}

QMap<QDate, QTextCharFormat> CalendarWidget::GetDateTextFormat() const
{
    return m_pModel->GetDateFormats();
}

QTextCharFormat CalendarWidget::GetDateTextFormat(const QDate &date) const
{
    return m_pModel->GetDateFormat(date);
}

void CalendarWidget::SetDateTextFormat(const QDate &date, const QTextCharFormat &format)
{
    if (date.isValid())
        m_pModel->SetDateFormat(date, format);
    else
        m_pModel->ClearDateFormats();
    RefreshLayout();
}

void CalendarWidget::SetLeftWeekPixmap(const QPixmap &pixmap)
{
    m_pixLeftWeek = pixmap;
}

void CalendarWidget::SetMidWeekPixmap(const QPixmap &pixmap)
{
    m_pixMidWeek = pixmap;
}

void CalendarWidget::SetRightWeekPixmap(const QPixmap &pixmap)
{
    m_pixRightWeek = pixmap;
}

QPixmap CalendarWidget::GetLeftWeekPixmap() const
{
    return m_pixLeftWeek;
}

QPixmap CalendarWidget::GetMidWeekPixmap() const
{
    return m_pixMidWeek;
}

QPixmap CalendarWidget::GetRightWeekPixmap() const
{
    return m_pixRightWeek;
}

void CalendarWidget::paintCell(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect &rect = option.rect;
    const QColor mark = GetColorByTickType(m_pModel->DateForCell(index.row(), index.column()));
    if (mark.isValid()) {
        const int iLeg = qMin(rect.width(), rect.height()) / 3;
        const QPoint corner = rect.bottomRight();
        pPainter->save();
        pPainter->setPen(Qt::NoPen);
        pPainter->setBrush(mark);
        pPainter->drawPolygon(QPolygon({corner, corner - QPoint(0, iLeg), corner - QPoint(iLeg, 0)}));
        pPainter->restore();
    }
    if (index.row() != 0)
        return;

    const int iLastColumn = m_pModel->columnCount() - 1;
    const QPixmap &pixmap = index.column() == 0             ? m_pixLeftWeek
                            : index.column() == iLastColumn ? m_pixRightWeek
                                                            : m_pixMidWeek;
    pPainter->save();
    if (!pixmap.isNull())
        pPainter->drawPixmap(rect, pixmap);
    // The text goes over the picture again, so that the day names stay readable.
    const QString strText = index.data(Qt::DisplayRole).toString();
    if (!strText.isEmpty()) {
        const QPalette::ColorGroup group = colorGroupOf(option.state);
        const QColor text = option.palette.color(group, QPalette::Text);
        if (option.state & QStyle::State_Editing) {
            pPainter->setPen(text);
            pPainter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        pPainter->setPen(option.state & QStyle::State_Selected ? option.palette.color(group, QPalette::HighlightedText)
                                                               : text);
        pPainter->setFont(option.font);
        pPainter->drawText(rect, Qt::AlignCenter, strText);
    }
    pPainter->restore();
}

} // namespace vorel
