#pragma once

#include <vorel/Export.h>

#include <QDialog>
#include <QMap>
#include <QSize>
#include <QStringList>

#include <memory>

class QLabel;

namespace vorel {

class MultiStateLineEdit;

/// A small frameless popup with a translucent background: a 32 × 32 picture beside a short text, and a close
/// button. It closes itself after a delay, 2000 ms unless the constructor is given another.
///
/// The picture is chosen by the picture type from paths that the caller hands in; a type without a path shows
/// the text alone. The style sheet draws the body "m_borderWidget" and the button "m_btnClose"; the picture is
/// "m_labelWarnPicture" and the text "m_labelWarnText".
///
/// The static show functions run a popup modally and return the result of exec(), which is always
/// QDialog::Rejected. Given both a line edit and a label of the caller, they also put the edit into the error or
/// tip state and show the same picture in the label beside it. A parent deleted while the popup runs takes the
/// popup with it; the functions then return Rejected all the same. So they do when a slot of the edit's
/// stateChanged() deleted the parent before the popup ran, and the protected getWarningDialog() then returns null.
///
/// The delay timer is never stopped: a popup kept alive after closing closes again at every further tick.
class HALVEX_EXPORT WarningDialog : public QDialog
{
    Q_OBJECT

public:
    enum PictureType : int {
        PictureNormal = 0,
        PictureTip = 1,
        PictureError = 2,
    };
    Q_ENUM(PictureType)

    explicit WarningDialog(QWidget *parent = nullptr);
    WarningDialog(int msec, QWidget *parent);
    WarningDialog(vorel::WarningDialog::PictureType type, const QString &text, QWidget *parent);
    ~WarningDialog() override;

    /// The text, and the picture of the type when a path is set for it; otherwise the picture stays as it was.
    void setText(vorel::WarningDialog::PictureType type, const QString &text);
    /// The paths at positions 0, 1 and 2, as far as the list has them, become those of the three types.
    void setPictureTypeImagePath(const QStringList &paths);
    void setPictureTypeImagePath(vorel::WarningDialog::PictureType type, const QString &path);
    /// Empty when no path is set for the type.
    QString getPictureTypeImagePath(vorel::WarningDialog::PictureType type);

    /// `pos` is where the popup's top-left corner goes; without it Qt places the popup over its parent. The size
    /// is not used.
    static int showWarningDialog(const QPoint &pos, PictureType type, const QString &text, QWidget *parent,
                                 vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                 const QSize &size);
    static int showWarningDialog(PictureType type, const QString &text, QWidget *parent,
                                 vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                 const QSize &size);
    /// Closes after `msec` ms.
    static int showWarningDialog(int msec, PictureType type, const QString &text, QWidget *parent,
                                 vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                 const QSize &size);
    static int showBigWarningDialog(const QPoint &pos, PictureType type, const QString &text, QWidget *parent,
                                    vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths);
    static int showBigWarningDialog(PictureType type, const QString &text, QWidget *parent,
                                    vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths);

Q_SIGNALS:
    /// A click of the close button, after the popup closed. Closing on the timer emits nothing.
    void signalWarnClose();

protected:
    /// A new popup that the caller owns, with its paths and text, and the caller's edit and label marked (see
    /// above). The size is not used.
    static WarningDialog *getWarningDialog(PictureType type, const QString &text, QWidget *parent,
                                           vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                           const QSize &size);
    static WarningDialog *getWarningDialog(int msec, PictureType type, const QString &text, QWidget *parent,
                                           vorel::MultiStateLineEdit *edit, QLabel *label, const QStringList &paths,
                                           const QSize &size);

    /// Every tick of the delay timer closes the popup.
    void timerEvent(QTimerEvent *pEvent) override;

private Q_SLOTS:
    void onBtnClose();

private:
    struct Form;

    void build(int iMsec);
    static WarningDialog *markCaller(WarningDialog *pDialog, PictureType eType, const QStringList &paths,
                                     const QString &strText, vorel::MultiStateLineEdit *pEdit, QLabel *pLabel);

    std::unique_ptr<Form> m_pForm;
    QMap<int, QString> m_mapPicturePaths;
};

} // namespace vorel
