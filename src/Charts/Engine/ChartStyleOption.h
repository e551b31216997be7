#pragma once

#include <QColor>
#include <QPixmap>
#include <QStyleOption>

namespace vorel {

/// What a chart view hands every layer for one render: its colours, pixmaps and flags.
///
/// The view builds a fresh option per render and fills what it has; a field it leaves alone keeps the
/// default below (mostly an invalid colour or a null pixmap).
class ChartStyleOption : public QStyleOption
{
public:
    enum StyleOptionType { Type = SO_CustomBase + 1 };
    enum StyleOptionVersion { Version = 1 };

    ChartStyleOption();

    QColor m_colorAxisName;             ///< row names
    QColor m_colorAxisText;             ///< axis pen; tick labels in compact mode
    QColor m_colorAxisSmallText;        ///< tick labels in normal mode
    QColor m_colorScaleLine;            ///< tick marks
    QPixmap m_pixGroove;                ///< the groove of the single time line
    QPixmap m_pixTag;                   ///< tag icons
    QColor m_colorTag;                  ///< tag bars
    QColor m_colorMouseText;            ///< the time under the mouse
    int m_iRowHint = 0;                 ///< set by the multi view; nothing paints with it
    QColor m_colorTopBackground;        ///< the top band
    QColor m_colorGridLine;             ///< nothing paints with it
    QColor m_colorLeftChartBackground;  ///< the fill of the whole view
    QColor m_colorRightChartBackground; ///< the chart band behind each row
    QColor m_colorSelectGridLine;       ///< the frame of the selected row
    bool m_bOpenSelectRect = false;     ///< whether marquee ranges are painted
    QColor m_colorSelectRect;           ///< the marquee fill
    double m_dSelectRectOpacity = 0.5;
    QColor m_colorMidLine; ///< the mid line and the play lines
};

} // namespace vorel
