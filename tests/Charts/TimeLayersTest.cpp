/*
 * Checks the chart layers by painting them into pictures and comparing pixels, bands and hit tests
 * with expected results. The broad tests keep three equal stacks of layers, apply the same seeded
 * random change to each stack it concerns, and after each change compare the bare panel and the
 * chart view with a plain reference drawing. The narrow tests use one panel whose scale is chosen
 * so that the expected pixel runs can be worked out by hand. Random values must be drawn once per
 * change and shared by the stacks, since separate draws would give them different data. A picture
 * is compared only after every panel has the same window, plot and style.
 */
#include "Support/TestMain.h"

#include "Charts/Engine/AxisPanel.h"
#include "Charts/Engine/ChartStyleOption.h"
#include "Charts/Layers/AxisSeries.h"
#include "Charts/Layers/BackGroundSeries.h"
#include "Charts/Layers/GrooveSeries.h"
#include "Charts/Layers/LineSeries.h"
#include "Charts/Layers/MouseTextSeries.h"
#include "Charts/Layers/RectSeries.h"
#include "Charts/Layers/SelectRectSeries.h"
#include "Charts/Layers/TagSeries.h"
#include "Charts/Layers/TimeRectSeries.h"
#include "Charts/Views/MultiChartView.h"
#include "Charts/Views/SingleChartView.h"

#include <vorel/Common/TextHelpers.h>

#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTime>

#include <algorithm>
#include <memory>

using vorel::TimeRectSeries;
using Range = vorel::struTimeSliderData::SelectedData;

namespace {

constexpr qint64 kDay = 86400;
constexpr qint64 kMonday = 1717372800; // 2024-06-03 00:00 UTC
const QColor kPaper(Qt::white);

// The recorded-time layer drawn the plain way: every rectangle of every shown level in turn, later ones from
// the pixels mapped at the last recalculation and moved by the pan since, levels in ascending order.
class PlainTimeRects : public vorel::ChartSeries
{
public:
    struct Item
    {
        // Begin and end are times in seconds. Top and bottom are pixels, or values of the vertical
        // axis when m_bValueMapped is set.
        qint64 begin;
        int top;
        qint64 end;
        int bottom;
        QBrush brush;
        // Pixel of begin at the last recalculation. It goes stale when the window pans, so Draw
        // uses it only as a distance from another item's x.
        int x = 0;
        int width = 0;
    };

    // Takes its arguments in the order of AddTimeRect, so that fillLevel can hand both kinds of
    // row the same values. A new item has no pixels yet, hence the dirty mark.
    void add(qint64 begin, int top, qint64 end, int bottom, const QBrush &brush, int level)
    {
        m_levels[level].append({begin, top, end, bottom, brush});
        m_bDirty = true;
    }

    // Empties the level but keeps its key. An unknown level leaves the dirty mark alone: mapping
    // the other items afresh could round them differently from the pixels they have kept since the
    // last recalculation.
    void removeLevel(int level)
    {
        if (m_levels.contains(level)) {
            m_levels[level].clear();
            m_bDirty = true;
        }
    }

    void Recalculate() override
    {
        for (QVector<Item> &items : m_levels) {
            for (Item &item : items) {
                // Both ends are rounded to pixels first, and the extra one counts the end's own
                // pixel. With a plot from pixel 10 at 8 s a pixel from time 0, a segment from 36
                // to 60 maps to 15 and 18 and gets width 4; a segment of no length still gets
                // width 1.
                item.x = XToPixel(item.begin);
                item.width = XToPixel(item.end) - item.x + 1;
            }
        }
    }

    // In each shown level, the first item that overlaps the window is mapped afresh and becomes
    // the reference. The items after it keep their old pixel distance to it, so a pan moves them
    // all by one amount and the gaps between them cannot open or close through rounding.
    void Draw(QPainter *pPainter, vorel::ChartStyleOption *) override
    {
        // Both stay -1 when no shown level has an item in the window. Otherwise each level drawn
        // overwrites them, so the highest shown level with an item in the window decides the band.
        m_iBandTop = m_iBandBottom = -1;
        const AxisWindow w = Window();
        for (auto it = m_levels.cbegin(); it != m_levels.cend(); ++it) {
            // A -1 anywhere in the list shows every level, even beside other numbers, while an
            // empty list shows none.
            if (!m_listShow.contains(-1) && !m_listShow.contains(it.key()))
                continue;
            bool bFirst = true;
            int ref = 0;
            int refX = 0;
            for (const Item &item : it.value()) {
                const int height = item.bottom - item.top;
                if (bFirst) {
                    // Items are taken in the order they were added, not by time. Those before the
                    // first overlapping one are skipped, and a level without one draws nothing and
                    // leaves the band as it was.
                    if (!w.Overlaps(item.begin, item.end))
                        continue;
                    bFirst = false;
                    // The reference item sets the vertical place for its whole level: later items
                    // start at this top and bring only their own height.
                    m_iBandTop = m_bValueMapped ? YToPixel(item.top) : item.top;
                    m_iBandBottom = m_bValueMapped ? YToPixel(item.bottom) : item.bottom;
                    // Taken from the true begin, which may lie left of the window, and not from
                    // the clipped edge painted below. The cached x belongs to the same begin, so
                    // the two can be subtracted.
                    ref = XToPixel(item.begin);
                    refX = item.x;
                    // The reference is clipped as a time, before mapping, so a begin or end
                    // decades away never becomes a pixel here. QRect built from two points
                    // includes both corners, hence the -1: top 60 and height 24 fill rows 60 to
                    // 83.
                    pPainter->fillRect(
                        QRect(QPoint(XToPixel(std::max<double>(item.begin, w.dMin)), m_iBandTop),
                              QPoint(XToPixel(std::min<double>(item.end, w.dMax)), m_iBandTop + height - 1)),
                        item.brush);
                    continue;
                }
                // If the reference was cached at 100 and now maps to 93, an item cached at 120 is
                // drawn from 113.
                const int x1 = ref + (item.x - refX);
                const int x2 = x1 + item.width - 1;
                // Later items are clipped in pixels, as their place is known only as a pixel
                // distance. The test keeps out items wholly beside the window, whose clamped edges
                // would otherwise cross.
                if (x1 <= w.iMaxPx && x2 >= w.iMinPx)
                    pPainter->fillRect(QRect(QPoint(std::max(x1, w.iMinPx), m_iBandTop),
                                             QPoint(std::min(x2, w.iMaxPx), m_iBandTop + height - 1)),
                                       item.brush);
            }
        }
    }

    int GetType() const override { return 3; }

