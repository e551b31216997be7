/*
 * Decides when the dialog's unsaved edits are written, dropped or kept, and carries out adding,
 * renaming and deleting custom layouts. Picking another row, adding a layout and closing first go
 * through maybeSave, whose false result cancels the action. The grid widget is told to change the
 * file first; the list rows follow once that has succeeded, and SignalConfigChanged is emitted
 * after them. Message boxes and signal handlers can run code that destroys the dialog, so a
 * QPointer is checked before members are used again.
 */
#include "SplitLayout/CustomLayoutEditForm.h"
#include "SplitLayout/LayoutNameEdit.h"

#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Dialogs/WarningDlg.h>
#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QPointer>

namespace vorel {

namespace {

// QT_TRANSLATE_NOOP only marks a text for extraction; the lookup happens here at run time. The
// context named in the macro must equal kLayoutEditContext, or the translation is not found.
QString translated(const char *szText)
{
    return QCoreApplication::translate(detail::kLayoutEditContext, szText);
}

void toast(const QString &strText, QWidget *pParent)
{
    InformationDlg::ShowInformationAtScreenRightBottom(strText, pParent, false, false, false);
}

// The layout of exceptType is left out, so that a layout being edited does not collide with its
// own name.
QStringList layoutNames(ConfigurableLayoutWidget *pGrid, struSplitTypeData::SplitType exceptType)
{
    QVector<LayoutConfigStruct> configs;
    pGrid->GetCustomLayoutConfigs(configs);
    QStringList names;
    for (const LayoutConfigStruct &config : qAsConst(configs)) {
        if (config.type != exceptType)
            names << config.name;
    }
    return names;
}

} // namespace

// Saving without renaming passes, because the current layout's name is not among the taken ones.
// An empty result from checkedLayoutName means that the name was refused.
bool CustomLayoutEdit::CheckInputValid()
{
    const QStringList taken = layoutNames(m_pForm->m_pConfiguarbleLayoutWidget, m_currentType);
    return !detail::checkedLayoutName(m_pForm->m_pEdtLayoutName, this, taken, detail::kLayoutEditContext).isEmpty();
}

// The name is compared trimmed, just as saveEdited stores it, so blanks typed around an unchanged
// name are no change. Without rows there is no layout to save.
bool CustomLayoutEdit::IsChanged()
{
    if (m_pForm->m_pLayoutListWidget->count() == 0)
        return false;
    return m_pForm->m_pEdtLayoutName->text().trimmed() != m_strCurrentName
           || m_pForm->m_pConfiguarbleLayoutWidget->IsChanged();
}

// True means that the caller may go on, not that something was written: unchanged and declined
// edits give true as well. False means that the name was refused, the save failed or the dialog is
// gone, so callers must return without touching a member.
bool CustomLayoutEdit::maybeSave(SavedNotice notice)
{
    if (!IsChanged())
        return true;
    const QPointer<CustomLayoutEdit> pGuard(this);
    const int iAnswer = WarningDlg::CheckMessageInfo(
        translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Information")),
        translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Do you want to save the modified layout settings?")), this);
    if (!pGuard)
        return false;
    // Declining does not undo the edits; they stay on the grid until the caller's next step
    // replaces them.
    if (iAnswer != QDialog::Accepted)
        return true;
    // The order matters: saveEdited does not check the name itself.
    return CheckInputValid() && saveEdited(notice);
}

// Expects a name that CheckInputValid has accepted. The row and m_strCurrentName change only after
// the write, so after a failure a new name still counts as unsaved. False can also mean that a
// signal handler destroyed the dialog, although the file is then already written.
bool CustomLayoutEdit::saveEdited(SavedNotice notice)
{
    const QString strName = m_pForm->m_pEdtLayoutName->text().trimmed();
    if (!m_pForm->m_pConfiguarbleLayoutWidget->Save(strName)) {
        tellSaveFailed();
        return false;
    }
    if (QListWidgetItem *pItem = m_pForm->m_pLayoutListWidget->currentItem())
        detail::setLayoutItemName(pItem, strName);
    // Set before the signal, so that a handler that comes back to IsChanged finds the name already
    // saved.
    m_strCurrentName = strName;
    const QPointer<CustomLayoutEdit> pGuard(this);
    Q_EMIT SignalConfigChanged(ConfigModified, m_currentType);
    if (!pGuard)
        return false;
    if (notice == SavedNotice::Toast)
        toast(translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Saved.")), this);
    return true;
}

void CustomLayoutEdit::tellSaveFailed()
{
    toast(translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Save failed.")), this);
}

void CustomLayoutEdit::OnConfirmBtnClicked()
{
    if (CheckInputValid())
        saveEdited(SavedNotice::Toast);
}

// The pending edits are settled first, since the new layout takes over the grid. The row is added
// only once the layout is in the file, so a failure leaves the list as it was.
void CustomLayoutEdit::OnAddBtnClicked()
{
    if (!maybeSave(SavedNotice::Toast))
        return;
    ConfigurableLayoutWidget *pGrid = m_pForm->m_pConfiguarbleLayoutWidget;
    const QPointer<CustomLayoutEdit> pGuard(this);
    const QPointer<LayoutNameEdit> pNameEdit =
        new LayoutNameEdit(layoutNames(pGrid, struSplitTypeData::NoSplitType), false, this);
    const int iResult = pNameEdit->exec();
    // The name dialog is given this one as its parent, so either may be gone when exec returns.
    if (!pGuard || !pNameEdit)
        return;
    const QString strName = pNameEdit->GetName();
    delete pNameEdit;
    if (iResult != QDialog::Accepted)
        return;

    // The file may have changed since it was read, and a number taken there must not be overwritten: the free
    // number is chosen from the file as it is now.
    if (!pGrid->Init(m_strFile)) {
        tellSaveFailed();
        return;
    }
    const SplitType type = pGrid->AddLayoutElementConfig(3, 3);
    // NoSplitType means that no layout was added, and no toast is shown here for it; a failed Save
    // gets one. Both ways restore the grid.
    if (type == struSplitTypeData::NoSplitType || !pGrid->Save(strName)) {
        if (type != struSplitTypeData::NoSplitType)
            tellSaveFailed();
        // Back to the layout of the selected row, which the new one displaced on the grid.
        OnClickCustomLayout(m_pForm->m_pLayoutListWidget->currentRow());
        return;
    }

    ListWidget *pList = m_pForm->m_pLayoutListWidget;
    QListWidgetItem *pItem = detail::newLayoutItem(strName, type, Qt::AlignHCenter | Qt::AlignVCenter);
    pList->addItem(pItem);
    pList->setCurrentItem(pItem);
    UpdateUIWhenLayoutListWidgetRowChanged();
    // No guard follows the signal, so it has to stay the last statement: a handler may destroy the
    // dialog.
    Q_EMIT SignalConfigChanged(ConfigAdded, type);
}

void CustomLayoutEdit::OnRemoveBtnClicked()
{
    ListWidget *pList = m_pForm->m_pLayoutListWidget;
    QListWidgetItem *pItem = pList->currentItem();
    const int iRow = pList->currentRow();
    if (!pItem || iRow < 0)
        return;
    const QPointer<CustomLayoutEdit> pGuard(this);
    const int iAnswer = WarningDlg::CheckMessageInfo(
        translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Information")),
        translated(QT_TRANSLATE_NOOP("CustomLayoutEdit", "Are you sure to delete the selected custom layout?")), this);
    if (!pGuard || iAnswer == QDialog::Rejected)
        return;

    const auto type = SplitType(pItem->data(Qt::UserRole).toUInt());
    // The stored layout goes first; if that fails, the row stays and still matches a layout.
    if (!m_pForm->m_pConfiguarbleLayoutWidget->RemoveLayoutElementConfig(type)) {
        tellSaveFailed();
        return;
    }
    // takeItem hands the item over to the caller, which must delete it. Its row is looked up
    // afresh because the question was open in between.
    delete pList->takeItem(pList->row(pItem));
    // The row above becomes current: after deleting row 2 it is row 1, and after deleting row 0 it
    // is the new row 0.
    if (pList->count() > 0)
        pList->setCurrentRow(qMax(iRow - 1, 0));
    UpdateUIWhenLayoutListWidgetRowChanged();
    Q_EMIT SignalConfigChanged(ConfigRemoved, type);
}

bool CustomLayoutEdit::isRowChangingKey(const QKeyEvent *pKey) const
{
    switch (pKey->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        break;
    }
    // Typing a name's first letters jumps to that row.
    const bool bCommand = pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // "a" and Shift+A count, Ctrl+A does not. Enter and Tab give only white space, which trimming
    // empties, and Escape gives a character that is not printable. The emptiness test must come
    // before at(0).
    return !bCommand && !pKey->text().trimmed().isEmpty() && pKey->text().at(0).isPrint();
}

// Asks about unsaved edits before the list sees the event, so a cancelled change never moves the
// selection. Returning true swallows the event. Mouse events arrive at the list's viewport, key
// presses at the list itself.
bool CustomLayoutEdit::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    ListWidget *pList = m_pForm->m_pLayoutListWidget;
    if (pWatched == pList->viewport()) {
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress: {
            const auto *pPress = dynamic_cast<QMouseEvent *>(pEvent);
            const QListWidgetItem *pItem = pPress ? pList->itemAt(pPress->pos()) : nullptr;
            if (!pItem)
                return true;
            // A press on the current row passes through without a question; one on another row
            // passes only if maybeSave agrees.
            return pItem != pList->currentItem() && !maybeSave(SavedNotice::Toast);
        }
        // Moving with the button held can select other rows without a new press, which would get
        // past the question.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return true;
        default:
            break;
        }
    } else if (pWatched == pList && pEvent->type() == QEvent::KeyPress) {
        if (isRowChangingKey(static_cast<QKeyEvent *>(pEvent)) && !maybeSave(SavedNotice::Toast))
            return true;
    }
    return BaseDialog::eventFilter(pWatched, pEvent);
}

// Shares m_bClosing with reject: whichever runs first asks, and the other, called from within the
// base class, goes straight through. The flag is cleared afterwards so that a dialog shown again
// asks again.
void CustomLayoutEdit::closeEvent(QCloseEvent *pEvent)
{
    if (!m_bClosing && !maybeSave(SavedNotice::Silent)) {
        pEvent->ignore();
        return;
    }
    // The dialog rejects itself while it closes, and that must not ask a second time.
    const QPointer<CustomLayoutEdit> pGuard(this);
    m_bClosing = true;
    BaseDialog::closeEvent(pEvent);
    if (pGuard)
        m_bClosing = false;
}

// Can also be reached without a close event, for example by Escape, so it has to ask by itself.
void CustomLayoutEdit::reject()
{
    if (!m_bClosing && !maybeSave(SavedNotice::Silent))
        return;
    const QPointer<CustomLayoutEdit> pGuard(this);
    m_bClosing = true;
    BaseDialog::reject();
    if (pGuard)
        m_bClosing = false;
}

} // namespace vorel
