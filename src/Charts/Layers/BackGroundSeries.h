#pragma once

#include "Charts/Engine/ChartSeries.h"

#include <QStringList>

namespace vorel {

/// The background of a time line: the view fill, the chart band, and one name per row.
///
/// Each point is a row: its y value (a value of the vertical axis) is the row's top. Rows without a name
/// get none; names without a row are not drawn.
class BackGroundSeries : public ChartSeries
{
public:
    BackGroundSeries() = default;

    void SetNames(const QStringList &listNames);
    /// Inserts before index, clamped to 0 ... name count.
    void InsertName(int index, const QString &strName);

    void Recalculate() override;
    void Draw(QPainter *pPainter, ChartStyleOption *pOption) override;
    /// While bound, unless the view colour is translucent.
    bool CoversViewOpaquely(const ChartStyleOption &option) const override;
    int GetType() const override;

    QStringList m_listNames;
};

} // namespace vorel
