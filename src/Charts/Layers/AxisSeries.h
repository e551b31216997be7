#pragma once

#include "Charts/Engine/ChartSeries.h"
#include "Charts/Layers/LayerPainting.h"

#include <QFont>
#include <QHash>
#include <QString>

namespace vorel {

/// The time axis of a time line: tick marks every m_iStep seconds and "hh:mm" labels on the major ones.
///
/// The axis counts plain time_t seconds. Ticks fall on local midnights and on multiples of the step after
/// them, local in the UTC offset of the moment of drawing (read once per Draw). A day whose offset differs
/// from today's thus gets truthful but uneven labels: 00:00, 03:00, 05:00 on a spring-forward day.
/// Draws nothing while the step is -1 or the plot is narrower than 70 pixels.
class AxisSeries : public ChartSeries
{
public:
    /// utcOffset: the owner's UTC offset in seconds when it was built.
    explicit AxisSeries(int utcOffset);

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;
    /// The rows of the tick marks and labels, across the view.
    QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const override;
    /// Also changes with the UTC offset, which places the ticks and names them.
    quint64 Revision() const override;

    int m_iTextTop = 42;   ///< top of the label boxes
    int m_iScaleTop = 42;  ///< top of the tick marks
    int m_iTextHeight = 7; ///< kept for owners; no drawing reads it
    int m_iTextMargin = 2; ///< kept for owners; no drawing reads it
    QFont m_fontText;      ///< label font in normal mode: the default font at 7 pt
    /// Owners that write the fields below call Changed().
    int m_iUtcOffset = 0;  ///< the owner's offset when it was built; ticks follow the offset of each render
    int m_iTextAlign = 0;  ///< 0 centres a label on its tick, 1 puts it 2 px right of it
    int m_iLabelEvery = 1; ///< every n-th tick is major and labelled

private:
    void drawLabel(QPainter &painter, const ChartStyleOption &option, int x, const QString &strText);
    /// The font and pen of full-mode labels, which drawing one leaves set for the next.
    void useSmallText(QPainter &painter, const ChartStyleOption &option) const;

    /// The name of the tick at t, kept from the last draw over the whole view.
    const QString &labelText(qint64 t);

    detail::LabelBoxes m_labelBoxes;
    QHash<qint64, QString> m_labelTexts;
};

} // namespace vorel
