/*
 * Labels that turn mouse events into signals, with two variants: one collects freehand strokes and
 * paints them over its content, the other shows a colour that a click can change. Label::event()
 * emits its signal before the event goes on to the usual handlers, so slots run first. The stroke
 * variant gathers points between press and release. The colour variant listens to the click signal
 * of its own base class and keeps its colour as three integers, from which it builds its style
 * sheet.
 */
#include <vorel/Controls/ColorLabel.h>
#include <vorel/Controls/EditableLabel.h>
#include <vorel/Controls/Label.h>

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vorel {

namespace {

const QColor kStrokeColor(255, 0, 0, 255);

// The label ships no drawing pixmap; without one the arrow stands in, since Qt warns of a cursor made from an
// empty pixmap.
QCursor drawingCursor(const QPixmap &pixmap = QPixmap())
{
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    // The hot spot lies 7 pixels in from the left and 4 up from the bottom: (7, 28) for a pixmap
    // 32 pixels high.
    return QCursor(pixmap, 7, pixmap.height() - 4);
}

} // namespace

Label::Label(QWidget *parent)
    : QLabel(parent)
{}

// Keeps the text in m_strText too, so that a later SetPunctuation() has something to append to.
Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
    , m_strText(text)
{}

Label::~Label() = default;

void Label::SetText(const QString &text)
{
    m_strText = text;
    showJoined();
}

void Label::SetPunctuation(const QString &punctuation)
{
    m_strPunctuation = punctuation;
    showJoined();
}

// A text set directly through QLabel::setText() is in neither part, so the next call of this
// replaces it.
void Label::showJoined()
{
    setText(m_strText + m_strPunctuation);
}

// The button is not looked at, so a press of any mouse button counts as a click, and already
// before its release.
bool Label::event(QEvent *pEvent)
{
    const QPointer<Label> pAlive(this);
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        emit SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    case QEvent::Enter:
        emit SignalMouseEnter();
        break;
    case QEvent::Leave:
        emit SignalMouseLeave();
        break;
    default:
        break;
    }
    // A slot may have deleted the label; the event then counts as handled so that it goes to no parent.
    return !pAlive || QLabel::event(pEvent);
}

EditableLabel::EditableLabel(QWidget *parent)
    : Label(parent)
{}

EditableLabel::~EditableLabel() = default;

// Drops the finished strokes only; one still being drawn stays in m_currentStroke.
void EditableLabel::OnPreviewChanged()
{
    m_strokes.clear();
    update();
}

void EditableLabel::mousePressEvent(QMouseEvent *pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        m_ptPrevious = m_ptCurrent = pEvent->pos();
        m_bDrawing = true;
        m_currentStroke.append(m_ptCurrent);
    }
    QLabel::mousePressEvent(pEvent);
}

void EditableLabel::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (m_bDrawing) {
        m_ptPrevious = m_ptCurrent;
        m_ptCurrent = pEvent->pos();
        m_currentStroke.append(m_ptCurrent);
        update();
    }
    QLabel::mouseMoveEvent(pEvent);
}

void EditableLabel::mouseReleaseEvent(QMouseEvent *pEvent)
{
    m_bDrawing = false;
    m_strokes.append(m_currentStroke);
    m_currentStroke.clear();
    QLabel::mouseReleaseEvent(pEvent);
}

void EditableLabel::enterEvent(QEvent *pEvent)
{
    QWidget::enterEvent(pEvent);
    setCursor(drawingCursor());
}

void EditableLabel::leaveEvent(QEvent *pEvent)
{
    QWidget::leaveEvent(pEvent);
    setCursor(Qt::ArrowCursor);
}

void EditableLabel::paintEvent(QPaintEvent *pEvent)
{
    // The label paints first, so that the strokes lie over its content.
    QLabel::paintEvent(pEvent);
    QPainter painter(this);
    painter.setPen(kStrokeColor);
    for (const QPolygon &stroke : qAsConst(m_strokes))
        painter.drawPolyline(stroke);
    // The unfinished stroke is drawn too, so that the line follows the mouse before the release.
    painter.drawPolyline(m_currentStroke);
}

ColorLabel::ColorLabel(QWidget *parent)
    : Label(parent)
{
    setAlignment(Qt::AlignCenter);
    connect(this, &Label::SignalMouseClicked, this, &ColorLabel::OnLabelClicked);
    SetLabelColor();
}

ColorLabel::~ColorLabel() = default;

void ColorLabel::SetColor(int red, int green, int blue)
{
    m_iRed = red;
    m_iGreen = green;
    m_iBlue = blue;
    SetLabelColor();
}

void ColorLabel::GetColor(int &red, int &green, int &blue)
{
    red = m_iRed;
    green = m_iGreen;
    blue = m_iBlue;
}

// The border takes the complement of the background: a colour of 200, 30, 0 gets a border of 55,
// 225, 255.
void ColorLabel::SetLabelColor()
{
    setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;"
                                 "border-color: rgb(%4,%5,%6);")
                      .arg(m_iRed)
                      .arg(m_iGreen)
                      .arg(m_iBlue)
                      .arg(255 - m_iRed)
                      .arg(255 - m_iGreen)
                      .arg(255 - m_iBlue));
}

void ColorLabel::OnLabelClicked()
{
    // Label::event() emits the click before QWidget drops the mouse input of a disabled widget, so
    // the state has to be tested here.
    if (!isEnabled())
        return;
    if (!m_pColorDialog)
        m_pColorDialog = std::make_unique<QColorDialog>();
    // The stored values are unclamped; QColor would warn of any outside 0..255.
    m_pColorDialog->setCurrentColor(
        QColor(qBound(0, m_iRed, 255), qBound(0, m_iGreen, 255), qBound(0, m_iBlue, 255), 255));
    // exec() runs an event loop in which the label can be deleted, so no member may be touched
    // after it until pAlive has been tested.
    const QPointer<ColorLabel> pAlive(this);
    if (m_pColorDialog->exec() != QDialog::Accepted || !pAlive)
        return;
    const QColor color = m_pColorDialog->currentColor();
    m_iRed = color.red();
    m_iGreen = color.green();
    m_iBlue = color.blue();
    SetLabelColor();
}

} // namespace vorel
