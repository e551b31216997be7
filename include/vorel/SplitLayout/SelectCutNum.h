#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Export.h>

#include <QFrame>
#include <QMap>
#include <QVector>

class QGridLayout;
class QLabel;
class QToolButton;

namespace vorel {

class WidgetLayoutMgr;

/// The popup in which the user picks a split type: icon buttons for the standard, wide-screen and custom
/// layouts, and an Edit button that leads to the custom-layout editor.
///
/// The picker reads the layout manager's configurations only when told: UpdateBtnText() writes each standard and
/// wide-screen button's window count and each custom button's layout name, SetMaxWndNum() hides the layouts that
/// need more panes than the host has, and UpdatetCustomLayoutBtns() reads the custom layouts from the split-layout
/// file into the manager again. Until then the buttons have no text. A click reports the type with
/// SignalClickedBtn(); showing it is the host's business, and so is opening the editor on
/// SignalClickedEditCustomBtn().
///
/// The manager is not owned and must outlive the picker; without one the picker acts as for a manager that has
/// no configurations. The icons are bare file names such as "Cut_3_9.png", looked up as they are, so relative to
/// the working directory. Shown as a popup, the picker hides itself on a press outside it and keeps that press
/// from reaching the widget below. Style-sheet hooks: the labels "m_pStanderdLabel", "m_pWideLabel" and
/// "m_pCustomLabel"; the buttons have no names. Texts are translated in the context "SelectCutNum".
class HALVEX_EXPORT SelectCutNum : public QFrame
{
    Q_OBJECT

public:
    using SplitType = struSplitTypeData::SplitType;

    static const int m_iBtnWidth = 40;
    static const int m_iBtnHeight = 32;
    static const int m_iCustomBtnHeight = 37;
    static const int m_iBtnIconWidth = 21;
    static const int m_iBtnIconHeight = 19;

    SelectCutNum(WidgetLayoutMgr *pLayoutMgr, QWidget *parent);
    ~SelectCutNum() override;

    /// Sets every button's text from the manager: window counts (0 for a type it lacks) and layout names.
    void UpdateBtnText();
    /// Hides the standard and wide-screen layouts of more than `iMaxWndNum` windows and, with
    /// `bLimitCustomLayout`, the custom ones too. Custom buttons of layouts that don't exist are never shown.
    void SetMaxWndNum(int iMaxWndNum, bool bLimitCustomLayout);
    /// Reads the custom layouts from the split-layout file into the manager, then refreshes their buttons.
    void UpdatetCustomLayoutBtns();
    /// Empties the vector, then appends every type the picker offers: the standard and wide-screen ones in button
    /// order, then 201 to 205, whether or not those exist or are shown.
    void GetSupportSplitType(QVector<SplitType> &types);
    /// Whether the cursor lies inside the frame's geometry.
    bool IsMouseIn();

Q_SIGNALS:
    void SignalClickedBtn(int iSplitType);
    void SignalClickedEditCustomBtn();
    /// Never emitted; kept for hosts that connect to it.
    void SignalHide();

public Q_SLOTS:
    /// Reports the type of the sending button; a sender that is no type button is ignored.
    void OnBtnClicked();

protected:
    bool event(QEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;

private:
    void SetBtnIcon();
    void SetBtnText();
    void LayoutBtn();
    void SetCustomLayoutBtnIcon();
    void SetCustomLayoutBtnText();
    void LayoutCustomLayoutBtn();

    WidgetLayoutMgr *m_pLayoutMgr = nullptr;
    QLabel *m_pStanderdLabel = nullptr;
    QLabel *m_pWideLabel = nullptr;
    QLabel *m_pCustomLabel = nullptr;
    QToolButton *m_pEditBtn = nullptr;
    QGridLayout *m_pLayout = nullptr;
    QMap<QToolButton *, SplitType> m_btnTypes;
    /// The standard and wide-screen buttons, in the order of their types in the picker.
    QVector<QToolButton *> m_typeBtns;
    QMap<SplitType, QToolButton *> m_customBtns;
    int m_iMaxWndNum = 64;
    bool m_bLimitCustomLayout = true;
};

} // namespace vorel
