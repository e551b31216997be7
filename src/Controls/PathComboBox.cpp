/*
 * A combo box that opens a file dialog in place of its list. showPopup() picks the dialog by file
 * mode, starts it at the current text or else at the set directory, and hands the result to
 * replacePaths(). A cancelled dialog gives an empty result, which leaves the items and the tool
 * tip as they were.
 */
#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/PathComboBox.h>

#include "Common/LiteralText.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>

namespace vorel {
namespace {

// The width of the arrow, counted from the right edge.
constexpr int arrowColumns = 23;

// On Windows "C:\data" becomes "C:/data/". An empty path would become "/", the root, so
// showPopup() tests for a cancelled dialog first.
QString asFolder(const QString &strPath)
{
    QString strFolder = QDir::fromNativeSeparators(strPath);
    if (!strFolder.endsWith('/'))
        strFolder += '/';
    return strFolder;
}

} // namespace

PathComboBox::PathComboBox(QWidget *parent)
    : QComboBox(parent)
{
    auto *pEdit = new MultiStateLineEdit(this);
    pEdit->setObjectName("PathComboBox_LineEdit");
    // Setting a line edit makes the combo box editable and hands it the ownership of the field.
    setLineEdit(pEdit);
}

void PathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
    setPathToolTip(currentText());
}

void PathComboBox::SetTitle(const QString &strTitle)
{
    m_strTitle = strTitle;
}

void PathComboBox::SetFilter(const QString &strFilter)
{
    m_strFilter = strFilter;
}

void PathComboBox::SetDirectory(const QString &strDirectory)
{
    m_strDirectory = strDirectory;
}

// Virtual in QComboBox, so opening by keyboard, as with F4, leads here just as a press on the
// arrow does.
void PathComboBox::showPopup()
{
    const QString strStart = currentText().isEmpty() ? m_strDirectory : currentText();
    switch (m_eFileMode) {
    case QFileDialog::AnyFile:
        replacePaths({QFileDialog::getSaveFileName(this, m_strTitle, strStart, m_strFilter)});
        break;
    case QFileDialog::ExistingFile:
        replacePaths({QFileDialog::getOpenFileName(this, m_strTitle, strStart, m_strFilter)});
        break;
    case QFileDialog::Directory: {
        // The default is stored, so it also remains the title of later dialogs in other modes.
        if (m_strTitle.isEmpty())
            m_strTitle = tr("Select Directory");
        const QString strFolder =
            QFileDialog::getExistingDirectory(this, m_strTitle, strStart, QFileDialog::ShowDirsOnly);
        replacePaths({strFolder.isEmpty() ? QString() : asFolder(strFolder)});
        break;
    }
    case QFileDialog::ExistingFiles:
        // Several paths make no tool tip, so the old one stays.
        replacePaths(QFileDialog::getOpenFileNames(this, m_strTitle, strStart, m_strFilter), false);
        break;
    default:
        break;
    }
}

void PathComboBox::replacePaths(const QStringList &paths, bool bShowAsTip)
{
    // A cancelled choice of several files gives an empty list, a cancelled single choice a list
    // with one empty string.
    if (paths.isEmpty() || paths.first().isEmpty())
        return;
    clear();
    // The first item added to an emptied combo box becomes current, so the field shows
    // paths.first().
    addItems(paths);
    if (bShowAsTip)
        setPathToolTip(paths.first());
}

void PathComboBox::setPathToolTip(const QString &strPath)
{
    setToolTip(detail::literalText(strPath));
}

void PathComboBox::mousePressEvent(QMouseEvent *pEvent)
{
    // At a width of 200, only presses from x = 177 rightwards count as presses on the arrow.
    if (pEvent->pos().x() < width() - arrowColumns)
        return;
    // Styles draw the arrow narrower than these columns (Fusion from 21 pixels off the edge), so the style's
    // own hit test would miss a press near its left.
    if (pEvent->button() == Qt::LeftButton)
        showPopup();
    else
        QComboBox::mousePressEvent(pEvent);
}

void PathComboBox::keyPressEvent(QKeyEvent *pEvent)
{
    if (pEvent->key() == Qt::Key_Space && lineEdit())
        return;
    QComboBox::keyPressEvent(pEvent);
}

} // namespace vorel
