#include "Bench.h"

#include <vorel/Windows/DisplayWidget.h>

#include <QPainter>

namespace {

constexpr int kFrames = 20;

/// As a decoder hands it over: 24 bits a pixel, which a pixmap has to convert.
QImage cameraFrame(int iFrame)
{
    QImage frame(1920, 1080, QImage::Format_RGB888);
    frame.fill(QColor(40 + iFrame, 60, 80));
    return frame;
}

/// A display that makes its pixmap when given a frame, and again when painting it at its own size.
class PixmapPerFrame : public QWidget
{
public:
    void setImage(const QImage &image)
    {
        m_imgScaled = image.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        m_pmDisplay = QPixmap::fromImage(m_imgScaled);
        repaint();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_imgScaled.isNull())
            return;
        m_pmDisplay = QPixmap::fromImage(m_imgScaled.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QPainter(this).drawPixmap(0, 0, m_pmDisplay);
    }

private:
    QImage m_imgScaled;
    QPixmap m_pmDisplay;
};

template <typename Display>
void playFrames(bench::Run &run, Display &display)
{
    QVector<QImage> frames;
    for (int i = 0; i < kFrames; ++i)
        frames << cameraFrame(i);
    display.resize(640, 360);
    display.show();
    bench::flushEvents();
    run.time([&] {
        for (const QImage &frame : qAsConst(frames))
            display.setImage(frame);
    });
    const QImage shown = display.grab().toImage();
    run.check(shown.pixelColor(320, 180) == QColor(40 + kFrames - 1, 60, 80), "the last frame was not shown");
}

const bench::Comparison showCameraFrames(
    "Windows/show 20 full-HD camera frames in a display widget",
    [](bench::Run &run) {
        vorel::DisplayWidget display;
        playFrames(run, display);
    },
    [](bench::Run &run) {
        PixmapPerFrame display;
        playFrames(run, display);
    });

} // namespace
