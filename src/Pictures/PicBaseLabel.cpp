/*
 * Holds the state common to picture tiles: id, path, selection, check box visibility, tips and
 * animation frame. The setters only store, except SetAnimationState(), which also repaints; check
 * box state, titles and row texts have no effect at this level.
 */
#include <vorel/Pictures/PicBaseLabel.h>

#include <utility>

namespace vorel {

namespace {

const QString kAnimationFrame = QStringLiteral(":/Dunmoor/Pictrue/Images/Public/Control/Pictrue/Animation%1.png");

} // namespace

PicBaseLabel::PicBaseLabel(QWidget *parent)
    : QFrame(parent)
{}

PicBaseLabel::~PicBaseLabel() = default;

void PicBaseLabel::PutPicture(unsigned int uLsh, QString strPath)
{
    m_uLsh = uLsh;
    m_strPicPath = std::move(strPath);
}

void PicBaseLabel::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
}

bool PicBaseLabel::IsSelected()
{
    return m_bSelected;
}

void PicBaseLabel::SetCheckBoxVisible(bool bVisible)
{
    m_bCheckBoxVisible = bVisible;
}

bool PicBaseLabel::GetCheckBoxVisible()
{
    return m_bCheckBoxVisible;
}

void PicBaseLabel::SetChckBoxState(bool) {}

bool PicBaseLabel::GetChckBoxState()
{
    return false;
}

void PicBaseLabel::SetTips(const QString &strTips)
{
    m_strTips = strTips;
}

unsigned int PicBaseLabel::GetLsh()
{
    return m_uLsh;
}

QString PicBaseLabel::GetPicPath()
{
    return m_strPicPath;
}

void PicBaseLabel::SetAnimationState(int iState)
{
    m_bAnimating = iState != 0;
    // Positive states count the frames down and wrap: 1 loads frame 7, 7 loads frame 1, 8 loads
    // frame 8. State 0 only ends the animation.
    if (m_bAnimating)
        m_pixAnimationFrame = QPixmap(kAnimationFrame.arg(8 - iState % 8));
    update();
}

void PicBaseLabel::SetPicTitle(const QString &) {}

void PicBaseLabel::AddRowTexts(const QStringList &, const QStringList &) {}

} // namespace vorel
