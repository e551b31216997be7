#include <vorel/Schedule/ScheduleDaySelect.h>

#include "ui_ScheduleDaySelect.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPointer>

namespace vorel {
namespace {

constexpr int kHolidayId = 8;

struct DayBox
{
    CheckBox *Ui::ScheduleDaySelect::*pBox;
    int iId;
};

// The group's order is the order of the reports.
const DayBox g_dayBoxes[] = {
    {&Ui::ScheduleDaySelect::pMonChkBox, 1}, {&Ui::ScheduleDaySelect::pFriChkBox, 5},
    {&Ui::ScheduleDaySelect::pTueChkBox, 2}, {&Ui::ScheduleDaySelect::pSatChkBox, 6},
    {&Ui::ScheduleDaySelect::pWedChkBox, 3}, {&Ui::ScheduleDaySelect::pSunChkBox, 7},
    {&Ui::ScheduleDaySelect::pThuChkBox, 4}, {&Ui::ScheduleDaySelect::pHolidayChkBox, kHolidayId},
};

void setCheckedQuietly(QAbstractButton *pButton, bool bChecked)
{
    const QSignalBlocker blocker(pButton);
    pButton->setChecked(bChecked);
}

} // namespace

struct ScheduleDaySelect::Form : Ui::ScheduleDaySelect
{
};

ScheduleDaySelect::ScheduleDaySelect(QWidget *parent, bool bHoliday)
    : QFrame(parent, Qt::Popup)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_pGroup->setExclusive(false);
    for (const DayBox &day : g_dayBoxes)
        m_pGroup->addButton(m_pForm.get()->*day.pBox, day.iId);
    if (!bHoliday) {
        m_pGroup->removeButton(m_pForm->pHolidayChkBox);
        m_pForm->pHolidayChkBox->hide();
    }

    connect(m_pForm->pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_pForm->pCancelBtn, &QPushButton::clicked, this, &QWidget::hide);
    const auto boxes = m_pGroup->buttons();
    for (QAbstractButton *pBox : boxes)
        connect(static_cast<QCheckBox *>(pBox), &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_pForm->pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

void ScheduleDaySelect::SetCurCheckedDay(int iDay)
{
    if (iDay == m_iCurDay)
        return;
    m_iCurDay = iDay;
    const auto boxes = m_pGroup->buttons();
    for (QAbstractButton *pBox : boxes) {
        const bool bCurrent = m_pGroup->id(pBox) == iDay;
        pBox->setChecked(bCurrent);
        pBox->setEnabled(!bCurrent);
    }
}

void ScheduleDaySelect::OnClickOkBtn()
{
    const QPointer<ScheduleDaySelect> pSelf(this);
    const auto boxes = m_pGroup->buttons();
    for (QAbstractButton *pBox : boxes) {
        const int iId = m_pGroup->id(pBox);
        if (pBox->isChecked() && iId != m_iCurDay) {
            emit SignalCheckedDay(iId);
            if (!pSelf)
                return;
        }
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int)
{
    const QList<QAbstractButton *> boxes = m_pGroup->buttons();
    const bool bAll =
        std::all_of(boxes.cbegin(), boxes.cend(), [](QAbstractButton *pBox) { return pBox->isChecked(); });
    setCheckedQuietly(m_pForm->pAllChkBox, bAll);
}

void ScheduleDaySelect::OnAllChkStateChanged(int iState)
{
    const auto boxes = m_pGroup->buttons();
    for (QAbstractButton *pBox : boxes) {
        if (m_pGroup->id(pBox) != m_iCurDay)
            setCheckedQuietly(pBox, iState == Qt::Checked);
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent *event)
{
    if (geometry().contains(event->globalPos()))
        return;
    setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

} // namespace vorel
