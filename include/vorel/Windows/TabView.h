#pragma once

#include <vorel/Export.h>

#include <QGraphicsView>
#include <QPointer>

#include <memory>

namespace vorel {

class TabScene;

namespace detail {
struct TabSkin;
} // namespace detail

/// Shows a TabScene, sizes the scene to itself and carries the strip's skin as properties for style sheets,
/// for example `vorel--TabView { qproperty-m_pmSel: url(:/tabs/selected.png); }`.
///
/// Skin values written here reach the tabs at the scene's next layout (the next resize or tab change). The
/// view does not own the scene; it watches it and does nothing once the scene is gone.
class HALVEX_EXPORT TabView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBkgroundPixmap WRITE SetBkgroundPixmap)
    Q_PROPERTY(QPixmap m_pmArrow READ GetArrowPixmap WRITE SetArrowPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ GetArrowItemSelPixmap WRITE SetArrowItemSelPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ GetArrowItemHoverPixmap WRITE SetArrowItemHoverPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ GetArrowItemUnselPixmap WRITE SetArrowItemUnselPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ GetSelPixmap WRITE SetSelPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ GetUnSelPixmap WRITE SetUnSelPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ GetClosePixmap WRITE SetClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ GetCloseHoverPixmap WRITE SetCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ GetTabLinePixmap WRITE SetTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ GetTabTextColor WRITE SetTabTextColor)

public:
    TabView(TabScene *pScene, QWidget *parent);
    ~TabView() override;

    QPixmap GetBkgroundPixmap() const;
    /// The view's background becomes the pixmap.
    void SetBkgroundPixmap(const QPixmap &pixmap);
    QPixmap GetArrowPixmap() const;
    void SetArrowPixmap(const QPixmap &pixmap);
    QPixmap GetArrowItemSelPixmap() const;
    void SetArrowItemSelPixmap(const QPixmap &pixmap);
    QPixmap GetArrowItemHoverPixmap() const;
    void SetArrowItemHoverPixmap(const QPixmap &pixmap);
    QPixmap GetArrowItemUnselPixmap() const;
    void SetArrowItemUnselPixmap(const QPixmap &pixmap);
    QPixmap GetSelPixmap() const;
    void SetSelPixmap(const QPixmap &pixmap);
    QPixmap GetUnSelPixmap() const;
    void SetUnSelPixmap(const QPixmap &pixmap);
    QPixmap GetClosePixmap() const;
    void SetClosePixmap(const QPixmap &pixmap);
    QPixmap GetCloseHoverPixmap() const;
    void SetCloseHoverPixmap(const QPixmap &pixmap);
    QPixmap GetTabLinePixmap() const;
    void SetTabLinePixmap(const QPixmap &pixmap);
    QColor GetTabTextColor() const;
    void SetTabTextColor(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QPointer<TabScene> m_pScene;
    QPixmap m_pmBackground;
    std::unique_ptr<detail::TabSkin> m_pSkin;
};

} // namespace vorel
