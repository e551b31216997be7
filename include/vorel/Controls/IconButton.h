#pragma once

#include <vorel/Export.h>

#include <QPixmap>
#include <QPushButton>

namespace vorel {

/// A button that paints nothing but its pixmap, centred, at its own size: no bevel, text or focus frame.
///
/// With open animation on, the pixmap is drawn at the opacity m_fIconOpacity (1.0 at first), which
/// AnimateShow() fades. The button takes no keyboard focus.
class HALVEX_EXPORT IconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit IconButton(QWidget *parent = nullptr);
    ~IconButton() override;

    float GetIconOpacity() const { return m_fIconOpacity; }
    /// Repaints.
    void SetIconOpacity(float opacity);

    bool IsOpenAnimation() const { return m_bOpenAnimation; }
    /// Whether painting applies the opacity. Does not repaint.
    void SetOpenAnimation(bool on);

    QPixmap GetPixmap() const { return m_pixmap; }
    /// Repaints.
    void SetPixmap(const QPixmap &pixmap);

    /// Fades the opacity to 1.0 (`show`) or 0.0 in 160 ms, from wherever it stands. It neither shows nor hides
    /// the button and ignores IsOpenAnimation(): check that first.
    void AnimateShow(bool show);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
};

} // namespace vorel
