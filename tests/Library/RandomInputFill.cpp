/*
 * Provides the sample names and the filling by Qt base class that the plain and filledBy factories
 * rely on.
 */
#include "RandomInputFill.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace randominput {

// Cameras count from 1 while sites repeat every four: 6 gives "Camera 7 - Loading bay". The index
// must not be negative, or the array is read out of bounds.
QString cameraName(int i)
{
    static const char *const sites[] = {"Lobby", "Car park & gate", "Loading bay", "<b>Server room</b>"};
    return QString("Camera %1 - %2").arg(i + 1).arg(QString::fromLatin1(sites[i % 4]));
}

void fillCommon(QWidget *pWidget)
{
    // Set on every widget; the casts below give null where the base class differs.
    pWidget->setToolTip(cameraName(0));
    if (auto *pButton = qobject_cast<QAbstractButton *>(pWidget))
        pButton->setText(cameraName(1));
    if (auto *pLabel = qobject_cast<QLabel *>(pWidget))
        pLabel->setText(cameraName(2));
    if (auto *pEdit = qobject_cast<QLineEdit *>(pWidget))
        pEdit->setText(cameraName(3));
    if (auto *pText = qobject_cast<QTextEdit *>(pWidget))
        pText->setPlainText(cameraName(4) + "\n" + cameraName(5));
    if (auto *pCombo = qobject_cast<QComboBox *>(pWidget)) {
        for (int i = 0; i < 6; ++i)
            pCombo->addItem(cameraName(i));
    }
    if (auto *pSlider = qobject_cast<QAbstractSlider *>(pWidget)) {
        // Range first, because setValue clamps to the range in force.
        pSlider->setRange(0, 100);
        pSlider->setValue(40);
    }
    if (auto *pSpin = qobject_cast<QSpinBox *>(pWidget)) {
        pSpin->setRange(-5, 500);
        pSpin->setValue(25);
    }
}

} // namespace randominput