    QMap<int, QVector<Item>> m_levels;
    QList<int> m_listShow{-1};
    bool m_bValueMapped = false;
    int m_iBandTop = -1;
    int m_iBandBottom = -1;
};

// A panel with a 10-pixel margin on both sides and a unit-scale vertical axis, as the multi-channel view has.
struct Chart
{
    explicit Chart(QSize size, double dMin = kMonday, double dMax = kMonday + kDay)
        : m_size(size)
    {
        // The plot starts at pixel 10 and is 20 pixels narrower than the picture, so the tests can
        // find a time's pixel as 10 plus its distance from the window's start over the seconds per
        // pixel.
        panel.SetPlotRect(10, 0, size.width() - 20, size.height());
        panel.SetViewRect(QRect(QPoint(), size));
        panel.m_axisY.SetReversed(false);
        panel.m_axisY.m_bAutoScale = false;
        // A range as long as the picture is high makes one value one pixel. Shifting the range
        // then scrolls the rows: with a minimum of -39, value 20 lies on pixel row 59.
        panel.m_axisY.SetRange(0, size.height());
        panel.m_axisX.SetRange(dMin, dMax);
    }

    QImage paint(const std::function<void(QPainter &)> &setUp = {})
    {
        QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
        // An opaque ground makes translucent fills blend to a definite colour and gives kPaper
        // wherever nothing was painted.
        image.fill(kPaper);
        QPainter painter(&image);
        // The set-up changes the painter before any layer draws, so its opacity, hints or offset
        // apply to all of them. An empty function leaves the painter as it is.
        if (setUp)
            setUp(painter);
        panel.Paint(&painter, &option);
        return image;
    }

    // As a chart view renders: onto a transparent picture, with the view's pen, background and font.
    QImage paintAsView(const QWidget &view)
    {
        QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
        // Keeps the alpha of what the layers paint, so the comparison with the view's picture also
        // covers how opaque each pixel is.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(QPen(view.palette().brush(view.foregroundRole()), 1));
        painter.setBackground(view.palette().brush(view.backgroundRole()));
        painter.setFont(view.font());
        panel.Paint(&painter, &option);
        return image;
    }

    template <typename Series>
    Series *add()
    {
        // The panel is given the series and nothing here deletes it. The returned pointer only
        // serves to fill and query it while the chart lives.
        auto *pSeries = new Series;
        panel.AddSeries(pSeries);
        return pSeries;
    }

    vorel::AxisPanel panel;
    vorel::ChartStyleOption option;
    QSize m_size;
};

// Scans row by row and reports the topmost, then leftmost, pixel that differs, with both colours
// in hexadecimal; an empty string means equal. The loops take their bounds from a, so b must be at
// least as large.
QString firstDifference(const QImage &a, const QImage &b)
{
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

// The columns of row y painted in colour, as "left-right" runs.
QString runsOf(const QImage &image, int y, const QColor &colour)
{
    QStringList runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixelColor(x, y) != colour)
            continue;
        const int left = x;
        // Leaves x on the last column of the run, so the outer loop goes on with the first column
        // behind it.
        while (x + 1 < image.width() && image.pixelColor(x + 1, y) == colour)
            ++x;
        runs << QStringLiteral("%1-%2").arg(left).arg(x);
    }
    return runs.join(' ');
}

// The layers of a time line over rows of one kind. Multi-channel: the background with a name per row, the rows,
// the selection, two play lines, the top band, the time scale and the mouse time. Single-channel: the groove, one
// row, the time scale and the mouse time.
template <typename Row>
struct Stack
{
    // Adds the layers in one fixed order whatever the row type, so stacks of fast and of plain
    // rows differ in nothing but their rows.
    Stack(vorel::AxisPanel &panel, bool bSingle)
    {
        if (bSingle) {
            auto *pGroove = new vorel::GrooveSeries;
            pGroove->AddPoint(0, 26);
            panel.AddSeries(pGroove);
            rows.append(new Row);
            panel.AddSeries(rows.last());
            // The offset is read once, when the stack is built, so a test that sets a time zone
            // must do so before it makes its charts.
            axis = new vorel::AxisSeries(vorel::GetUtcOffsetSeconds());
            panel.AddSeries(axis);
            mouseText = new vorel::MouseTextSeries;
            panel.AddSeries(mouseText);
            return;
        }
        background = new vorel::BackGroundSeries;
        panel.AddSeries(background);
        for (int row = 0; row < kStackRows; ++row) {
            background->AddPoint(0, kChartTop + row * kRowHeight);
            rows.append(new Row);
            // Lets the row follow the vertical axis and so scroll; without it the tops would be
            // taken as fixed pixels.
            rows.last()->m_bValueMapped = true;
            panel.AddSeries(rows.last());
        }
        // Three names for four rows, so the last row is left without one.
        background->SetNames({"Main gate", "Yard", "Loading bay"});
        selection = new vorel::SelectRectSeries;
        // Rows are found between boundaries, so four rows need five points: 50, 74, 98, 122 and
        // 146.
        for (int row = 0; row <= kStackRows; ++row)
            selection->AddPoint(0, kChartTop + row * kRowHeight);
        panel.AddSeries(selection);
        lines = new vorel::LineSeries;
        // The lines are told apart by the order in which they are added: SetXValue later moves
        // them as 0 and 1. A value of -1 is one second before 1970, far outside the windows used
        // with these stacks.
        lines->AddPoint(-1, kChartTop);
        lines->AddPoint(-1, kChartTop + kRowHeight);
        panel.AddSeries(lines);
        auto *pBand = new vorel::RectSeries;
        pBand->SetBandHeight(kChartTop);
        panel.AddSeries(pBand);
        axis = new vorel::AxisSeries(vorel::GetUtcOffsetSeconds());
        axis->m_iScaleTop = kChartTop - 8;
        axis->m_iTextTop = kChartTop - 18;
        // The two tops were written straight into the fields, so the layer has to be told of the
        // change by hand.
        axis->Changed();
        panel.AddSeries(axis);
        mouseText = new vorel::MouseTextSeries;
        // Puts the mouse time at the height of the scale's labels, so that the two can meet.
        mouseText->SetTextTop(axis->m_iTextTop);
        panel.AddSeries(mouseText);
    }

    static constexpr int kStackRows = 4;
    static constexpr int kChartTop = 50;
    static constexpr int kRowHeight = 24;

    // Background, selection and lines stay null in a single-channel stack. Code that runs on every
    // stack has to test for that before it uses them.
    vorel::BackGroundSeries *background = nullptr;
    QVector<Row *> rows;
    vorel::SelectRectSeries *selection = nullptr;
    vorel::LineSeries *lines = nullptr;
    vorel::AxisSeries *axis = nullptr;
    vorel::MouseTextSeries *mouseText = nullptr;
};

// Two days on which Berlin's clocks change, and a plain one.
constexpr qint64 kDays[] = {1711839600, 1729980000, 1717365600}; // 2024-03-31, 2024-10-27, 2024-06-03 local

