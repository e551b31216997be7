#pragma once

#include "Charts/Engine/ChartSeries.h"
#include "Charts/Layers/LayerPainting.h"

#include <QString>

namespace vorel {

/// The time text under the mouse: its left edge stands at m_dValue, a time-axis value.
///
/// Draws nothing when the text is empty or the value lies outside the window. Clear() leaves one space,
/// which draws nothing visible, until the owner sets the next text.
class MouseTextSeries : public ChartSeries
{
public:
    MouseTextSeries() = default;

    void SetText(double value, const QString &text);
    void SetTextTop(int iTop);

    void Clear() override;
    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    int GetType() const override;
    bool IsMovingPart() const override;
    QRegion Footprint(QPainter &painter, const ChartStyleOption &option) const override;

    QString m_strText;
    double m_dValue = 0;
    int m_iTextTop = 10;

private:
    /// The box the text is drawn into; invalid when nothing is drawn.
    QRect box(QPainter &painter) const;

    mutable detail::LabelBoxes m_labelBoxes;
};

} // namespace vorel
