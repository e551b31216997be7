/*
 * Previews an image file, chosen in a path box or dropped on the image label. Either way the path
 * goes through the combo box, whose index change queues the loading, and a preview that succeeds
 * is announced with SignalPreviewChanged.
 */
#include <vorel/Dialogs/SnapShotDialog.h>

#include "ui_SnapShotDialog.h"

#include <vorel/Common/FileDragFilter.h>
#include <vorel/Windows/BaseTitle.h>

namespace vorel {

struct SnapShotDialog::Form : Ui::SnapshotDialogUi
{
};

SnapShotDialog::SnapShotDialog(QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
{
    resize(800, 600);
    setTitle(tr("Snapshot"));
    baseTitle()->setCloseButtonShow(true);
    m_pForm->setupUi(getSetupUiWidget());

    PathComboBox *pCombo = m_pForm->m_pPathComboBox;
    pCombo->SetFileMode(QFileDialog::ExistingFile);
    pCombo->SetTitle(tr("Select File"));
    pCombo->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    // The text is taken at the change, the preview loaded later: several changes in a row each get their own.
    connect(pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, pCombo](int iIndex) {
        QMetaObject::invokeMethod(
            this, [this, strPath = pCombo->itemText(iIndex)] { OnComboBoxChanged(strPath); }, Qt::QueuedConnection);
    });

    auto *pDragFilter = new FileDragFilter(this);
    m_pForm->m_pImageLabel->installEventFilter(pDragFilter);
    connect(pDragFilter, &FileDragFilter::SignalDragFileList, this, &SnapShotDialog::OnDragFile);
}

SnapShotDialog::~SnapShotDialog() = default;

void SnapShotDialog::SetSnapFile(const QString &path)
{
    // Emptying the box first sends the index to -1 and then back to 0, so even the same path
    // counts as a change and is loaded again. The -1 yields an empty path, which clears the old
    // preview.
    m_pForm->m_pPathComboBox->clear();
    m_pForm->m_pPathComboBox->addItem(path, QVariant());
}

void SnapShotDialog::OnComboBoxChanged(QString path)
{
    QLabel *pLabel = m_pForm->m_pImageLabel;
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    if (image.isNull()) {
        pLabel->clear();
        return;
    }
    // Applies any pending layout now, so that the label's size read below is current.
    m_pForm->gridLayout->activate();
    // Cut down in each direction to what the label has, without keeping the aspect ratio.
    const QImage scaled =
        image.scaled(image.size().boundedTo(pLabel->size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An 800x600 label turns a 1600x300 image into 800x300. A label with no area gives a null
    // image, and the old pixmap stays.
    if (scaled.isNull())
        return;
    pLabel->setPixmap(QPixmap::fromImage(scaled));
    emit SignalPreviewChanged(path);
}

void SnapShotDialog::OnDragFile(QStringList strFileList)
{
    // Each file replaces the one before, so the box ends up with the last.
    for (const QString &strPath : strFileList)
        SetSnapFile(strPath);
}

} // namespace vorel