// The same random rows three times, changed and painted step by step: the fast layers on a bare panel, the plain
// ones on another, and the fast ones again in a chart view, which keeps a picture beneath its moving parts.
class TwinCharts
{
public:
    // The seed fixes the day and every later random choice, so a failure can be repeated from its
    // seed as long as the calls come in the same order, since compare() draws numbers too.
    TwinCharts(quint32 seed, bool bSingle)
        : m_random(seed)
        , m_day(kDays[seed % 3])
        , m_bSingle(bSingle)
        , m_pView(bSingle ? static_cast<vorel::ChartView *>(new vorel::SingleChartView)
                          : static_cast<vorel::ChartView *>(new vorel::MultiChartView))
        , m_view(*m_pView)
        , m_fastStack(m_fast.panel, bSingle)
        , m_plainStack(m_plain.panel, bSingle)
        , m_viewStack(m_view, bSingle)
        , m_iRows(m_fastStack.rows.size())
    {
        if (auto *pSingle = qobject_cast<vorel::SingleChartView *>(m_pView.get())) {
            // A picture that differs in every row and column, from opaque at the top to an alpha
            // of 105 at the bottom, so that a groove drawn out of place or blended otherwise shows
            // up as a pixel difference.
            QImage groove(12, 11, QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < groove.height(); ++y)
                groove.setPixelColor(0, y, QColor(30 + 20 * y, 60, 90, 255 - 15 * y));
            for (int x = 1; x < groove.width(); ++x) {
                for (int y = 0; y < groove.height(); ++y)
                    groove.setPixelColor(x, y, groove.pixelColor(0, y).lighter(100 + 8 * x));
            }
            pSingle->SetGroovePixmap(QPixmap::fromImage(groove));
        }
        // The same axis settings as in Chart, without which rows would lie at other heights in the
        // view than on the bare panels.
        m_view.m_axisY.m_bReversed = false;
        m_view.m_axisY.m_bAutoScale = false;
        m_view.resize(400, 170);
        m_view.show();
        // Reads the view's size and plot, so it has to follow the resize.
        layOut();
        setWindow(m_day, m_day + kDay);
        setStep(7200);
        for (int row = 0; row < m_iRows; ++row) {
            const int levels = 1 + bounded(4);
            // Levels run from -2 to 6. A level numbered -1 can therefore exist beside the -1 that
            // stands for all levels in a list of shown ones. A level drawn twice just gets more
            // segments.
            for (int i = 0; i < levels; ++i)
                fillLevel(row, bounded(9) - 2);
        }
    }

    // One random change: of data, levels, window, zoom, scroll, size or style, or of the moving parts only.
    QString change()
    {
        switch (bounded(16)) {
        case 0:
            fillLevel(bounded(m_iRows), bounded(9) - 2);
            return "more segments";
        case 1: {
            const int row = bounded(m_iRows);
            const int level = bounded(9) - 2;
            each([&](auto &stack) { stack.rows[row]->RemoveLevel(level); },
                 [&](auto &stack) { stack.rows[row]->removeLevel(level); });
            return "level removed";
        }
        case 2: {
            QList<int> shown;
            // Each level has one chance in three. The list can come out empty, which hides the
            // row, or hold -1, which shows everything.
            for (int level = -2; level < 7; ++level) {
                if (bounded(3) == 0)
                    shown << level;
            }
            const int row = bounded(m_iRows);
            each([&](auto &stack) { stack.rows[row]->SetShowLevels(shown); },
                 [&](auto &stack) { stack.rows[row]->m_listShow = shown; });
            return "levels filtered";
        }
        case 3: {
            const double dWidth = window().second - window().first;
            const double dCentre = window().first + dWidth / 2;
            // The factor lies between 0.2 and 2.2, so a day becomes anything from 17280 to 190080
            // s. The limits keep a long series of zooms from shrinking the window to nothing or
            // growing it without end.
            const double dNewWidth = std::clamp(dWidth * (0.2 + 2 * m_random.generateDouble()), 60.0, 3.0 * kDay);
            setWindow(dCentre - dNewWidth / 2, dCentre + dNewWidth / 2);
            return "zoomed freely";
        }
        case 4: {
            // The spans and tick steps of the zoom levels, about a time of the day.
            static const std::pair<int, int> levels[] = {{86400, 43200}, {86400, 21600}, {86400, 7200}, {43200, 3600},
                                                         {21600, 1800},  {7200, 600},    {3600, 300},   {720, 60}};
            // The bound is the number of entries in the table above and has to change with it.
            const auto [span, step] = levels[bounded(8)];
            const double dCentre = double(m_day + bounded(kDay));
            setWindow(dCentre - span / 2.0, dCentre + span / 2.0);
            setStep(step);
            return QStringLiteral("zoom level of %1 s").arg(span);
        }
        case 5: {
            // From -30 to 69. At 69 the first row, whose top edge is at value 50, begins above the
            // picture, so rows cut by the edge are covered as well.
            const int top = bounded(100) - 30;
            for (vorel::AxisPanel *pPanel : panels())
                pPanel->m_axisY.SetRange(top, top + 170);
            return "scrolled";
        }
        case 6:
            m_view.resize(340 + bounded(100), 120 + bounded(80));
            // The bare panels do not follow the view by themselves; without this their pictures
            // would keep the old size.
            layOut();
            return "resized";
        case 7: {
            // Eight seconds a pixel from a whole second: every fourth second of a segment lies on a half pixel.
            const double dMin = std::round(window().first);
            // With the width a whole number of pixels times eight, a time 4 s after the start
            // falls on 0.5 pixels, where a difference in rounding between two ways of drawing
            // would show.
            setWindow(dMin, dMin + 8.0 * m_fast.panel.GetPlotWidth());
            return "snapped to half pixels";
        }
        case 8:
            return restyle();
        case 9:
        case 10: {
            const int line = bounded(2);
            // One time in five the line goes to -1, out of the window; otherwise it lands
            // somewhere inside.
            const double dX =
                bounded(5) == 0 ? -1 : window().first + (window().second - window().first) * m_random.generateDouble();
            each([&](auto &stack) {
                if (stack.lines)
                    stack.lines->SetXValue(line, dX);
            });
            return "play line moved";
        }
        case 11:
        case 12: {
            const double dValue = window().first + (window().second - window().first) * m_random.generateDouble();
            const QString strText = QTime(0, 0).addSecs(bounded(kDay)).toString("hh:mm:ss");
            const bool bClear = bounded(5) == 0;
            // The time shown is unrelated to the place it is shown at, so the text varies
            // independently of its position.
            each([&](auto &stack) { bClear ? stack.mouseText->Clear() : stack.mouseText->SetText(dValue, strText); });
            return "mouse moved";
        }
        case 13: {
            // Row -1 stands for no row and is as likely as each real one.
            const int row = bounded(m_iRows + 1) - 1;
            // One end may lie up to a tenth of the window's width beyond either edge, the other
            // stays inside. They come in either order, so reversed and clipped ranges both occur.
            const double a =
                window().first + (window().second - window().first) * (m_random.generateDouble() * 1.2 - 0.1);
            const double b = window().first + (window().second - window().first) * m_random.generateDouble();
            const bool bMore = bounded(2) == 0;
            each([&](auto &stack) {
                if (!stack.selection)
                    return;
                stack.selection->SetSelectedRow(row);
                // Half of the time the earlier ranges go first; otherwise the new one is added to
                // whatever the marquee already holds.
                if (!bMore)
                    stack.selection->Clear();
                stack.selection->AddSelectedRange(row, a, b);
            });
            return "marquee dragged";
        }
        case 14: {
            // A pan and a moving part in one render.
            const double dShift = std::round((m_random.generateDouble() - 0.5) * 600);
            setWindow(window().first + dShift, window().second + dShift);
            each([&](auto &stack) {
                if (stack.lines)
                    stack.lines->SetXValue(0, window().first + dShift);
            });
            return "panned under a play line";
        }
        default: {
            // Pans keep the width, in whole or in fractional seconds.
            const double dWidth = window().second - window().first;
            // At most half a window either way, so part of the old content stays in sight and its
            // kept pixels are put to use.
            double dShift = (m_random.generateDouble() - 0.5) * dWidth;
            if (bounded(2))
                dShift = std::round(dShift);
            setWindow(window().first + dShift, window().second + dShift);
            return "panned";
        }
        }
    }

