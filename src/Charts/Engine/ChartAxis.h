#pragma once

#include <cmath>

namespace vorel {

class AxisPanel;

namespace detail {

/// Far beyond any screen, yet far from int overflow once the start pixel is added.
constexpr double kAxisPixelLimit = 1 << 29;

/// Half up, as qRound does for doubles, after clamping to the safe range; NaN gives 0. Inline because every
/// segment of every frame passes through it.
inline int RoundAxisPixel(double d)
{
    if (std::isnan(d))
        return 0;
    d = d < -kAxisPixelLimit ? -kAxisPixelLimit : (d > kAxisPixelLimit ? kAxisPixelLimit : d);
    if (d >= 0)
        return static_cast<int>(d + 0.5); // NOLINT(bugprone-incorrect-roundings): d is not negative here
    const int k = static_cast<int>(d - 1);
    return k + static_cast<int>(d - k + 0.5); // NOLINT(bugprone-incorrect-roundings): d - k is positive
}

} // namespace detail

/// One axis of a chart panel: maps values of [m_dMin, m_dMax] to pixels of the panel's plot rectangle.
///
/// The panel lays its axes out before each paint (UpdateFromPanel); until then the pixel fields are 0.
/// Owners move a visible window by writing m_dMin and m_dMax directly and rendering again, which is why
/// the fields are open. Pixels are rounded half up and clamped to a safe int range, so far-off values
/// (a time decades outside the window) land off-screen instead of wrapping.
class ChartAxis
{
public:
    ChartAxis() = default;
    virtual ~ChartAxis() = default;

    /// The pixel of value v: from m_iStart on a plain axis, from 0 (the plot top) on a reversed one.
    int ValueToPixel(double v) const
    {
        if (m_bReversed)
            return detail::RoundAxisPixel((m_dMax - v) * m_dScale);
        return m_iStart + detail::RoundAxisPixel((v - m_dMin) * m_dScale);
    }
    /// The value at pixel p; undefined (inf or NaN) while the axis has no length.
    double PixelToValue(int p) const;

    /// Takes start, end and length from the panel's plot rectangle, then the scale.
    void UpdateFromPanel();
    void UpdateLength();
    /// Range from the bounds; scale = length / range when auto-scaled (0 for an empty range), else 1.
    void UpdateScale();

    void GetRange(double &dMin, double &dMax) const;
    /// The pixel fields follow at the next UpdateFromPanel().
    void SetRange(double dMin, double dMax);

    void SetHorizontal(bool bHorizontal);
    void SetReversed(bool bReversed);

    void SetPanel(AxisPanel *pPanel);
    AxisPanel *GetPanel() const;

    AxisPanel *m_pPanel = nullptr; ///< not owned
    double m_dMin = 0;
    double m_dMax = 100;
    bool m_bHorizontal = true;
    bool m_bReversed = false;
    bool m_bAutoScale = true;
    int m_iStart = 0;
    int m_iEnd = 0; ///< the pixel after the last one
    int m_iLength = 0;
    double m_dScale = 0; ///< pixels per value unit
    double m_dRange = 0;
};

} // namespace vorel
