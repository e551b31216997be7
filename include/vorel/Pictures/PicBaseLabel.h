#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QPixmap>

namespace vorel {

/// The tile interface: picture lists, frames and groups drive their tiles through these virtual operations
/// without knowing their kind.
///
/// The base only stores what it is given. SetAnimationState() loads the frame named by the state from the
/// host's resource ":/Dunmoor/Pictrue/Images/Public/Control/Pictrue/Animation<n>.png" (n = 8 - state % 8) and
/// repaints; drawing it is up to the tile.
class HALVEX_EXPORT PicBaseLabel : public QFrame
{
    Q_OBJECT

public:
    explicit PicBaseLabel(QWidget *parent = nullptr);
    ~PicBaseLabel() override;

    virtual void PutPicture(unsigned int uLsh, QString strPath);
    virtual void SetSelected(bool bSelected);
    virtual bool IsSelected();
    virtual void SetCheckBoxVisible(bool bVisible);
    virtual bool GetCheckBoxVisible();
    /// Does nothing here.
    virtual void SetChckBoxState(bool bChecked);
    /// Always false here.
    virtual bool GetChckBoxState();
    virtual void SetTips(const QString &strTips);
    virtual unsigned int GetLsh();
    virtual QString GetPicPath();
    /// 0 stops the animation; the last frame stays loaded but is no longer drawn.
    virtual void SetAnimationState(int iState);
    /// Does nothing here.
    virtual void SetPicTitle(const QString &strTitle);
    /// Does nothing here.
    virtual void AddRowTexts(const QStringList &names, const QStringList &values);

protected:
    unsigned int m_uLsh = 0;
    QString m_strPicPath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimating = false;
    QPixmap m_pixAnimationFrame;
    bool m_bCheckBoxVisible = false;
};

} // namespace vorel