    // Paints the panels with one of the painter set-ups that forbid or allow merged and composed fills, renders
    // the view as a time line asks it to, and compares all three with the plain drawing.
    QString compare()
    {
        // Set-up 0 leaves the painter alone. The two bare panels get the same one, while the view
        // sets up its own painter and is compared with a separate plain picture.
        const int setUp = bounded(4);
        const auto prepare = [setUp](QPainter &painter) {
            if (setUp == 1)
                painter.setOpacity(0.6);
            if (setUp == 2) {
                painter.setRenderHint(QPainter::Antialiasing);
                painter.translate(0.5, 0.5);
            }
            if (setUp == 3)
                painter.translate(3, -7);
        };
        // The style is changed on the view only, so the bare panels have to fetch it before each
        // painting or they would keep the old colours.
        m_fast.option = m_plain.option = m_view.StyleOption();
        const QImage fast = m_fast.paint(prepare);
        const QImage plain = m_plain.paint(prepare);
        m_view.PostRender();
        // PostRender leaves the work to a posted event. Delivering it here, without an event loop,
        // makes m_pixChart current before the next line reads it.
        QCoreApplication::sendPostedEvents(&m_view);
        const QImage view = m_view.m_pixChart.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage rendered = m_plain.paintAsView(m_view);
        // Bands are checked on their own because a row that is out of sight or hidden behind
        // another layer can have a wrong band without one wrong pixel.
        for (int row = 0; row < m_iRows; ++row) {
            const PlainTimeRects *pPlain = m_plainStack.rows.at(row);
            for (const TimeRectSeries *pFast : {m_fastStack.rows.at(row), m_viewStack.rows.at(row)}) {
                if (pFast->BandTop() != pPlain->m_iBandTop || pFast->BandBottom() != pPlain->m_iBandBottom)
                    return QStringLiteral("row %1 band %2-%3 instead of %4-%5")
                        .arg(row)
                        .arg(pFast->BandTop())
                        .arg(pFast->BandBottom())
                        .arg(pPlain->m_iBandTop)
                        .arg(pPlain->m_iBandBottom);
            }
        }
        QString strDiff = firstDifference(fast, plain);
        if (!strDiff.isEmpty())
            return QStringLiteral("painter set-up %1, %2").arg(setUp).arg(strDiff);
        strDiff = firstDifference(view, rendered);
        return strDiff.isEmpty() ? QString() : QStringLiteral("view, %1").arg(strDiff);
    }

    // Sets the labels' style, then moves the mouse time across the plot a few pixels at a time, comparing every
    // render: each repaints only the strips of the old and new mouse time, which cut the labels at every offset.
    QString sweepMouseTime(bool bCompact, int align)
    {
        each([&](auto &stack) {
            stack.axis->SetCompact(bCompact);
            stack.axis->m_iTextAlign = align;
            stack.axis->Changed();
        });
        const auto [dMin, dMax] = window();
        const int width = m_view.GetPlotWidth();
        for (int x = 0; x < width; x += 5) {
            // The first place is the window's start and the last lies just short of its end.
            // Nothing in the sweep moves the window, so the values read above stay valid.
            const double dValue = dMin + (dMax - dMin) * x / width;
            each([&](auto &stack) { stack.mouseText->SetText(dValue, "12:34:56"); });
            const QString strFault = compare();
            if (!strFault.isEmpty())
                return QStringLiteral("mouse time at %1 px: %2").arg(x).arg(strFault);
        }
        return QString();
    }

private:
    // Gives 0 to n - 1, so n must be positive; bounded(9) - 2 gives -2 to 6.
    int bounded(int n) { return int(m_random.bounded(quint32(n))); }

    // The view is a panel itself, so a change of its axes can go through the same loop as for the
    // bare ones.
    QList<vorel::AxisPanel *> panels() { return {&m_fast.panel, &m_plain.panel, &m_view}; }

    // Applies a change to the fast stacks and to the plain one.
    template <typename Fast, typename Plain>
    void each(const Fast &fast, const Plain &plain)
    {
        fast(m_fastStack);
        fast(m_viewStack);
        plain(m_plainStack);
    }

    template <typename Any>
    void each(const Any &any)
    {
        each(any, any);
    }

    // Read from the view, but true of all three panels as long as windows are set through
    // setWindow.
    std::pair<double, double> window() const { return {m_view.m_axisX.m_dMin, m_view.m_axisX.m_dMax}; }

    // The panels take the view's plot and size.
    void layOut()
    {
        // Has to come before the plot is read, or the bare panels would take the plot of the
        // former size.
        m_view.UpdatePlotRect();
        const QRect rcPlot = m_view.GetPlotRect();
        for (Chart *pChart : {&m_fast, &m_plain}) {
            pChart->m_size = m_view.size();
            pChart->panel.SetPlotRect(rcPlot.x(), 0, rcPlot.width(), rcPlot.height());
            pChart->panel.SetViewRect(m_view.rect());
        }
    }

    void setWindow(double dMin, double dMax)
    {
        for (vorel::AxisPanel *pPanel : panels())
            pPanel->m_axisX.SetRange(dMin, dMax);
    }

    void setStep(int step)
    {
        each([step](auto &stack) { stack.axis->SetStep(step); });
    }

