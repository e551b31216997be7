#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>

#include <memory>

class QKeyEvent;

namespace vorel {

/// The dialog in which the user manages the custom split layouts 201 to 205: the saved layouts listed on the
/// left; on the right the selected layout's name, its grid size, Merge and Undo Merge, and the grid it is drawn
/// on (vorel::ConfigurableLayoutWidget).
///
/// Every change goes to the split-layout file "WidgetLayout/CustomWidgetLayout.xml" under the application
/// directory at once: Add asks for a name and stores a plain 3 x 3 layout, Remove deletes the selected layout,
/// Save ("Confirm") stores the edited one. SignalConfigChanged() announces each change that reached the file. A
/// save that fails (no file, a malformed file, a failed write) leaves the file, the list and the edits as they
/// were, emits nothing and says "Save failed." in the toast; what asked for the save (a close, a change of row,
/// Add) does not happen then.
///
/// Before unsaved edits are lost (another row picked by mouse or key, Add, a close, Escape) the dialog asks
/// whether to save them. The library never creates the file; the host ships one with a root element. Names are
/// shown as plain text and limited to 16 bytes of the GUI text codec while typed. Style-sheet hooks: the centre
/// "CustomLayoutEdit", "m_pBtnAdd", "m_pBtnRemove", "m_pLayoutListWidget", "m_pLabelLayoutName",
/// "m_pEdtLayoutName", "m_pCboRowColType", "m_pBtnMerge", "m_pBtnUndoMerge", "m_pConfiguarbleLayoutWidget". The
/// list's icon is ":/Dunmoor/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png". Texts are translated in
/// the context "CustomLayoutEdit".
class HALVEX_EXPORT CustomLayoutEdit : public BaseDialog
{
    Q_OBJECT

public:
    using SplitType = struSplitTypeData::SplitType;

    enum ConfigChangedType {
        ConfigAdded = 0,
        ConfigModified = 1,
        ConfigRemoved = 2,
    };
    Q_ENUM(ConfigChangedType)

    explicit CustomLayoutEdit(QWidget *parent = nullptr);
    ~CustomLayoutEdit() override;

Q_SIGNALS:
    /// A layout was added, saved or removed in the file. Connect by string as
    /// "SignalConfigChanged(CustomLayoutEdit::ConfigChangedType,SplitTypeData::SplitType)".
    void SignalConfigChanged(CustomLayoutEdit::ConfigChangedType enumChangedType, SplitTypeData::SplitType SplitType);

public Q_SLOTS:
    /// Asks about unsaved edits first, unless the close that led here already did.
    void reject() override;

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;

private Q_SLOTS:
    void OnAddBtnClicked();
    void OnRemoveBtnClicked();
    void OnMergeBtnClicked();
    void OnUndoMergeBtnClicked();
    void OnConfirmBtnClicked();
    void OnClickCustomLayout(int iIndex);
    void OnCboRowColTypeChanged(int iIndex);
    void OnConfiguarbleLayoutWidgetRowColChanged(int iRowSpan, int iColSpan);

private:
    struct Form;

    /// Whether the toast says "Saved." after a good save; a failure is always told.
    enum class SavedNotice {
        Toast,
        Silent,
    };

    void EnableConfigLayout(bool bEnable);
    void InitConfiguarbleLayoutWidget();
    void InitLayoutListWidget();
    bool CheckInputValid();
    bool IsChanged();
    SplitType RowColNumToSplitType(int iRows, int iColumns);
    void SplitTypeToRowColNum(int &iRows, int &iColumns, SplitType type);
    void UpdateUIWhenLayoutListWidgetRowChanged();

    /// Asks whether to save unsaved edits, and saves them on yes. False when whatever asked must not go on: the
    /// name is refused, the save failed, or the dialog was deleted while it asked.
    bool maybeSave(SavedNotice notice);
    /// Saves the grid under the name in the edit; false (and the failure told) when it did not reach the file.
    bool saveEdited(SavedNotice notice);
    void tellSaveFailed();
    bool isRowChangingKey(const QKeyEvent *pKey) const;

    std::unique_ptr<Form> m_pForm;
    QString m_strFile;
    SplitType m_currentType = struSplitTypeData::NoSplitType;
    QString m_strCurrentName;
    bool m_bApplyRowColChange = true;
    /// Set while a close event runs, whose question also stands for the reject() that follows it.
    bool m_bClosing = false;
};

} // namespace vorel
