#pragma once

#include <vorel/Common/Widget.h>

#include <QImage>
#include <QPixmap>

namespace vorel {

/// Shows an image stretched to the widget's whole size, at a chosen resolution.
///
/// The scale is the resolution in per cent of the source image: at 50 the picture is first reduced to half
/// its width and height and then stretched to the widget, so it looks coarser but keeps its place. The aspect
/// ratio is not kept. A resize rescales the picture on the next paint; a paint without a size change reuses it.
class HALVEX_EXPORT DisplayWidget : public Widget
{
    Q_OBJECT

public:
    explicit DisplayWidget(QImage image = QImage(), float scale = 100, QWidget *parent = nullptr);
    explicit DisplayWidget(QWidget *parent);

    /// Replaces the source and reduces it at the current scale.
    void setImage(QImage image);
    /// Reduces the source to `scale` per cent of its width and height and repaints at once.
    void setScale(float scale);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QImage m_imgSource;
    QImage m_imgScaled;
    QPixmap m_pmDisplay;
    float m_fScale = 100;
    int m_iCachedWidth = 0;
    int m_iCachedHeight = 0;
    bool m_bRescale = false;
};

} // namespace vorel