    // Changes the view alone; compare() passes the result on as a StyleOption. The exception is
    // the label style, which belongs to the axis layers and is therefore set on each stack.
    QString restyle()
    {
        const QColor colour = QColor::fromHsv(bounded(360), 150 + bounded(100), 100 + bounded(150));
        switch (bounded(6)) {
        case 0:
            m_view.setProperty(m_bSingle ? "m_colorAxisSmallText" : "m_colorRightChartBackground", colour);
            return "band or label colour";
        case 1: {
            // Translucent or unset, the multi view renders onto a transparent picture; opaque, onto an opaque one.
            const QColor translucent(colour.red(), colour.green(), colour.blue(), 80 + bounded(176));
            if (m_bSingle)
                m_view.setProperty("m_colorScaleLine", translucent);
            else
                m_view.setProperty("m_colorLeftChartBackground", bounded(3) == 0 ? QColor() : translucent);
            return "view or tick colour";
        }
        case 2:
            m_view.m_colorMidLine = colour;
            // The alignment is drawn in the capture, hence once for all stacks; drawn in the body
            // it would differ between them.
            each([&, align = bounded(3)](auto &stack) {
                stack.axis->SetCompact(!stack.axis->IsCompact());
                stack.axis->m_iTextAlign = align;
                stack.axis->Changed();
            });
            return "play line colour and label style";
        case 3:
            m_view.m_colorMouseText = colour;
            m_view.m_colorAxisText = colour.darker();
            return "text colours";
        case 4:
            // The single view is left unchanged, so this step just compares another render of the
            // same state.
            if (!m_bSingle) {
                m_view.setProperty("m_bOpenSelectRect", !m_view.property("m_bOpenSelectRect").toBool());
                m_view.setProperty("m_dSelectRectOpacity", 0.3 + 0.7 * m_random.generateDouble());
            }
            return "marquee shown or hidden";
        default: {
            QFont font = m_view.font();
            font.setPointSize(7 + bounded(6));
            m_view.setFont(font);
            return "font";
        }
        }
    }

    // Seventeen times in twenty the usual colour. The rest are a translucent fill, which shows
    // where segments overlap, a pattern with holes in it, and a second opaque colour.
    QBrush randomBrush(const QColor &usual)
    {
        switch (bounded(20)) {
        case 0:
            return QColor(200, 40, 40, 120);
        case 1:
            return QBrush(Qt::darkGreen, Qt::Dense4Pattern);
        case 2:
            return QColor(40, 40, 200);
        default:
            return usual;
        }
    }

    // A level of segments: mostly in time order, short, dense and overlapping; or scattered at random, some
    // reversed and some decades away. Half of the levels hold only opaque solid segments of one height, in
    // random colours of a small palette, as an operator's day has them; the others mix in translucent and
    // patterned brushes and odd heights.
    void fillLevel(int row, int level)
    {
        const QColor palette[] = {QColor::fromHsv(bounded(360), 200, 180), QColor::fromHsv(bounded(360), 90, 250),
                                  QColor::fromHsv(bounded(360), 250, 90)};
        const bool bPlain = bounded(2) == 0;
        const int count = 20 + bounded(400);
        // The rows of the single-channel groove, or of a multi-channel row, 10 px below its top.
        const int top =
            m_bSingle ? 29 : Stack<TimeRectSeries>::kChartTop + row * Stack<TimeRectSeries>::kRowHeight + 10;
        const int height = m_bSingle ? 7 : Stack<TimeRectSeries>::kRowHeight;
        const bool bScattered = bounded(4) == 0;
        // Starts within half a day of the day's midnight, so the segments reach the window set at
        // the beginning or run up to it.
        qint64 begin = m_day - kDay / 2 + bounded(kDay);
        qint64 end = begin;
        for (int i = 0; i < count; ++i) {
            int bottom = top + height;
            if (!bPlain && bounded(30) == 0)
                bottom = top + bounded(30) - 4;
            if (bScattered) {
                begin = m_day - kDay + bounded(3 * kDay);
                // From 600 s before the begin to 6599 s after it, which makes some segments end
                // before they start.
                end = begin + bounded(7200) - 600;
                if (bounded(40) == 0)
                    begin = bounded(2) ? qint64(1) << 40 : -(qint64(1) << 33);
            } else {
                // Two steps in three are below 120 s and the others below 3000 s, which gives
                // dense groups with wider gaps between them. A step of 0 gives two segments the
                // same begin.
                begin += bounded(bounded(3) ? 120 : 3000);
                // Ends never go backwards, just as begins do not. With an earlier end of 1000, a
                // new segment from 500 to 700 is stretched to 1000.
                end = std::max(end, begin + bounded(bounded(3) ? 300 : 2400));
            }
            // Plain levels mix three colours, so merging neighbours of different colour would
            // show. The others keep to the first colour and leave the variety to randomBrush.
            const QColor &colour = palette[bPlain ? bounded(3) : 0];
            const QBrush brush = bPlain ? QBrush(colour) : randomBrush(colour);
            each([&](auto &stack) { stack.rows[row]->AddTimeRect(begin, top, end, bottom, brush, level); },
                 [&](auto &stack) { stack.rows[row]->add(begin, top, end, bottom, brush, level); });
        }
    }

    // Members are initialised in this order. The view and the panels must stand before the stacks,
    // which add layers to them while being built, and the row count comes last because it reads a
    // finished stack.
    QRandomGenerator m_random;
    const qint64 m_day;
    const bool m_bSingle;
    Chart m_fast{QSize(400, 170)};
    Chart m_plain{QSize(400, 170)};
    std::unique_ptr<vorel::ChartView> m_pView;
    vorel::ChartView &m_view;
    Stack<TimeRectSeries> m_fastStack;
    Stack<PlainTimeRects> m_plainStack;
    Stack<TimeRectSeries> m_viewStack;
    const int m_iRows;
};

} // namespace

// Qt Test runs each slot in turn and fills its table first from the slot of the same name ending
// in _data. As the class is declared in a .cpp file, its moc code is included at the very end.
class TimeLayersTest : public QObject
{
    Q_OBJECT

private slots:
    void fastDrawGivesThePixelsOfPlainDrawing();
    void movingPartsKeepTheLabelsBesideThem();
    void showsLevelsInAscendingOrder_data();
    void showsLevelsInAscendingOrder();
    void clipsSegmentsToTheWindow();
    void pannedSegmentsStayOnTheirTimes();
    void keepsGapsOfOnePixel();
    void drawsFarTimesAndKeepsOffScreenBands();
    void trimsRangesToRecordedTime_data();
    void trimsRangesToRecordedTime();
    void findsRowsByBoundaries_data();
    void findsRowsByBoundaries();
    void keepsMarqueeRangesOfOneRow();
    void paintsSelectionAndVisibleMarquee();
    void keysTagsByTheirBegin();
};

