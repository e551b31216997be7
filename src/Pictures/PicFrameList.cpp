/*
 * A picture list whose tiles are PictureFrame widgets with a title and rows of texts. Both are
 * kept by picture id, because a picture may have no tile at the moment: the setters store the
 * texts and then update a tile if there is one, and CreatePicTile() applies the stored texts to a
 * new tile.
 */
#include <vorel/Pictures/PicFrameList.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PictureFrame.h>

#include <QMouseEvent>

namespace vorel {

namespace {

constexpr int kFrameSpacing = 5;

} // namespace

PicFrameList::PicFrameList(uint uWidth, uint uHeight, QWidget *parent)
    : PicLabelList(uWidth, uHeight, parent)
    , m_uFrameWidth(uWidth)
    , m_uFrameHeight(uHeight)
{}

PicFrameList::~PicFrameList() = default;

void PicFrameList::SetPicTitle(unsigned int uLsh, const QString &strTitle)
{
    m_mapTitles.insert(uLsh, strTitle);
    if (PicBaseLabel *pFrame = GetPicLabel(uLsh))
        pFrame->SetPicTitle(strTitle);
}

void PicFrameList::AddRowTexts(unsigned int uLsh, const QStringList &names, const QStringList &values)
{
    m_mapRowNames.insert(uLsh, names);
    m_mapRowValues.insert(uLsh, values);
    if (PicBaseLabel *pFrame = GetPicLabel(uLsh))
        pFrame->AddRowTexts(names, values);
}

void PicFrameList::OnPicFrameSelected(bool bSelected)
{
    // The sender tells which frame was selected; the list's own signal adds that frame's id.
    if (auto *pFrame = qobject_cast<PictureFrame *>(sender()))
        emit SignalPicFrameSelected(pFrame->GetLsh(), bSelected);
}

PicBaseLabel *PicFrameList::CreatePicTile(const tagPicLabelInfo &info)
{
    auto *pFrame = new PictureFrame(this);
    connect(pFrame, &PictureFrame::SignalFrameSelected, this, &PicFrameList::OnPicFrameSelected);
    pFrame->PutPicture(info.uLsh, info.strPath);
    if (info.bPixmapGiven) {
        // The inner label is found by object name, so the name set in PictureFrame must stay the
        // same as here.
        if (auto *pPicture = pFrame->findChild<PicLabel *>(QStringLiteral("m_pPicLabel")))
            pPicture->PutPicture(info.uLsh, info.pixmap);
    }
    pFrame->SetPicTitle(m_mapTitles.value(info.uLsh));
    pFrame->AddRowTexts(m_mapRowNames.value(info.uLsh), m_mapRowValues.value(info.uLsh));
    pFrame->setFixedSize(int(m_uFrameWidth), int(m_uFrameHeight));
    return pFrame;
}

int PicFrameList::GetPageSpacing() const
{
    return kFrameSpacing;
}

// PicLabelList calls this for each picture that goes. DelAllPics() restarts the ids at 1, so texts
// left here would turn up on a new picture.
void PicFrameList::OnPicRemoved(unsigned int uLsh)
{
    m_mapTitles.remove(uLsh);
    m_mapRowNames.remove(uLsh);
    m_mapRowValues.remove(uLsh);
}

void PicFrameList::mousePressEvent(QMouseEvent *pEvent)
{
    QWidget::mousePressEvent(pEvent);
}

} // namespace vorel
