#pragma once

#include <vorel/Pictures/PicLabelList.h>

#include <QMap>
#include <QStringList>

namespace vorel {

/// A picture list whose pages are grids of PictureFrame tiles, 5 pixels apart whatever the gap, each with the
/// title and text rows kept for its picture.
///
/// Selection is made with the frames' check boxes only: the list takes no mouse selection and draws no band.
/// Frames keep the constructor's size; SetPictureSize() changes only the paging. A picture's title and rows go
/// with the picture.
class HALVEX_EXPORT PicFrameList : public PicLabelList
{
    Q_OBJECT

public:
    PicFrameList(uint uWidth, uint uHeight, QWidget *parent = nullptr);
    ~PicFrameList() override;

    /// Shown at once when the picture is on the current page.
    void SetPicTitle(unsigned int uLsh, const QString &strTitle);
    /// Replaces the stored rows; adds them to the frame at once when the picture is on the current page.
    void AddRowTexts(unsigned int uLsh, const QStringList &names, const QStringList &values);

Q_SIGNALS:
    void SignalPicFrameSelected(uint uPicLsh, bool bSelected);

protected Q_SLOTS:
    void OnPicFrameSelected(bool bSelected);

protected:
    PicBaseLabel *CreatePicTile(const tagPicLabelInfo &info) override;
    int GetPageSpacing() const override;
    void OnPicRemoved(unsigned int uLsh) override;
    void mousePressEvent(QMouseEvent *pEvent) override;

private:
    uint m_uFrameWidth = 0;
    uint m_uFrameHeight = 0;
    QMap<unsigned int, QString> m_mapTitles;
    QMap<unsigned int, QStringList> m_mapRowNames;
    QMap<unsigned int, QStringList> m_mapRowValues;
};

} // namespace vorel