void TimeLayersTest::fastDrawGivesThePixelsOfPlainDrawing()
{
    // Ticks, labels and the days of the data follow the local clock, which changes on two of the days.
    support::setTimeZone("Europe/Berlin");
    // Runs on every way out, including the early return of a failed QVERIFY2, so later tests do
    // not inherit the Berlin clock.
    const auto restoreZone = qScopeGuard([] { support::setTimeZone("UTC"); });
    for (quint32 seed = 1; seed <= 12; ++seed) {
        // Every fourth seed is single-channel. Seeds 4, 8 and 12 leave remainders 1, 2 and 0 by
        // three, so that layout meets each of the three days once.
        TwinCharts charts(seed, seed % 4 == 0);
        QString strStep = "first paint";
        for (int step = 0; step < 60; ++step) {
            // Compares before changing, so the first round checks the untouched charts and each
            // later one the change named in strStep.
            const QString strFault = charts.compare();
            QVERIFY2(
                strFault.isEmpty(),
                qPrintable(QStringLiteral("seed %1, step %2 (%3): %4").arg(seed).arg(step).arg(strStep, strFault)));
            strStep = charts.change();
        }
    }
}

void TimeLayersTest::movingPartsKeepTheLabelsBesideThem()
{
    for (const bool bSingle : {false, true}) {
        TwinCharts charts(1, bSingle);
        // Every mix of layout, label style and alignment gets its own sweep. The charts are shared
        // within a layout, so a sweep begins with the mouse time where the last one left it.
        for (const bool bCompact : {false, true}) {
            for (int align = 0; align < 3; ++align) {
                const QString strFault = charts.sweepMouseTime(bCompact, align);
                QVERIFY2(strFault.isEmpty(), qPrintable(QStringLiteral("%1, %2, align %3: %4")
                                                            .arg(bSingle ? "single" : "multi")
                                                            .arg(bCompact ? "compact" : "full")
                                                            .arg(align)
                                                            .arg(strFault)));
            }
        }
    }
}

void TimeLayersTest::showsLevelsInAscendingOrder_data()
{
    QTest::addColumn<QList<int>>("addOrder");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QColor>("expected");

    // Level n is painted in colour n over the same span.
    QTest::newRow("added low to high") << QList<int>{1, 2, 3} << QList<int>{-1} << QColor(Qt::blue);
    // Same result as the row above: the number of a level decides what lies on top, not the order
    // in which it was added.
    QTest::newRow("added high to low") << QList<int>{3, 2, 1} << QList<int>{-1} << QColor(Qt::blue);
    QTest::newRow("levels 1 and 2 hide 3") << QList<int>{3, 1, 2} << QList<int>{1, 2} << QColor(Qt::green);
    QTest::newRow("-1 among others shows all") << QList<int>{1, 3, 2} << QList<int>{-1, 1, 2} << QColor(Qt::blue);
    QTest::newRow("only level 1") << QList<int>{2, 1, 3} << QList<int>{1} << QColor(Qt::red);
    QTest::newRow("no level") << QList<int>{1, 2, 3} << QList<int>{} << kPaper;
}

void TimeLayersTest::showsLevelsInAscendingOrder()
{
    QFETCH(QList<int>, addOrder);
    QFETCH(QList<int>, shown);
    QFETCH(QColor, expected);

    const QMap<int, QColor> colours{{1, Qt::red}, {2, Qt::green}, {3, Qt::blue}};
    Chart chart(QSize(200, 40));
    auto *pRects = chart.add<TimeRectSeries>();
    for (int level : addOrder)
        pRects->AddTimeRect(kMonday + 3600, 10, kMonday + 7200, 20, colours[level], level);
    pRects->SetShowLevels(shown);
    // A day over 180 pixels is 480 s a pixel, so the segment runs from pixel 17.5 to 25 across and
    // fills rows 10 to 19. The point lies inside it.
    QCOMPARE(chart.paint().pixelColor(20, 15), expected);
}

void TimeLayersTest::clipsSegmentsToTheWindow()
{
    // Plot 10 to 209, one pixel per 432 seconds.
    Chart chart(QSize(220, 30));
    auto *pRects = chart.add<TimeRectSeries>();
    pRects->AddTimeRect(kMonday - 3600, 2, kMonday + 2 * kDay, 6, QColor(Qt::red), 0);
    pRects->AddTimeRect(kMonday - 7200, 10, kMonday, 14, QColor(Qt::blue), 1);
    pRects->AddTimeRect(kMonday + kDay + 1, 40, kMonday + kDay + 3600, 44, QColor(Qt::blue), 2);
    const QImage image = chart.paint();
    // The window's end maps to 10 + 86400 / 432 = 210, and that pixel is painted as well, one
    // beyond the last of the plot.
    QCOMPARE(runsOf(image, 3, Qt::red), QString("10-210"));
    // Ending exactly at the window's start still counts; beginning after its end does not.
    QCOMPARE(runsOf(image, 11, Qt::blue), QString("10-10"));
    // Level 2 begins a second after the window and has no say, or the band would start at 40.
    // Level 1 is then the highest one in the window and overrides the band of level 0.
    QCOMPARE(pRects->BandTop(), 10);
    QCOMPARE(pRects->BandBottom(), 14);
    // The band includes its bottom value for hit tests, although the fill ends one row above it.
    QVERIFY(pRects->IsInBand(QPoint(0, 14)));
    QVERIFY(!pRects->IsInBand(QPoint(0, 15)));
}

void TimeLayersTest::pannedSegmentsStayOnTheirTimes()
{
    Chart chart(QSize(320, 20), kMonday, kMonday + 3600);
    auto *pRects = chart.add<TimeRectSeries>();
    pRects->AddTimeRect(kMonday + 600, 0, kMonday + 1200, 10, QColor(Qt::red), 0);
    pRects->AddTimeRect(kMonday + 2400, 0, kMonday + 3000, 10, QColor(Qt::red), 0);
    // Gives the segments their pixels in the first window. The windows that follow have the same
    // width and so count as pans of it.
    chart.paint();
    // At 12 s a pixel, a shift of 313 s puts the first segment at 10 + 287 / 12, about 34. A shift
    // of 1500.25 s moves it out at the left and leaves only the second, at 85.
    for (const double dShift : {-977.5, 313.0, 1500.25}) {
        chart.panel.m_axisX.SetRange(kMonday + dShift, kMonday + 3600 + dShift);
        const QImage image = chart.paint();
        QStringList expected;
        for (qint64 begin : {kMonday + 600, kMonday + 2400}) {
            const int x = chart.panel.m_axisX.ValueToPixel(double(begin));
            if (x >= 10 && x <= 310)
                expected << QString::number(x);
        }
        QStringList lefts;
        for (const QString &run : runsOf(image, 5, Qt::red).split(' ', Qt::SkipEmptyParts))
            lefts << run.section('-', 0, 0);
        QCOMPARE(lefts.size(), expected.size());
        // One pixel of difference is allowed, since a pixel distance rounded before the pan need
        // not equal one mapped afresh after it.
        for (int i = 0; i < lefts.size(); ++i)
            QVERIFY2(std::abs(lefts[i].toInt() - expected[i].toInt()) <= 1, qPrintable(lefts.join(',')));
    }
}

