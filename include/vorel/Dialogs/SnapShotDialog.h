#pragma once

#include <vorel/Dialogs/BaseDialog.h>

#include <memory>

namespace vorel {

/// A dialog titled "Snapshot" that previews one picture file.
///
/// The file comes from SetSnapFile(), from the path combo box "m_pPathComboBox" (whose arrow opens the system's
/// open-file dialog for images) or from files dropped onto the preview "m_pImageLabel". A preview is loaded from
/// the event loop after the path changed. The picture is shown at its own size when it fits and squeezed to the
/// preview's size in each direction where it does not; the aspect ratio is not kept. Confirm accepts and Cancel
/// closes, as in any BaseDialog. The form is "SnapshotDialogUi".
class HALVEX_EXPORT SnapShotDialog : public BaseDialog
{
    Q_OBJECT

public:
    /// 800 × 600, resizable.
    explicit SnapShotDialog(QWidget *parent = nullptr);
    ~SnapShotDialog() override;

    /// Makes the path the combo box's only item; its preview follows from the event loop.
    void SetSnapFile(const QString &path);

Q_SIGNALS:
    /// A picture was loaded into the preview; a path that is no picture clears the preview and emits nothing.
    void SignalPreviewChanged(QString path);

private Q_SLOTS:
    void OnComboBoxChanged(QString path);
    /// Each path in turn becomes the only item, so every dropped file is previewed once and the last one stays.
    void OnDragFile(QStringList strFileList);

private:
    struct Form;

    std::unique_ptr<Form> m_pForm;
};

} // namespace vorel
