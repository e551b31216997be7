/*
 * Turns painter calls into text that tests can compare. A QPainter opened on the device gets the
 * nested engine, whose overrides append a line for the primitives they record, and the device
 * hands those lines out until clear empties them. State reaches the engine separately from
 * drawing, so the brush is remembered for the fills that follow.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>
#include <QTextItem>

namespace support {

/// A paint device that draws nothing and writes down what it was asked to draw, one short line per call:
/// "fill x,y wxh #rrggbb", "text 'hh:mm' x", "path x1,y1-x2,y2" and "pixmap x,y wxh". Tests compare those
/// lines instead of pixels, so no font or antialiasing enters the result.
class PaintRecorder : public QPaintDevice
{
public:
    explicit PaintRecorder(QSize size)
        : m_size(size)
    {}

    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList lines() const { return m_engine.m_lines; }
    QStringList linesStartingWith(const QString &strKind) const
    {
        QStringList listLines;
        for (const QString &strLine : m_engine.m_lines) {
            // The added space makes the whole first word count, so a kind that merely begins with
            // the same letters is not picked up.
            if (strLine.startsWith(strKind + ' '))
                listLines << strLine;
        }
        return listLines;
    }
    void clear() { m_engine.m_lines.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // A fixed resolution makes point sizes come out the same on any screen.
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for this ratio as an integer multiplied by a scale factor, so the bare
            // factor means a ratio of 1.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        Engine()
            : QPaintEngine(AllFeatures)
        {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            // Only changed parts of the state are flagged, so the last brush stays valid until the
            // next change.
            if (state.state() & DirtyBrush)
                m_brush = state.brush();
        }
        Type type() const override { return User; }

        void drawRects(const QRect *pRects, int iCount) override
        {
            for (int i = 0; i < iCount; ++i) {
                const QRect &r = pRects[i];
                m_lines << QStringLiteral("fill %1,%2 %3x%4 %5")
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(m_brush.color().name());
            }
        }
        void drawRects(const QRectF *pRects, int iCount) override
        {
            for (int i = 0; i < iCount; ++i) {
                // Fractions are rounded, x 2.6 to 3 for example, and the integer overload then
                // writes the line in the one format.
                const QRect r = pRects[i].toRect();
                drawRects(&r, 1);
            }
        }
        void drawTextItem(const QPointF &pt, const QTextItem &item) override
        {
            m_lines << QStringLiteral("text '%1' %2").arg(item.text()).arg(pt.x());
        }
        void drawPath(const QPainterPath &path) override
        {
            // A path through 0,0, 10,0 and 10,5 gives two lines, one per straight piece. Moves and
            // curves write none, and an empty path never enters the loop.
            for (int i = 0; i + 1 < path.elementCount(); ++i) {
                const QPainterPath::Element a = path.elementAt(i);
                const QPainterPath::Element b = path.elementAt(i + 1);
                if (b.isLineTo())
                    m_lines << QStringLiteral("path %1,%2-%3,%4").arg(a.x).arg(a.y).arg(b.x).arg(b.y);
            }
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF &target, const QPixmap &, const QRectF &) override
        {
            const QRect r = target.toRect();
            m_lines << QStringLiteral("pixmap %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        }

        QStringList m_lines;
        QBrush m_brush;
    };

    QSize m_size;
    // Mutable because paintEngine is const in QPaintDevice, yet must give out an engine that
    // painting can change.
    mutable Engine m_engine;
};

} // namespace support
