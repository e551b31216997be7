/*
 * Keeps the pictures of a paged list, their order and their ids. m_listPics owns the records;
 * m_vecIds mirrors it position for position, m_hashById finds a record by id, and m_hashByPath
 * names the first picture of each non-empty path. appendPic() and removePics() change all of them
 * together and tell the model, if one is set. The public methods that add or remove pictures call
 * DoPaging() once, after the whole change.
 */
#include <vorel/Pictures/DataItem.h>
#include <vorel/Pictures/PicDataModel.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include "Pictures/PageGrid.h"

#include <QDebug>
#include <QGridLayout>

#include <algorithm>
#include <vector>

namespace vorel {

namespace {

constexpr unsigned int kNoPicture = 0xFFFFFFFF;

} // namespace

PicLabelList::PicLabelList(uint uWidth, uint uHeight, QWidget *parent)
    : QFrame(parent)
    , m_uTileWidth(uWidth)
    , m_uTileHeight(uHeight)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

PicLabelList::PicLabelList(QWidget *parent)
    : PicLabelList(0, 0, parent)
{}

PicLabelList::~PicLabelList()
{
    qDeleteAll(m_listPics);
}

tagPicLabelInfo *PicLabelList::findOrLog(unsigned int uLsh) const
{
    tagPicLabelInfo *pInfo = m_hashById.value(uLsh, nullptr);
    if (!pInfo)
        qDebug() << "PicLsh " << uLsh << "is not existed.";
    return pInfo;
}

const tagPicLabelInfo *PicLabelList::FindPic(unsigned int uLsh) const
{
    return m_hashById.value(uLsh, nullptr);
}

// Takes ownership of pInfo. An index past the end appends; the caller must rule out a negative
// one, as InsertPic() does.
unsigned int PicLabelList::appendPic(tagPicLabelInfo *pInfo, int iIndex)
{
    pInfo->uLsh = ++m_uLastLsh;
    iIndex = std::min(iIndex, int(m_listPics.size()));
    m_listPics.insert(iIndex, pInfo);
    m_vecIds.insert(iIndex, pInfo->uLsh);
    if (iIndex < m_listPics.size() - 1)
        m_iWalkHint = -1;
    m_hashById.insert(pInfo->uLsh, pInfo);
    m_iPicsWithPath += !pInfo->strPath.isEmpty();
    // Runs after the inserts above, since it compares positions in m_vecIds through IsContain().
    indexPath(pInfo, iIndex);
    if (m_pModel)
        m_pModel->AddItem(pInfo->uLsh, new DataItem);
    return pInfo->uLsh;
}

// The path index names the first picture of each path.
void PicLabelList::indexPath(tagPicLabelInfo *pInfo, int iIndex)
{
    if (pInfo->strPath.isEmpty())
        return;
    const auto it = m_hashByPath.constFind(pInfo->strPath);
    const bool bAppended = iIndex == m_listPics.size() - 1;
    // A new picture takes over a path only when it stands before the current holder, as when it
    // goes in at 1 and the holder is now at 3. An appended one cannot, which saves the search.
    if (it == m_hashByPath.constEnd() || (!bAppended && iIndex < IsContain(it.value())))
        m_hashByPath.insert(pInfo->strPath, pInfo->uLsh);
}

void PicLabelList::rebuildPathIndex()
{
    m_hashByPath.clear();
    // Goes backwards so that the earliest picture of a shared path is written last and stays.
    for (auto it = m_listPics.crbegin(); it != m_listPics.crend(); ++it) {
        if (!(*it)->strPath.isEmpty())
            m_hashByPath.insert((*it)->strPath, (*it)->uLsh);
    }
}

QList<unsigned int> PicLabelList::AddPics(const QList<QString> &paths)
{
    QList<unsigned int> ids;
    for (const QString &strPath : paths) {
        auto *pInfo = new tagPicLabelInfo;
        pInfo->strPath = strPath;
        ids << appendPic(pInfo, m_listPics.size());
    }
    DoPaging();
    return ids;
}

QList<unsigned int> PicLabelList::AddPics(const QList<QPixmap> &pixmaps)
{
    QList<unsigned int> ids;
    for (const QPixmap &pixmap : pixmaps) {
        auto *pInfo = new tagPicLabelInfo;
        pInfo->pixmap = pixmap;
        pInfo->bPixmapGiven = true;
        ids << appendPic(pInfo, m_listPics.size());
    }
    DoPaging();
    return ids;
}

unsigned int PicLabelList::AddPic(const QString &strPath)
{
    // A listed path gives the id of its first picture and adds nothing. Empty paths are not
    // indexed, so each call with one adds a picture.
    if (!strPath.isEmpty()) {
        const auto it = m_hashByPath.constFind(strPath);
        if (it != m_hashByPath.constEnd())
            return it.value();
    }
    return AddPics(QList<QString>{strPath}).value(0);
}

unsigned int PicLabelList::InsertPic(int iIndex, const QString &strPath)
{
    if (iIndex < 0)
        return kNoPicture;
    // Compares only with the picture now at iIndex; the same path elsewhere in the list is
    // inserted again.
    if (!strPath.isEmpty() && iIndex < m_listPics.size() && m_listPics.at(iIndex)->strPath == strPath)
        return m_listPics.at(iIndex)->uLsh;
    auto *pInfo = new tagPicLabelInfo;
    pInfo->strPath = strPath;
    const unsigned int uLsh = appendPic(pInfo, iIndex);
    DoPaging();
    return uLsh;
}

bool PicLabelList::UpdatePic(unsigned int uLsh, const QString &strPath)
{
    tagPicLabelInfo *pInfo = findOrLog(uLsh);
    if (!pInfo)
        return false;
    // Must run while the record still has its old path: going from empty to a path counts +1, from
    // one path to another 0.
    m_iPicsWithPath += int(!strPath.isEmpty()) - int(!pInfo->strPath.isEmpty());
    pInfo->strPath = strPath;
    pInfo->bPixmapGiven = false;
    // The old path may pass to a later picture, and the new one may already have an earlier
    // holder, so the index is built anew.
    rebuildPathIndex();
    return true;
}

void PicLabelList::SetPicText(unsigned int uLsh, const QString &strText)
{
    if (tagPicLabelInfo *pInfo = findOrLog(uLsh))
        pInfo->strText = strText;
}

void PicLabelList::SetLabelTips(const QList<QString> &tips)
{
    // Tips pair with pictures by position; surplus tips are dropped, and surplus pictures keep
    // theirs.
    const int iCount = std::min(tips.size(), m_listPics.size());
    for (int i = 0; i < iCount; ++i)
        m_listPics.at(i)->strTips = tips.at(i);
    for (PicBaseLabel *pLabel : qAsConst(m_listPicLabels)) {
        if (const tagPicLabelInfo *pInfo = FindPic(pLabel->GetLsh()))
            pLabel->SetTips(pInfo->strTips);
    }
}

// One pass that keeps the order of the rest. Ids never pass the last one given out, so a bit per id tells the
// pictures that go more cheaply than a hash lookup per picture.
void PicLabelList::removePics(const QList<unsigned int> &ids)
{
    std::vector<bool> going(size_t(m_uLastLsh) + 1, false);
    for (unsigned int uLsh : ids) {
        if (uLsh <= m_uLastLsh)
            going[uLsh] = true;
    }
    // Without pictures that share a path, no kept picture can take over the path of one that goes.
    const bool bSharedPaths = m_iPicsWithPath > m_hashByPath.size();
    QStringList orphanedPaths;
    int iKept = 0;
    for (int i = 0; i < m_vecIds.size(); ++i) {
        const unsigned int uLsh = m_vecIds.at(i);
        if (!going[uLsh]) {
            // Compacts in place: iKept never passes i, so no unread slot is overwritten. With ids
            // 1, 2, 3 and 2 going, 3 moves to slot 1.
            m_vecIds[iKept] = uLsh;
            m_listPics[iKept++] = m_listPics.at(i);
            continue;
        }
        // Clears the mark, so that the last loop logs only ids that matched nothing.
        going[uLsh] = false;
        tagPicLabelInfo *pInfo = m_listPics.at(i);
        m_iPicsWithPath -= !pInfo->strPath.isEmpty();
        // The record can still be found by id here, but the lists are half compacted, so an
        // override must not rely on positions.
        OnPicRemoved(pInfo->uLsh);
        if (m_pModel)
            m_pModel->DelItem(pInfo->uLsh);
        m_hashById.remove(pInfo->uLsh);
        const auto itPath = m_hashByPath.find(pInfo->strPath);
        // Only the first picture of a path holds its entry; a later one leaves it alone.
        if (itPath != m_hashByPath.end() && itPath.value() == pInfo->uLsh) {
            m_hashByPath.erase(itPath);
            if (bSharedPaths)
                orphanedPaths << pInfo->strPath;
        }
        delete pInfo;
    }
    // The tail holds pointers already moved down or deleted, so it is cut without deleting.
    m_listPics.erase(m_listPics.begin() + iKept, m_listPics.end());
    m_vecIds.resize(iKept);
    m_iWalkHint = -1;
    // A path whose first picture went may still have others: the next one in order takes its place. When every
    // kept picture with a path is still indexed, no kept picture shares a path that went.
    if (!orphanedPaths.isEmpty() && m_iPicsWithPath > m_hashByPath.size()) {
        QSet<QString> unindexed(orphanedPaths.cbegin(), orphanedPaths.cend());
        // The set gives up each path once, so the first kept picture in order gets the entry.
        for (const tagPicLabelInfo *pInfo : qAsConst(m_listPics)) {
            if (unindexed.remove(pInfo->strPath))
                m_hashByPath.insert(pInfo->strPath, pInfo->uLsh);
        }
    }
    // What is still marked named no picture.
    for (unsigned int uLsh : ids) {
        if (uLsh > m_uLastLsh || going[uLsh])
            findOrLog(uLsh);
    }
}

bool PicLabelList::DelPics(unsigned int uLsh)
{
    if (!findOrLog(uLsh))
        return false;
    removePics({uLsh});
    ClearAllPics();
    DoPaging();
    return true;
}

bool PicLabelList::DelPics(QList<unsigned int> ids)
{
    if (ids.isEmpty())
        return true;
    // Unknown ids are only logged; unlike the single form, this one still returns true.
    removePics(ids);
    ClearAllPics();
    DoPaging();
    return true;
}

bool PicLabelList::DelAllPics()
{
    for (tagPicLabelInfo *pInfo : qAsConst(m_listPics))
        OnPicRemoved(pInfo->uLsh);
    qDeleteAll(m_listPics);
    m_listPics.clear();
    m_vecIds.clear();
    m_hashById.clear();
    m_hashByPath.clear();
    m_iPicsWithPath = 0;
    m_iWalkHint = -1;
    if (m_pModel)
        m_pModel->ClearAll();
    ClearAllPics();
    // Ids start again at 1, so an id that a caller kept from before may later name another
    // picture.
    m_uLastLsh = 0;
    DoPaging();
    return true;
}

void PicLabelList::SetModel(PicDataModel *pModel)
{
    // The model hears of later changes only; pictures already listed are not added to it.
    m_pModel = pModel;
}

void PicLabelList::OnPicRemoved(unsigned int) {}

int PicLabelList::IsContain(unsigned int uLsh)
{
    // Walks with GetNextPicLsh() ask for the neighbour of the last answer, which needs no hash lookup.
    for (int iCandidate : {m_iWalkHint, m_iWalkHint + 1}) {
        // The id is checked at the slot itself, so a stale hint costs a search but never gives a
        // wrong position.
        if (iCandidate >= 0 && iCandidate < m_vecIds.size() && m_vecIds.at(iCandidate) == uLsh)
            return m_iWalkHint = iCandidate;
    }
    const tagPicLabelInfo *pInfo = m_hashById.value(uLsh, nullptr);
    if (!pInfo)
        return -1;
    // This search is linear; the hint spares it on each step of a walk.
    m_iWalkHint = m_vecIds.indexOf(pInfo->uLsh);
    return m_iWalkHint;
}

int PicLabelList::IsContain(const QString &strPath)
{
    const auto it = m_hashByPath.constFind(strPath);
    if (it != m_hashByPath.constEnd())
        return IsContain(it.value());
    if (!strPath.isEmpty())
        return -1;
    // Pictures without a path, such as those given as pixmaps, are not indexed, so the first one
    // is searched for.
    const auto itFound = std::find_if(m_listPics.cbegin(), m_listPics.cend(),
                                      [](const tagPicLabelInfo *pInfo) { return pInfo->strPath.isEmpty(); });
    return itFound == m_listPics.cend() ? -1 : int(itFound - m_listPics.cbegin());
}

unsigned int PicLabelList::GetFirstPicLsh()
{
    return m_vecIds.isEmpty() ? kNoPicture : m_vecIds.first();
}

unsigned int PicLabelList::GetNextPicLsh(unsigned int uLsh)
{
    const int iIndex = IsContain(uLsh);
    if (iIndex < 0 || iIndex + 1 >= m_vecIds.size())
        return kNoPicture;
    // Moves the hint onto the returned id, so that the next step finds it at the first candidate.
    m_iWalkHint = iIndex + 1;
    return m_vecIds.at(iIndex + 1);
}

} // namespace vorel
