#pragma once

#include <vorel/Dialogs/BaseDialog.h>
#include <vorel/Export.h>

#include <QImage>
#include <QStringList>

#include <memory>

namespace vorel {

/// The library's modal message and confirmation box: an optional picture left of a text, in a BaseDialog whose
/// title bar shows only its close button.
///
/// Use the static functions. Each builds a box, runs it with exec(), destroys it and returns the result. The
/// text may be rich text. The box is sized to its text without wrapping, never smaller than 302 x 227. The
/// parent (which centres the box) may be deleted while the box runs: the box goes with it and the result is
/// QDialog::Rejected. Its "Close" is translated in the context "vorel::WarningDlg". Style-sheet hooks beside the
/// shell's: "WarnDlgClass" (the body), "m_pIconLabel", "m_pInfoLabel".
class HALVEX_EXPORT WarningDlg : public BaseDialog
{
    Q_OBJECT

public:
    /// Without `showBottom` there is no bottom bar and no Confirm or Cancel; only the title's close button closes
    /// the box.
    explicit WarningDlg(QWidget *parent = nullptr, bool showBottom = true);
    ~WarningDlg() override;

    /// A message with a single Close button. Returns QDialog::Rejected, as nothing accepts it.
    static int ShowMessageInfo(const QString &title, const QString &text, QWidget *parent);
    /// The texts one to a line.
    static int ShowMessageInfo(const QString &title, const QStringList &texts, QWidget *parent);
    /// The picture, at its own size, left of the text.
    static int ShowMessageInfo(const QString &title, const QString &text, const QImage &image, QWidget *parent);
    /// A question with Confirm and Cancel: QDialog::Accepted (1) for Confirm, QDialog::Rejected (0) for Cancel,
    /// the close button or Escape.
    static int CheckMessageInfo(const QString &title, const QString &text, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Form;

    static WarningDlg *create(const QString &title, const QString &text, QWidget *parent);
    static int runMessage(WarningDlg *pBox);

    void SetText(const QString &text);
    void SetImage(const QImage &image);
    void UpdateSize();

    std::unique_ptr<Form> m_pForm;
};

} // namespace vorel