void TimeLayersTest::keepsGapsOfOnePixel()
{
    // Plot 10 to 109 over 800 s: eight seconds a pixel, so 36 s lies on a half pixel and rounds up to 15.
    Chart chart(QSize(120, 20), 0, 800);
    auto *pRects = chart.add<TimeRectSeries>();
    // An end at 20 s maps to 12.5 and rounds up to 13, so the first two segments merge into 10 to
    // 13. The third starts at 15, which leaves pixel 14 white.
    for (const auto &[begin, end] : {std::pair(0, 20), std::pair(8, 20), std::pair(36, 60)})
        pRects->AddTimeRect(begin, 0, end, 10, QColor(Qt::red), 0);
    QCOMPARE(runsOf(chart.paint(), 5, Qt::red), QString("10-13 15-18"));
    // A pan of exactly one pixel has to move both runs by one and keep their widths and the gap.
    chart.panel.m_axisX.SetRange(-8, 792);
    QCOMPARE(runsOf(chart.paint(), 5, Qt::red), QString("11-14 16-19"));
}

void TimeLayersTest::drawsFarTimesAndKeepsOffScreenBands()
{
    struct Scroll
    {
        int iMin;
        QString strRows; // the pixel rows painted red
    };
    // 2040-06-01 and 1969-12-31, beyond 32 bits and below zero.
    for (const qint64 day : {qint64(2222121600), qint64(-kDay)}) {
        Chart chart(QSize(220, 60), double(day), double(day + kDay));
        auto *pRects = chart.add<TimeRectSeries>();
        pRects->m_bValueMapped = true;
        // Half a day is 100 pixels at 432 s each and 4320 s are 10 more, so the segment runs from
        // pixel 110 to 120.
        pRects->AddTimeRect(day + kDay / 2, 20, day + kDay / 2 + 4320, 30, QColor(Qt::red), 0);
        // Scrolled so far that the row touches the last pixel row, the first, or neither.
        for (const Scroll &scroll :
             {Scroll{0, "20-29"}, Scroll{-39, "59-59"}, Scroll{29, "0-0"}, Scroll{30, ""}, Scroll{100, ""}}) {
            chart.panel.m_axisY.SetRange(scroll.iMin, scroll.iMin + 60);
            const QImage image = chart.paint();
            // The transform swaps x and y, so what runsOf reads as row 115 is column 115 of the
            // picture, in the middle of the segment. With a minimum of 29 the rows are -9 to 0, of
            // which only row 0 is visible.
            QCOMPARE(runsOf(image.transformed(QTransform(0, 1, 1, 0, 0, 0)), 115, Qt::red), scroll.strRows);
            if (!scroll.strRows.isEmpty())
                QCOMPARE(runsOf(image, scroll.strRows.section('-', 0, 0).toInt(), Qt::red), QString("110-120"));
            // A row out of sight keeps its band for hit tests.
            QCOMPARE(pRects->BandTop(), 20 - scroll.iMin);
            QCOMPARE(pRects->BandBottom(), 30 - scroll.iMin);
            QVERIFY(pRects->IsInBand(QPoint(0, 25 - scroll.iMin)));
            // The bottom value 30 still belongs to the band, so 31 is the first value outside it.
            QVERIFY(!pRects->IsInBand(QPoint(0, 31 - scroll.iMin)));
        }
    }
}

void TimeLayersTest::trimsRangesToRecordedTime_data()
{
    QTest::addColumn<QList<QList<qint64>>>("rects"); // level, begin, end
    QTest::addColumn<qint64>("begin");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("expected");

    const QList<QList<qint64>> two{{0, 100, 200}, {0, 300, 400}};
    // Only the outer ends are trimmed. The gap from 200 to 300 stays inside the result, which is
    // one range from the first to the last recorded moment asked for.
    QTest::newRow("both ends recorded") << two << qint64(150) << qint64(350) << "150..350";
    QTest::newRow("in the gap") << two << qint64(210) << qint64(290) << "none";
    QTest::newRow("begin in the gap") << two << qint64(210) << qint64(350) << "300..350";
    QTest::newRow("end in the gap") << two << qint64(150) << qint64(250) << "150..200";
    QTest::newRow("around everything") << two << qint64(0) << qint64(500) << "100..400";
    // Over all levels whatever their order; an emptied level or one without later segments changes nothing.
    const QList<QList<qint64>> levels{{5, 300, 400}, {2, 100, 120}, {7, 500, 600}, {7, 140, 160}};
    QTest::newRow("several unsorted levels") << levels << qint64(130) << qint64(450) << "140..400";
    QTest::newRow("only a late level") << levels << qint64(410) << qint64(700) << "500..600";
    QTest::newRow("before 1970") << QList<QList<qint64>>{{1, -500, -100}} << qint64(-1000) << qint64(-300)
                                 << "-500..-300";
    QTest::newRow("no segments") << QList<QList<qint64>>{} << qint64(0) << qint64(10) << "none";
}

void TimeLayersTest::trimsRangesToRecordedTime()
{
    QFETCH(QList<QList<qint64>>, rects);
    QFETCH(qint64, begin);
    QFETCH(qint64, end);
    QFETCH(QString, expected);

    TimeRectSeries series;
    // Leaves a level that exists but holds nothing, so every row of the table also runs with an
    // emptied level present.
    series.AddTimeRect(900, 0, 950, 1, QColor(Qt::red), 9);
    series.RemoveLevel(9);
    for (const QList<qint64> &rect : rects)
        series.AddTimeRect(rect[1], 0, rect[2], 1, QColor(Qt::red), int(rect[0]));
    qint64 outBegin = -1;
    qint64 outEnd = -1;
    const bool bValid = series.GetValidRange(begin, end, outBegin, outEnd);
    QCOMPARE(bValid, expected != "none");
    // The two methods must agree on whether anything is recorded in the range.
    QCOMPARE(series.IntersectsRange(begin, end), bValid);
    QCOMPARE(bValid ? QStringLiteral("%1..%2").arg(outBegin).arg(outEnd) : QString("none"), expected);
}

void TimeLayersTest::findsRowsByBoundaries_data()
{
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");

    QTest::newRow("above the rows") << 0 << 49 << -1;
    QTest::newRow("top of row 0") << 0 << 50 << 0;
    // Boundaries lie at 50, 74, 98 and 122. A point on one that two rows share belongs to the
    // upper row.
    QTest::newRow("shared edge goes up") << 0 << 74 << 0;
    QTest::newRow("row 2") << 0 << 100 << 2;
    QTest::newRow("bottom edge") << 0 << 122 << 2;
    QTest::newRow("below the rows") << 0 << 123 << -1;
    // 60 plus the scroll of 24 is value 84, between 74 and 98, so row 1.
    QTest::newRow("scrolled by a row") << 24 << 60 << 1;
}

