#pragma once

#include <vorel/Windows/FancyTitle.h>

class QLabel;

namespace vorel {

class HBoxLayout;
class TitleLabel;

/// A simple title bar that moves its window when dragged: an icon, the centred title, then the host's widgets.
///
/// The icon, "pIconLabel", is hidden until SetTitleIcon() gives it a picture. The title, "pTitleLabel", is a
/// TitleLabel that takes all spare width, so it stays centred on the whole bar. AddWidget() and AddLayout()
/// append after the title.
class HALVEX_EXPORT TitleWidget : public FancyTitle
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget *parent = nullptr);
    ~TitleWidget() override;

    void SetTitle(const QString &strTitle);
    QString GetTitle();
    /// Drawn in place of the title text.
    void SetTitlePixmap(const QPixmap &pixmap);
    /// Aligns the title's pixmap and text alike.
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    /// A null pixmap hides the icon; any other shows it.
    void SetTitleIcon(const QPixmap &pixmap);

    void AddWidget(QWidget *pWidget);
    void AddLayout(QLayout *pLayout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

private:
    QLabel *m_pIconLabel = nullptr;
    TitleLabel *m_pTitleLabel = nullptr;
    HBoxLayout *m_pLayout = nullptr;
};

} // namespace vorel
