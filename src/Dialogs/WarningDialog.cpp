/*
 * Shows a small frameless warning popup that closes itself after a delay or at its close button,
 * and can mark the input field that caused it. The static show functions build the popup, let
 * markCaller() fill it and set the field's state and picture, then run it modally and schedule its
 * deletion. Marking and closing both run foreign slots that may delete the popup, so a QPointer
 * watches it across those calls.
 */
#include <vorel/Dialogs/WarningDialog.h>

#include <vorel/Controls/MultiStateLineEdit.h>

#include "Dialogs/GuardedExec.h"
#include "ui_WarningDialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vorel {
namespace {

constexpr int kDefaultDelayMs = 2000;
constexpr QSize kPopupSize(310, 120);
constexpr QSize kPictureSize(32, 32);

/// The picture at the path, stretched to the size; null when the path names no picture.
QPixmap scaledPicture(const QString &strPath, const QSize &size)
{
    const QPixmap picture(strPath);
    // Scaling a null pixmap would make Qt print a warning.
    if (picture.isNull())
        return {};
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

/// Runs a popup modally and lets it go; one that a slot deleted before it ran is rejected.
int runPopup(WarningDialog *pDialog)
{
    if (!pDialog)
        return QDialog::Rejected;
    // deleteLater() leaves the deletion to the event loop, so the popup still exists while this
    // call returns.
    return detail::execGuarded(pDialog, detail::Disposal::DeleteLater);
}

} // namespace

struct WarningDialog::Form : Ui::WarningDialog
{
};

WarningDialog::WarningDialog(QWidget *parent)
    : QDialog(parent)
{
    build(kDefaultDelayMs);
}

WarningDialog::WarningDialog(int msec, QWidget *parent)
    : QDialog(parent)
{
    build(msec);
}

WarningDialog::WarningDialog(PictureType type, const QString &text, QWidget *parent)
    : QDialog(parent)
{
    build(kDefaultDelayMs);
    setText(type, text);
}

WarningDialog::~WarningDialog() = default;

void WarningDialog::build(int iMsec)
{
    m_pForm = std::make_unique<Form>();
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    connect(m_pForm->m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);
    resize(kPopupSize);
    setAttribute(Qt::WA_TranslucentBackground);
    // The delay counts from construction, not from the moment the popup appears.
    startTimer(iMsec);
}

void WarningDialog::setText(PictureType type, const QString &text)
{
    m_pForm->m_labelWarnText->setText(text);
    // A type without a registered path leaves the picture as it is, so the paths have to be set
    // before the text.
    if (m_mapPicturePaths.contains(type))
        m_pForm->m_labelWarnPicture->setPixmap(scaledPicture(m_mapPicturePaths.value(type), kPictureSize));
}

void WarningDialog::setPictureTypeImagePath(const QStringList &paths)
{
    // The index in the list is the type's value. A short list sets only the types it reaches and
    // leaves earlier entries of the others in place.
    for (int i = PictureNormal; i <= PictureError && i < paths.size(); ++i)
        m_mapPicturePaths.insert(i, paths.at(i));
}

void WarningDialog::setPictureTypeImagePath(PictureType type, const QString &path)
{
    m_mapPicturePaths.insert(type, path);
}

QString WarningDialog::getPictureTypeImagePath(PictureType type)
{
    return m_mapPicturePaths.value(type);
}

WarningDialog *WarningDialog::getWarningDialog(PictureType type, const QString &text, QWidget *parent,
                                               MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                               const QSize &)
{
    // The popup is not shown yet: running it is up to the caller, who has to expect null and whose
    // popup is already counting down its delay.
    return markCaller(new WarningDialog(parent), type, paths, text, edit, label);
}

WarningDialog *WarningDialog::getWarningDialog(int msec, PictureType type, const QString &text, QWidget *parent,
                                               MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                               const QSize &)
{
    return markCaller(new WarningDialog(msec, parent), type, paths, text, edit, label);
}

WarningDialog *WarningDialog::markCaller(WarningDialog *pDialog, PictureType eType, const QStringList &paths,
                                         const QString &strText, MultiStateLineEdit *pEdit, QLabel *pLabel)
{
    pDialog->setPictureTypeImagePath(paths);
    pDialog->setText(eType, strText);
    if (!pEdit || !pLabel)
        return pDialog;

    // Both guards have to exist before setLineEditState(), because directly connected slots run
    // inside that call.
    const QPointer<WarningDialog> pAlive(pDialog);
    const QPointer<QLabel> pLabelAlive(pLabel);
    // Other types leave the state of the field alone, but its label still gets the type's picture,
    // or none if no path is known.
    if (eType == PictureError)
        pEdit->setLineEditState(MultiStateLineEdit::ERROR);
    else if (eType == PictureTip)
        pEdit->setLineEditState(MultiStateLineEdit::TIP);
    // A slot of the field's stateChanged() may have deleted the label, or the popup with its parent.
    if (!pAlive)
        return nullptr;
    if (pLabelAlive)
        pLabel->setPixmap(scaledPicture(pDialog->getPictureTypeImagePath(eType), pLabel->size()));
    return pDialog;
}

int WarningDialog::showWarningDialog(const QPoint &pos, PictureType type, const QString &text, QWidget *parent,
                                     MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                     const QSize &size)
{
    WarningDialog *pDialog = getWarningDialog(type, text, parent, edit, label, paths, size);
    // Moved before exec(), so that it appears in its place at once; null means that a slot deleted
    // it.
    if (pDialog)
        pDialog->move(pos);
    return runPopup(pDialog);
}

int WarningDialog::showWarningDialog(PictureType type, const QString &text, QWidget *parent, MultiStateLineEdit *edit,
                                     QLabel *label, const QStringList &paths, const QSize &size)
{
    return runPopup(getWarningDialog(type, text, parent, edit, label, paths, size));
}

int WarningDialog::showWarningDialog(int msec, PictureType type, const QString &text, QWidget *parent,
                                     MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                     const QSize &size)
{
    return runPopup(getWarningDialog(msec, type, text, parent, edit, label, paths, size));
}

int WarningDialog::showBigWarningDialog(const QPoint &pos, PictureType type, const QString &text, QWidget *parent,
                                        MultiStateLineEdit *edit, QLabel *label, const QStringList &paths)
{
    return showWarningDialog(pos, type, text, parent, edit, label, paths, QSize());
}

int WarningDialog::showBigWarningDialog(PictureType type, const QString &text, QWidget *parent,
                                        MultiStateLineEdit *edit, QLabel *label, const QStringList &paths)
{
    return showWarningDialog(type, text, parent, edit, label, paths, QSize());
}

void WarningDialog::timerEvent(QTimerEvent *)
{
    // The timer id is not checked, so any timer started on this popup closes it. A running exec()
    // then returns Rejected.
    close();
}

void WarningDialog::onBtnClose()
{
    // The signal below follows this button alone; a popup closed by its timer does not send it.
    const QPointer<WarningDialog> pAlive(this);
    close();
    // Closing ends in finished(), whose slot may have deleted the popup or its parent.
    if (pAlive)
        emit signalWarnClose();
}

} // namespace vorel
