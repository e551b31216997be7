#pragma once

#include <vorel/Controls/Label.h>

#include <memory>

class QColorDialog;

namespace vorel {

/// A colour swatch with a border in the inverse colour. A click on the enabled swatch opens the system colour
/// dialog, and an accepted choice becomes the swatch's colour. No signal reports it: read GetColor().
///
/// The look is the label's own style sheet, rewritten with each colour; white at first.
class HALVEX_EXPORT ColorLabel : public Label
{
    Q_OBJECT

public:
    explicit ColorLabel(QWidget *parent = nullptr);
    ~ColorLabel() override;

    /// The values are taken as they are, without clamping.
    void SetColor(int red, int green, int blue);
    void GetColor(int &red, int &green, int &blue);

    /// Writes the colour and its inverse border into the style sheet.
    void SetLabelColor();

private Q_SLOTS:
    void OnLabelClicked();

private:
    int m_iRed = 255;
    int m_iGreen = 255;
    int m_iBlue = 255;
    std::unique_ptr<QColorDialog> m_pColorDialog;
};

} // namespace vorel
