/*
 * A tile that paints one picture with an optional selection border, caption, check box and
 * animation. The picture comes either from a file, held by m_pFilePicture and decoded when
 * painted, or from m_pixPicture; the PutPicture() overloads switch between the two. paintEvent()
 * reads the state that the setters leave, and the mouse and leave handlers emit their signals
 * before passing the event on.
 */
#include <vorel/Common/Paths.h>
#include <vorel/Pictures/PicLabel.h>

#include "Common/LiteralText.h"
#include "Pictures/LazyPicture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vorel {

namespace {

const QString kDefaultPicture = QStringLiteral("ChannelCapture/example_pic.png");
const QString kImportStream = QStringLiteral(":/Dunmoor/Pictrue/Images/Public/Control/Pictrue/ImportStream.png");
constexpr int kCaptionHeight = 20;
constexpr int kAnimationSide = 44;

// The file to read for a path that may be written with backslashes: the path itself when it names a file,
// else its forward-slash copy when that does, else nothing.
QString existingFile(const QString &strPath)
{
    if (strPath.isEmpty())
        return {};
    if (QFileInfo::exists(strPath))
        return strPath;
    QString strSlashed = strPath;
    strSlashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo::exists(strSlashed) ? strSlashed : QString();
}

} // namespace

PicLabel::PicLabel(QWidget *parent)
    : PicLabel(2, 2, 2, 2, parent)
{}

// The default picture shows until another is put. The four margins apply while there is no
// caption.
PicLabel::PicLabel(int iLeft, int iTop, int iRight, int iBottom, QWidget *parent)
    : PicBaseLabel(parent)
    , m_pixPicture(GetTargetPathFile(kDefaultPicture))
    , m_iLeft(iLeft)
    , m_iTop(iTop)
    , m_iRight(iRight)
    , m_iBottom(iBottom)
{}

PicLabel::~PicLabel() = default;

void PicLabel::PutPicture(unsigned int uLsh, QString strPath)
{
    m_uLsh = uLsh;
    const QString strFile = existingFile(strPath);
    // When neither spelling of the path names a file, only the id changes; the old picture and
    // path stay.
    if (!strFile.isEmpty()) {
        m_strPicPath = strPath;
        m_pixPicture = QPixmap();
        m_pFilePicture = std::make_unique<detail::LazyPicture>(strFile);
    }
    update();
}

