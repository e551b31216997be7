#pragma once

#include <vorel/Dialogs/InformationDlg.h>

namespace vorel {

/// The toast for one saved snapshot: the picture above its path, shown as a link to the folder. A double click
/// opens the shared snapshot viewer (vorel::SnapShotDialog) on the file and hides the toast.
///
/// It has its own shared window beside the general toast, deleted whenever it is closed and created again for
/// the next snapshot; it hides itself as the general toast does, but keeps no pages. A file that does not exist
/// shows the picture ":images/Import/importStream.png".
class HALVEX_EXPORT SnapshotInfoWnd : public InformationDlg
{
    Q_OBJECT

public:
    /// Shows the shared snapshot toast for the file; owner and placement as for the general toast.
    static void ShowInformationAtScreenRightBottom(const QString &filePath, QWidget *parent);

    ~SnapshotInfoWnd() override;

protected:
    /// The path, elided to the width of the link, and the picture.
    void SetFilePath(const QString &strPath);
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;

private:
    explicit SnapshotInfoWnd(QWidget *parent = nullptr);

    QString m_strFilePath;
};

} // namespace vorel
