/*
 * Answers questions about the tiles on the shown page and turns mouse input into a selection. A
 * press selects the tile under the pointer, a drag selects what its band touches, and the release
 * compares the outcome with m_listSelected and emits signals if it differs. m_setCommitted holds
 * the same tiles as m_listSelected, so that a Ctrl drag can look up which ones were selected
 * before it began. The methods that select from code update both containers and emit no selection
 * signal themselves.
 */
#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicDataModel.h>
#include <vorel/Pictures/PicLabelList.h>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace vorel {

namespace {

// An exact comparison: Ctrl together with Shift doesn't count as Ctrl.
bool onlyCtrl(const QMouseEvent *pEvent)
{
    return pEvent->modifiers() == Qt::ControlModifier;
}

} // namespace

int PicLabelList::GetPictureCount()
{
    // Counts the tiles built for the current page, not the pictures in the whole list.
    return m_listPicLabels.size();
}

bool PicLabelList::GetPicLabels(QList<PicBaseLabel *> *pOut)
{
    if (!pOut)
        return false;
    *pOut = m_listPicLabels;
    return true;
}

PicBaseLabel *PicLabelList::GetPicLabel(unsigned int uLsh)
{
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if (pLabel->GetLsh() == uLsh)
            return pLabel;
    }
    // Also the answer for a picture that is in the list but on another page.
    return nullptr;
}

// Runs one tile test over the shown page and returns the matching ids in tile order. A given pOut
// is cleared first; without m_pModel there are no items to add to it afterwards.
QList<unsigned int> PicLabelList::collect(bool (PicBaseLabel::*test)(), PicDataModel *pOut)
{
    QList<unsigned int> ids;
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if ((pLabel->*test)())
            ids << pLabel->GetLsh();
    }
    if (!pOut)
        return ids;
    // The host may pass the list's own model: read it before clearing.
    QList<QPair<unsigned int, DataItem *>> items;
    if (m_pModel) {
        for (unsigned int uLsh : qAsConst(ids))
            items.append({uLsh, m_pModel->GetItem(uLsh)});
    }
    pOut->ClearAll();
    for (const auto &item : qAsConst(items))
        pOut->AddItem(item.first, item.second);
    return ids;
}

QList<unsigned int> PicLabelList::GetSelectedPics(PicDataModel *pOut)
{
    return collect(&PicBaseLabel::IsSelected, pOut);
}

QList<unsigned int> PicLabelList::GetCheckedPics(PicDataModel *pOut)
{
    return collect(&PicBaseLabel::GetChckBoxState, pOut);
}

int PicLabelList::GetSelectedPicCount()
{
    return GetSelectedPics().size();
}

int PicLabelList::GetCheckedPicCount()
{
    return GetCheckedPics().size();
}

bool PicLabelList::IsAllChecked()
{
    // With no tiles both sides are 0 and the answer is true.
    return GetCheckedPicCount() == m_listPicLabels.size();
}

void PicLabelList::SetPicSelected(unsigned int uLsh, bool bSelected)
{
    PicBaseLabel *pLabel = FindPic(uLsh) ? GetPicLabel(uLsh) : nullptr;
    if (!pLabel)
        return;
    pLabel->SetSelected(bSelected);
    // Removed before it is added again, so that a tile selected twice is listed once.
    m_listSelected.removeAll(pLabel);
    m_setCommitted.remove(pLabel);
    if (bSelected) {
        m_listSelected << pLabel;
        m_setCommitted.insert(pLabel);
    }
}

void PicLabelList::SetPicChecked(unsigned int uLsh, bool bChecked)
{
    if (PicBaseLabel *pLabel = FindPic(uLsh) ? GetPicLabel(uLsh) : nullptr)
        pLabel->SetChckBoxState(bChecked);
}

void PicLabelList::SetNoSelectedPic()
{
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels))
        pLabel->SetSelected(false);
    m_listSelected.clear();
    m_setCommitted.clear();
}

void PicLabelList::SelectAllPics()
{
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels))
        pLabel->SetSelected(true);
    m_listSelected = m_listPicLabels;
    m_setCommitted = QSet<PicBaseLabel *>(m_listPicLabels.cbegin(), m_listPicLabels.cend());
}