void TimeLayersTest::findsRowsByBoundaries()
{
    QFETCH(int, scroll);
    QFETCH(int, y);
    QFETCH(int, row);

    Chart chart(QSize(200, 200));
    chart.panel.m_axisY.SetRange(scroll, scroll + 200);
    chart.paint();
    auto *pSelect = chart.add<vorel::SelectRectSeries>();
    // Without boundaries there are no rows to hit, wherever the point lies.
    QCOMPARE(pSelect->RowAt(QPoint(0, y)), -1);
    for (int i = 0; i <= 3; ++i)
        pSelect->AddPoint(0, 50 + 24 * i);
    QCOMPARE(pSelect->RowAt(QPoint(0, y)), row);
    // Row 7 does not exist here, so it shows whether a miss leaves the selection as it was.
    pSelect->SetSelectedRow(7);
    pSelect->SelectRowAt(QPoint(0, y));
    QCOMPARE(pSelect->GetSelectedRow(), row < 0 ? 7 : row);
}

void TimeLayersTest::keepsMarqueeRangesOfOneRow()
{
    vorel::SelectRectSeries select;
    select.SetSelectedRow(2);
    // Both outputs start with other values, so the checks prove that the call overwrites them even
    // when there is nothing to report: the row becomes -1 as an unsigned number and the list
    // becomes empty.
    uint uRow = 0;
    QList<Range> ranges{{1, 2}};
    select.GetSelectedRanges(uRow, ranges);
    QCOMPARE(uRow, 0xFFFFFFFFu);
    QVERIFY(ranges.isEmpty());

    // Given back to front on purpose; the range has to come out as 200 to 500.
    select.AddSelectedRange(1, 500, 200);
    select.AddSelectedRange(1, 600, 700);
    select.GetSelectedRanges(uRow, ranges);
    QCOMPARE(uRow, 1u);
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges[0].begin, 200.0);
    QCOMPARE(ranges[0].end, 500.0);
    QCOMPARE(ranges[1].begin, 600.0);

    // Clearing a row that does not hold the marquee must leave it alone. Clearing the right one
    // drops the ranges but not the selected row, which is kept apart.
    select.ClearRangesOfRow(0);
    QCOMPARE(select.GetMarqueeRow(), 1);
    select.ClearRangesOfRow(1);
    QCOMPARE(select.GetMarqueeRow(), -1);
    select.GetSelectedRanges(uRow, ranges);
    QVERIFY(ranges.isEmpty());
    QCOMPARE(select.GetSelectedRow(), 2);
}

void TimeLayersTest::paintsSelectionAndVisibleMarquee()
{
    // Plot 10 to 109 over 1000 s: one pixel per 10 s.
    Chart chart(QSize(120, 100), 0, 1000);
    chart.option.m_colorSelectGridLine = Qt::blue;
    chart.option.m_colorSelectRect = Qt::red;
    chart.option.m_dSelectRectOpacity = 1;
    auto *pSelect = chart.add<vorel::SelectRectSeries>();
    for (int i = 0; i <= 2; ++i)
        pSelect->AddPoint(0, 10 + 24 * i);
    pSelect->SetSelectedRow(0);
    // Begins left of the window, and its end maps to 10 + 200 / 10 = 30. The second range, from
    // 500 to 503, has both ends on pixel 60.
    pSelect->AddSelectedRange(1, -300, 200);
    pSelect->AddSelectedRange(1, 500, 503);

    QImage image = chart.paint();
    // The frame of row 0 follows its boundaries at 10 and 34 and spans the whole view, margins
    // included. Between them only the outermost columns are painted.
    QCOMPARE(runsOf(image, 10, Qt::blue), QString("0-119"));
    QCOMPARE(runsOf(image, 20, Qt::blue), QString("0-0 119-119"));
    QCOMPARE(runsOf(image, 34, Qt::blue), QString("0-119"));
    // The ranges are stored but not drawn until the option below opens the marquee.
    QCOMPARE(runsOf(image, 40, Qt::red), QString(""));

    chart.option.m_bOpenSelectRect = true;
    image = chart.paint();
    // From the window's start, one pixel short at the right; a range within one pixel leaves nothing.
    QCOMPARE(runsOf(image, 35, Qt::red), QString("10-29"));
    // Row 1 lies between the boundaries 34 and 58. The fill starts just below the upper one and
    // ends at 56, clear of the lower.
    QCOMPARE(runsOf(image, 56, Qt::red), QString("10-29"));
    QCOMPARE(runsOf(image, 57, Qt::red), QString());
}

void TimeLayersTest::keysTagsByTheirBegin()
{
    // Plot 10 to 209 over 2000 s: one pixel per 10 s.
    Chart chart(QSize(220, 60), 1000, 3000);
    chart.option.m_colorTag = Qt::red;
    auto *pTags = chart.add<vorel::TagSeries>();
    pTags->AddTag(500, 30, 1050, 40, "Gate opened");
    pTags->AddTag(1100, 30, 1200, 40, "Too close for an icon");
    pTags->AddTag(2000, 30, 2000, 40, "Parcel left");

    QImage image = chart.paint();
    // The first tag is cut at the window's start, and its end at pixel 15 is left out, hence 10 to
    // 14. The last has no length but still gets one pixel.
    QCOMPARE(runsOf(image, 35, Qt::red), QString("10-14 20-29 110-110"));
    qint64 key = 0;
    QVERIFY2(!pTags->TagAt(QPoint(15, 15), key), "no pixmap, no icon");

    QPixmap icon(18, 18);
    icon.fill(Qt::blue);
    chart.option.m_pixTag = icon;
    image = chart.paint();
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::blue));

    struct Hit
    {
        // The icon is 18 pixels wide and high and sits at the tag's pixel, no further left than
        // the plot, so the first covers 10 to 27 both ways. The second tag starts at pixel 20,
        // under that icon, and gets none, so (32, 15) hits nothing.
        QPoint pt;
        qint64 key;
    };
    // The first tag begins before the window, yet its icon answers with its begin.
    for (const Hit &hit :
         {Hit{{10, 10}, 500}, Hit{{27, 27}, 500}, Hit{{32, 15}, 0}, Hit{{110, 10}, 2000}, Hit{{128, 10}, 0}}) {
        // Reset each time, so that a miss cannot pass or fail on the key left by the hit before
        // it.
        key = 0;
        QCOMPARE(pTags->TagAt(hit.pt, key), hit.key != 0);
        QCOMPARE(key, hit.key);
    }
    QCOMPARE(pTags->TagText(500), QString("Gate opened"));
    pTags->RemoveTag(500);
    QCOMPARE(pTags->TagText(500), QString());
    QCOMPARE(pTags->TagText(1100), QString("Too close for an icon"));
    // No tag begins at 1234, so this call has nothing to remove and must simply return.
    pTags->RemoveTag(1234);
    pTags->Clear();
    QVERIFY(!pTags->TagAt(QPoint(110, 10), key));
    QCOMPARE(runsOf(chart.paint(), 35, Qt::red), QString());
}

HALVEX_TEST_MAIN(TimeLayersTest)
#include "TimeLayersTest.moc"
