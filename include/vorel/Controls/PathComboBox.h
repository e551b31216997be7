#pragma once

#include <vorel/Export.h>

#include <QComboBox>
#include <QFileDialog>

namespace vorel {

/// An editable combo box for a file or folder path, whose arrow opens the system file dialog instead of a list.
///
/// The dialog is chosen by the file mode: AnyFile saves, ExistingFile (the mode of a new combo) opens one file,
/// Directory picks a folder, ExistingFiles several files. The chosen paths replace the items, the first becomes
/// current, and a single path also becomes the tool tip. A folder always ends with "/". A cancelled dialog
/// changes nothing.
///
/// The editor is a vorel::MultiStateLineEdit named "PathComboBox_LineEdit", so a form can mark a bad path with
/// the error state. Only a press on the arrow, the 23 rightmost pixel columns, opens the dialog; the combo's own
/// list never shows. The Space key is dropped, so a space cannot be typed.
class HALVEX_EXPORT PathComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PathComboBox(QWidget *parent = nullptr);

    /// Also makes the current text the tool tip.
    void SetFileMode(QFileDialog::FileMode mode);
    /// The dialog's caption. In Directory mode an empty title becomes "Select Directory" at the first opening.
    void SetTitle(const QString &strTitle);
    /// The name filter of the file dialogs, such as "Images (*.png *.jpg)".
    void SetFilter(const QString &strFilter);
    /// Where the dialog starts while the combo is empty; otherwise it starts at the current text.
    void SetDirectory(const QString &strDirectory);

    /// Opens the file dialog of the file mode (blocking) and takes over what was chosen.
    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;

private:
    void replacePaths(const QStringList &paths, bool bShowAsTip = true);
    void setPathToolTip(const QString &strPath);

    QFileDialog::FileMode m_eFileMode = QFileDialog::ExistingFile;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};

} // namespace vorel
