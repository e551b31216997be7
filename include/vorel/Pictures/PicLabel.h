#pragma once

#include <vorel/Pictures/PicBaseLabel.h>

#include <QColor>

#include <memory>

class QCheckBox;
class QPainter;

namespace vorel {

namespace detail {
class LazyPicture;
} // namespace detail

/// The standard tile: a picture scaled into the tile (aspect ratio ignored) inside four margins, a selection
/// frame, an optional caption under a square picture, an optional check box at the bottom left and a loading
/// animation.
///
/// A fresh tile shows the default picture "ChannelCapture/example_pic.png" beside the program. A path that names
/// no file changes only the id, so the previous picture stays; a file that does not decode leaves no picture.
/// A file is read when it is put but decoded only when the tile is painted or GetPixmap() asks for it, and the
/// tile keeps only a copy of the picture scaled to its picture rectangle.
/// While animating it shows ":/Dunmoor/Pictrue/Images/Public/Control/Pictrue/ImportStream.png" with the
/// animation frame in the bottom-right corner. The selection colour is the property `m_colorSel` for style
/// sheets. The tile never selects itself: a press is reported and passed on to the parent.
class HALVEX_EXPORT PicLabel : public PicBaseLabel
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel READ GetSelColor WRITE SetSelColor)

public:
    explicit PicLabel(QWidget *parent = nullptr);
    PicLabel(int iLeft, int iTop, int iRight, int iBottom, QWidget *parent = nullptr);
    ~PicLabel() override;

    /// Loads the file at the path, written with either slash. The path is stored as given.
    void PutPicture(unsigned int uLsh, QString strPath) override;
    /// A non-null pixmap also resizes the tile to its size.
    void PutPicture(const QPixmap &pixmap);
    void PutPicture(unsigned int uLsh, const QPixmap &pixmap);
    void SetSelected(bool bSelected) override;
    void SetCheckBoxVisible(bool bVisible) override;
    bool GetCheckBoxVisible() override;
    void SetChckBoxState(bool bChecked) override;
    bool GetChckBoxState() override;
    /// Sets the widget's tool tip; the base's stored text stays as it was.
    void SetTips(const QString &strTips) override;
    void SetAnimationState(int iState) override;

    /// The caption, drawn as plain text; it also becomes the tool tip.
    void SetText(const QString &strText);
    /// The full picture; a file's picture is decoded again on every call.
    QPixmap GetPixmap();
    QColor GetSelColor() const;
    void SetSelColor(const QColor &color);
    /// Drawn under the picture, scaled to the picture rectangle.
    void SetBackgroundPixmap(const QPixmap &pixmap);

Q_SIGNALS:
    void SignalDoubleClicked(uint uLsh);
    /// On every press, before the press goes on to the parent.
    void SignalPicLabelClicked();
    void SignalLeaveEvent();
    void SignalPicCheckStateChanged();

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

    /// Draws the picture scaled into `rect`, aspect ratio ignored, with the painter's fast transformation.
    void drawPicture(QPainter &painter, const QRect &rect);

    /// The default picture or the one given as a pixmap; null while a file's picture is shown.
    QPixmap m_pixPicture;

private:
    QCheckBox *checkBox();

    std::unique_ptr<detail::LazyPicture> m_pFilePicture;
    QPixmap m_pixBackground;
    QColor m_colorSel{255, 255, 0, 255};
    int m_iLeft = 2;
    int m_iTop = 2;
    int m_iRight = 2;
    int m_iBottom = 2;
    QString m_strText;
    QCheckBox *m_pCheckBox = nullptr;
};

} // namespace vorel