void PicLabel::PutPicture(const QPixmap &pixmap)
{
    // drawPicture() and GetPixmap() prefer the file picture, so it has to go for the pixmap to
    // show.
    m_pFilePicture.reset();
    m_pixPicture = pixmap;
    // The tile takes on the pixmap's size; a null pixmap leaves the size alone and paints no
    // picture.
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void PicLabel::PutPicture(unsigned int uLsh, const QPixmap &pixmap)
{
    m_uLsh = uLsh;
    PutPicture(pixmap);
    update();
}

void PicLabel::SetSelected(bool bSelected)
{
    if (bSelected == m_bSelected)
        return;
    m_bSelected = bSelected;
    update();
}

void PicLabel::SetCheckBoxVisible(bool bVisible)
{
    m_bCheckBoxVisible = bVisible;
    if (bVisible || m_pCheckBox)
        checkBox()->setVisible(bVisible);
}

bool PicLabel::GetCheckBoxVisible()
{
    return m_bCheckBoxVisible;
}

void PicLabel::SetChckBoxState(bool bChecked)
{
    // A missing box counts as unchecked, so clearing it makes none. A change made here emits
    // SignalPicCheckStateChanged just as a click does.
    if (bChecked || m_pCheckBox)
        checkBox()->setChecked(bChecked);
}

bool PicLabel::GetChckBoxState()
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

// A page holds hundreds of tiles that mostly never show their check box, so it is made when first needed.
QCheckBox *PicLabel::checkBox()
{
    if (!m_pCheckBox) {
        m_pCheckBox = new QCheckBox(this);
        // Ticking a box that is made here must not make it show; SetCheckBoxVisible() decides
        // that.
        m_pCheckBox->hide();
        connect(m_pCheckBox, &QCheckBox::stateChanged, this, &PicLabel::SignalPicCheckStateChanged);
    }
    return m_pCheckBox;
}

void PicLabel::SetTips(const QString &strTips)
{
    setToolTip(strTips);
}

void PicLabel::SetAnimationState(int iState)
{
    PicBaseLabel::SetAnimationState(iState);
}

void PicLabel::SetText(const QString &strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    // The caption may be cut short, so the tooltip carries the text too, replacing tips set
    // earlier.
    SetTips(detail::literalText(m_strText));
}

QPixmap PicLabel::GetPixmap()
{
    // A file picture is decoded at full size on each call, so callers should keep the result.
    return m_pFilePicture ? m_pFilePicture->full() : m_pixPicture;
}

void PicLabel::drawPicture(QPainter &painter, const QRect &rect)
{
    // A file's copy already has the rectangle's size, so it is drawn as it stands.
    if (m_pFilePicture)
        painter.drawPixmap(rect.topLeft(), m_pFilePicture->scaled(rect.size()));
    else if (!m_pixPicture.isNull())
        painter.drawPixmap(rect, m_pixPicture);
}

QColor PicLabel::GetSelColor() const
{
    return m_colorSel;
}

void PicLabel::SetSelColor(const QColor &color)
{
    m_colorSel = color;
}

void PicLabel::SetBackgroundPixmap(const QPixmap &pixmap)
{
    m_pixBackground = pixmap;
}

void PicLabel::paintEvent(QPaintEvent *pEvent)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.save();

    if (m_bSelected)
        painter.setPen(QPen(m_colorSel, 2.5));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, 0, w - 2.5, h - 1.5));

    // Both corner points are inclusive: width 100 with margins of 2 spans pixels 2 to 97.
    QRect rcPicture(QPoint(m_iLeft, m_iTop), QPoint(w - 1 - m_iRight, h - 1 - m_iBottom));
    if (!m_strText.isEmpty()) {
        // With a caption the picture becomes a centred square and the margins no longer apply: at
        // 100x120 the side is 95, starting at x 2 and y 5, and the caption starts at y 99.
        const int iSide = h - 25;
        rcPicture = QRect((w - iSide) / 2, 5, iSide, iSide);
        const QRect rcCaption(0, h - 21, w, kCaptionHeight);
        painter.setPen(Qt::black);
        painter.drawText(rcCaption, Qt::AlignHCenter | Qt::TextWordWrap,
                         fontMetrics().elidedText(m_strText, Qt::ElideRight, w));
    }
    painter.setPen(Qt::NoPen);

    // Drawn first, so that it shows through transparent parts of the picture.
    if (!m_pixBackground.isNull())
        painter.drawPixmap(rcPicture, m_pixBackground);
    // SetCheckBoxVisible(true) has made the box by now; its place depends on the tile's height.
    if (m_bCheckBoxVisible)
        m_pCheckBox->move(m_iLeft, h - 15 - m_iTop - m_iBottom);

    // While animating, kImportStream stands in for the picture, so no file is decoded, and the
    // current frame goes into the bottom right corner.
    if (m_bAnimating)
        painter.drawPixmap(rcPicture, QPixmap(kImportStream));
    else
        drawPicture(painter, rcPicture);
    if (m_bAnimating)
        painter.drawPixmap(QRect(w - kAnimationSide, h - kAnimationSide, kAnimationSide, kAnimationSide),
                           m_pixAnimationFrame);

    painter.restore();
    // Must end before QFrame::paintEvent(), which opens its own painter: Qt allows one active
    // painter per widget.
    painter.end();
    QFrame::paintEvent(pEvent);
}

// A slot may delete the tile, or its list with it: then the event stops here.
void PicLabel::mousePressEvent(QMouseEvent *pEvent)
{
    QPointer<PicLabel> pGuard(this);
    emit SignalPicLabelClicked();
    if (pGuard)
        QWidget::mousePressEvent(pEvent);
}

void PicLabel::mouseDoubleClickEvent(QMouseEvent *pEvent)
{
    QPointer<PicLabel> pGuard(this);
    emit SignalDoubleClicked(m_uLsh);
    if (pGuard)
        QWidget::mouseDoubleClickEvent(pEvent);
}

void PicLabel::leaveEvent(QEvent *pEvent)
{
    QPointer<PicLabel> pGuard(this);
    emit SignalLeaveEvent();
    if (pGuard)
        QWidget::leaveEvent(pEvent);
}

} // namespace vorel
