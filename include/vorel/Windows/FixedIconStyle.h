#pragma once

#include <vorel/Export.h>

#include <QProxyStyle>

namespace vorel {

/// A proxy style that gives menu icons one size, in pixels; every other metric is the base style's.
class HALVEX_EXPORT FixedIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit FixedIconStyle(int iconSize = 24);
    ~FixedIconStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_iIconSize = 24;
};

} // namespace vorel
