#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

namespace vorel {

class TimeEdit;

namespace detail {

/// A frameless grid of fixed numbers that a time field's owner shows just above the field. A press on a cell
/// hides the grid and reports the cell's number.
class TimeGridPopup : public QFrame
{
    Q_OBJECT

public:
    struct Layout
    {
        const char *szFormName;
        QSize frameSize;
        QSize tableSize;
        bool bFixedFrame;
        int iColumns;
        QStringList values; ///< Row by row.
    };

    TimeGridPopup(const Layout &layout, QWidget *parent);
    ~TimeGridPopup() override;

    /// Makes the first cell, row by row, that shows the text current and selected; without one nothing is.
    void SetCurrentText(const QString &text);

Q_SIGNALS:
    void SignalTimeChanged(int iTime);

public Q_SLOTS:
    void OnItemPressed(QTableWidgetItem *pItem);

private:
    QTableWidget *m_pTable = nullptr;
};

} // namespace detail

/// The hours 0 to 23, six to a row.
class HourTimeEditPopup : public detail::TimeGridPopup
{
    Q_OBJECT

public:
    explicit HourTimeEditPopup(QWidget *parent);
    ~HourTimeEditPopup() override;
};

/// The minutes or seconds 0 to 55 in steps of five, six to a row.
class MinuteTimeEditPopup : public detail::TimeGridPopup
{
    Q_OBJECT

public:
    explicit MinuteTimeEditPopup(QWidget *parent);
    ~MinuteTimeEditPopup() override;
};

namespace detail {

/// The hour and minute grids of one time field. The grids are made on first need as children of the owner,
/// over which they are drawn, and write the picked value into the field.
class TimeFieldGrids
{
public:
    /// `pFieldFrame` holds the field; the grids are placed by the field's place in it.
    TimeFieldGrids(QWidget *pOwner, TimeEdit *pField, QWidget *pFieldFrame);

    TimeEdit *field() const { return m_pField; }

    /// Shows the grid for the section under the field's cursor with the field's value current, and hides the
    /// other one. A cursor in no hour, minute or second hides both.
    void open();
    void hide();

private:
    template <class Grid>
    Grid *prepared(QPointer<Grid> &pGrid);

    QWidget *m_pOwner = nullptr;
    TimeEdit *m_pField = nullptr;
    QWidget *m_pFieldFrame = nullptr;
    QPointer<HourTimeEditPopup> m_pHourGrid;
    QPointer<MinuteTimeEditPopup> m_pMinuteGrid;
};

/// Hides every grid that the owner holds, for the subclasses of an owner, which cannot reach its controllers.
void hideTimeGrids(QWidget *pOwner);

} // namespace detail
} // namespace vorel
