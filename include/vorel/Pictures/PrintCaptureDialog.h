#pragma once

#include <vorel/Dialogs/BaseDialog.h>

#include <QColor>

#include <memory>

namespace vorel {

/// A dialog that prints one captured picture as a report: a title row with the camera name, the capture time,
/// the camera name, a description that the user types, and the picture at 500 x 360.
///
/// The host sets the name, the time and the picture (a file or resource path), then calls loadPrint() and shows
/// the dialog. The user can type only in the description cell; the report cannot be undone away, and drops and
/// word deletions that would reach another cell are refused. "Print" runs the system print dialog and leaves this
/// dialog open; one print manager is shared by all these dialogs while the dialog that made it lives.
///
/// The two colours are style-sheet properties (qproperty-m_colorBackgroundTitle, qproperty-m_colorBackgroundName);
/// setting either rebuilds the report, so what the user typed is lost. Style-sheet hooks: "PrintClassUi" (the
/// centre, unless it had a name) and "m_pTextEdit". Texts are translated in the context "vorel::PrintCaptureDialog".
class HALVEX_EXPORT PrintCaptureDialog : public BaseDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBackgroundTitle READ setTitleBackgroundColor WRITE setTitleBackgroundColor)
    Q_PROPERTY(QColor m_colorBackgroundName READ getNameBackgroundColor WRITE setNameBackgroundColor)

public:
    explicit PrintCaptureDialog(QWidget *parent);
    ~PrintCaptureDialog() override;

    /// The camera name, the capture time and the picture path; each takes effect at the next loadPrint().
    void setName(const QString &strName);
    void setTime(const QString &strTime);
    void setPixmapPath(const QString &strPath);

    /// Builds the report afresh from the fields; a path that names no image leaves the picture cell empty.
    void loadPrint();

    void setTitleBackgroundColor(const QColor &color);
    /// The title colour (the reader carries the setter's name).
    QColor setTitleBackgroundColor() const;
    void setNameBackgroundColor(const QColor &color);
    QColor getNameBackgroundColor() const;

private Q_SLOTS:
    void onUpdateTextEdit();
    void onPreview();

private:
    struct Form;

    std::unique_ptr<Form> m_pForm;
    QString m_strName;
    QString m_strTime;
    QString m_strPixmapPath;
    QColor m_colorBackgroundTitle = QColor(217, 217, 217, 255);
    QColor m_colorBackgroundName = QColor(242, 242, 242, 255);
};

} // namespace vorel
