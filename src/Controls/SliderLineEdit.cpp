/*
 * Keeps a slider and a line edit on the same integer. The slider holds the value that GetValue()
 * returns: a change of it is written into the edit, and typed text is clamped to the range and
 * written back to the slider. The validator carries its own copy of the range, so the range
 * setters change both together.
 */
#include <vorel/Controls/SliderLineEdit.h>

#include "ui_SliderLineEdit.h"

#include <vorel/Common/IntValidator.h>

#include <QSignalBlocker>

namespace vorel {

SliderLineEdit::SliderLineEdit(QWidget *parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::UiSliderLineEditClass>())
{
    m_pUi->setupUi(this);
    Slider *pSlider = m_pUi->horizontalSlider;
    m_pUi->lineEdit->setText(QString::number(pSlider->value()));
    m_pValidator = new IntValidator(pSlider->minimum(), pSlider->maximum(), this);
    m_pUi->lineEdit->setValidator(m_pValidator);

    connect(pSlider, &QSlider::valueChanged, this, &SliderLineEdit::OnSliderValueChanged);
    connect(m_pUi->lineEdit, &QLineEdit::textEdited, this, &SliderLineEdit::OnTextEditChanged);
}

SliderLineEdit::~SliderLineEdit() = default;

void SliderLineEdit::SetMinimum(int iMinimum)
{
    m_pValidator->setBottom(iMinimum);
    m_pUi->horizontalSlider->setMinimum(iMinimum);
}

void SliderLineEdit::SetMaximum(int iMaximum)
{
    m_pValidator->setTop(iMaximum);
    m_pUi->horizontalSlider->setMaximum(iMaximum);
}

void SliderLineEdit::SetRange(int iMinimum, int iMaximum)
{
    m_pValidator->setRange(iMinimum, iMaximum);
    m_pUi->horizontalSlider->setRange(iMinimum, iMaximum);
}

int SliderLineEdit::Minimum() const
{
    return m_pUi->horizontalSlider->minimum();
}

int SliderLineEdit::Maximum() const
{
    return m_pUi->horizontalSlider->maximum();
}

void SliderLineEdit::SetValue(int iValue)
{
    m_pUi->horizontalSlider->setValue(iValue);
}

int SliderLineEdit::GetValue() const
{
    return m_pUi->horizontalSlider->value();
}

void SliderLineEdit::SetEditEnable(bool bEnable)
{
    m_pUi->lineEdit->setReadOnly(!bEnable);
}

void SliderLineEdit::OnSliderValueChanged(int iValue)
{
    m_pUi->lineEdit->setText(QString::number(iValue));
}

void SliderLineEdit::OnTextEditChanged(QString strText)
{
    // Not a number counts as 0.
    const int iTyped = strText.toInt();
    // With a range of 10 to 50, a typed 7 becomes 10, while 30 stays as it is.
    const int iValue = qBound(Minimum(), iTyped, Maximum());
    {
        // Unblocked, OnSliderValueChanged() would rewrite the text during typing: with the slider
        // at 5 in -10 to 10, a lone "-" reads as 0 and would become "0" before its digit follows.
        const QSignalBlocker blocker(m_pUi->horizontalSlider);
        m_pUi->horizontalSlider->setValue(iValue);
    }
    // setText() does not emit textEdited(), so this slot is not entered again.
    if (iTyped != iValue)
        m_pUi->lineEdit->setText(QString::number(iValue));
}

} // namespace vorel