void PicLabelList::SetAllCheckBoxState(bool bChecked)
{
    // Each box that changes relays its own SignalPicCheckStateChanged; the list may go in a slot.
    QPointer<PicLabelList> pGuard(this);
    // The copy holds guarded pointers, so a slot that rebuilds the page can neither disturb the
    // loop nor leave it with a deleted tile.
    const QList<QPointer<PicBaseLabel>> labels(m_listPicLabels.cbegin(), m_listPicLabels.cend());
    for (const QPointer<PicBaseLabel> &pLabel : labels) {
        if (!pGuard)
            return;
        if (pLabel)
            pLabel->SetChckBoxState(bChecked);
    }
}

void PicLabelList::SetCheckBoxVisible(bool bVisible)
{
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels))
        pLabel->SetCheckBoxVisible(bVisible);
}

// Changes the tiles but leaves the new state out of m_listSelected and m_setCommitted. The release
// handler notices the change by that difference, so a plain click on a tile that was already
// selected is reported too.
void PicLabelList::mousePressEvent(QMouseEvent *pEvent)
{
    m_bPressed = true;
    m_ptPress = m_ptCurrent = pEvent->pos();
    m_pPressedLabel = nullptr;
    PicBaseLabel *pHit = nullptr;
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if (pLabel->geometry().contains(m_ptPress)) {
            pHit = pLabel;
            break;
        }
    }
    // A press on empty space keeps the selection for now; without Ctrl, the first move deselects
    // whatever the band doesn't touch.
    if (!pHit)
        return;
    if (onlyCtrl(pEvent)) {
        pHit->SetSelected(!pHit->IsSelected());
    } else {
        SetNoSelectedPic();
        pHit->SetSelected(true);
    }
    m_pPressedLabel = pHit;
}

// Works out each tile afresh from the band, so a tile the band leaves again is put back. With Ctrl
// a committed tile is inverted: touched it becomes unselected, untouched it stays selected. The
// pressed tile is left out because the press has already settled its state.
void PicLabelList::selectBand(const QPoint &pos, bool bCtrl)
{
    const QRect rcBand = QRect(m_ptPress, pos).normalized();
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if (pLabel == m_pPressedLabel)
            continue;
        bool bSelected = rcBand.intersects(pLabel->geometry());
        if (bCtrl && m_setCommitted.contains(pLabel))
            bSelected = !bSelected;
        pLabel->SetSelected(bSelected);
    }
}

void PicLabelList::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (!m_bPressed)
        return;
    selectBand(pEvent->pos(), onlyCtrl(pEvent));
    QPoint pt = pEvent->pos();
    // Only the drawn corner is held inside the widget; the selection used the raw position. At a
    // width of 200, x = 250 becomes 198 and x = -10 becomes 0.
    pt.setX(pt.x() < 0 ? 0 : pt.x() > width() ? width() - 2 : pt.x());
    pt.setY(pt.y() < 0 ? 0 : pt.y() > height() ? height() - 2 : pt.y());
    m_ptCurrent = pt;
    update();
}

void PicLabelList::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_bPressed)
        return;
    m_bPressed = false;
    update();
    QList<PicBaseLabel *> selected;
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if (pLabel->IsSelected())
            selected << pLabel;
    }
    // Both lists are compared including their order; equal lists mean no signal.
    if (selected == m_listSelected)
        return;
    m_listSelected = selected;
    m_setCommitted = QSet<PicBaseLabel *>(selected.cbegin(), selected.cend());
    // Read before the first signal, since a slot may rebuild the page and delete the tiles, or
    // delete this list, which pGuard detects.
    const unsigned int uFirst = selected.isEmpty() ? 0 : selected.first()->GetLsh();
    QPointer<PicLabelList> pGuard(this);
    emit SignalPicSelectChanged();
    if (pGuard && !selected.isEmpty())
        emit SignalPicLabelClickedWithLsh(uFirst);
}

void PicLabelList::paintEvent(QPaintEvent *pEvent)
{
    // The band exists only while the button is down, which is why the release handler calls
    // update() to wipe it.
    if (m_bPressed) {
        QPainter painter(this);
        painter.setPen(QPen(m_colorBoxSel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptPress, m_ptCurrent).normalized());
    }
    QFrame::paintEvent(pEvent);
}

} // namespace vorel
