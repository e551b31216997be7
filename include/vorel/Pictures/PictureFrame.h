#pragma once

#include <vorel/Pictures/PicBaseLabel.h>

#include <memory>

namespace vorel {

/// A rich tile: a 100 x 96 picture with a check box on it, a title beside it and rows of "name value" texts
/// under the title.
///
/// The check box is always visible and sets the selected flag; SetSelected() and SetCheckBoxVisible() only
/// store their flags. Titles and rows are plain text. Each AddRowTexts() call adds its rows under earlier ones,
/// reusing only the first-row label; a missing value is empty.
class HALVEX_EXPORT PictureFrame : public PicBaseLabel
{
    Q_OBJECT

public:
    explicit PictureFrame(QWidget *parent = nullptr);
    ~PictureFrame() override;

    void PutPicture(unsigned int uLsh, QString strPath) override;
    void SetPicTitle(const QString &strTitle) override;
    void AddRowTexts(const QStringList &names, const QStringList &values) override;
    void SetAnimationState(int iState) override;

public Q_SLOTS:
    void OnCheckBoxStateChanged(int iState);
    /// Selects the frame when it is not; the library connects nothing to it.
    void OnPicLabelClicked();

Q_SIGNALS:
    void SignalFrameSelected(bool bSelected);

private:
    struct Form;

    void setupUi();
    void retranslateUi();

    std::unique_ptr<Form> m_pUi;
};

} // namespace vorel
