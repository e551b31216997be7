#pragma once

#include <QFrame>
#include <QMap>

class QHBoxLayout;
class QLabel;

namespace vorel {

class PushButton;

/// The bar above a group of a PictureGroup: the title, the extra role buttons and the fold button.
///
/// Left to right: the extra-info button "m_pExInfoButton" (hidden), the title "label", a stretch, the role
/// buttons in the order added, and "m_pExpandButton", named "m_pFoldButton" while its group is folded.
class TitleBar : public QFrame
{
    Q_OBJECT

public:
    TitleBar(const QString &strTitle, uint uGroupLsh, QWidget *parent);
    ~TitleBar() override;

    uint GetGroupLsh() const { return m_uGroupLsh; }

    /// A 32 x 24 button before the fold button; an empty text or tool tip and a null icon are left out.
    void AddTitleButton(int iRole, const QString &strText, const QString &strToolTip, const QIcon &icon);
    void SetButtonEnabled(int iRole, bool bEnabled);
    void SetExpanded(bool bExpanded);
    void SetExInfoButtonVisible(bool bVisible);

public Q_SLOTS:
    /// Reports the role of the sending button, 0 for any other sender.
    void OnBtnClicked();

Q_SIGNALS:
    void SignalBtnClicked(int iRole, uint uIndex);
    void SignalDbClicked(uint uIndex);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;

private:
    uint m_uGroupLsh = 0;
    QLabel *m_pTitleLabel = nullptr;
    QHBoxLayout *m_pLayout = nullptr;
    PushButton *m_pExpandButton = nullptr;
    PushButton *m_pExInfoButton = nullptr;
    QMap<int, PushButton *> m_mapRoleButtons;
};

} // namespace vorel
