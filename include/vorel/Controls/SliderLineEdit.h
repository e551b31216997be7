#pragma once

#include <vorel/Export.h>

#include <QFrame>

#include <memory>

namespace Ui {
class UiSliderLineEditClass;
}

namespace vorel {

class IntValidator;

/// A horizontal slider "horizontalSlider" and a 35 px line edit "lineEdit" that show the same whole number.
///
/// Either can be changed by the user. The line edit takes only numbers of the range; a number typed outside it is
/// brought into the range, and the text with it. The frame is "UiSliderLineEditClass" unless it has a name.
class HALVEX_EXPORT SliderLineEdit : public QFrame
{
    Q_OBJECT

public:
    explicit SliderLineEdit(QWidget *parent = nullptr);
    ~SliderLineEdit() override;

    void SetMinimum(int iMinimum);
    void SetMaximum(int iMaximum);
    void SetRange(int iMinimum, int iMaximum);
    int Minimum() const;
    int Maximum() const;

    void SetValue(int iValue);
    int GetValue() const;

    /// The line edit is read-only while this is false.
    void SetEditEnable(bool bEnable);

public Q_SLOTS:
    void OnSliderValueChanged(int iValue);
    /// Sets the slider from the text without its valueChanged(), and puts the bounded number back into a text
    /// that was out of range.
    void OnTextEditChanged(QString strText);

private:
    std::unique_ptr<Ui::UiSliderLineEditClass> m_pUi;
    IntValidator *m_pValidator = nullptr;
};

} // namespace vorel
