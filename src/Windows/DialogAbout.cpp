#include <vorel/Common/Widget.h>
#include <vorel/Windows/DialogAbout.h>

#include "ui_DialogAbout.h"

namespace vorel {

namespace {

/// The compiler's date text, such as "Mar 13 2020" or "Mar  3 2020" (the day padded with a blank), as the
/// number 20200313. A month name it does not know stays as it is, which leaves no number: 0.
uint GetBuildDateNumber(const QString &strDate)
{
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QString strMonthName = strDate.left(3);
    const int iMonth = months.indexOf(strMonthName);
    const QString strMonth = iMonth < 0 ? strMonthName : QString("%1").arg(iMonth + 1, 2, 10, QChar('0'));
    const uint uDay = strDate.mid(4, 2).trimmed().toUInt();
    const QString strYear = strDate.mid(7, 4);
    return (strYear + strMonth + QString("%1").arg(uDay, 2, 10, QChar('0'))).toUInt();
}

} // namespace

DialogAbout::DialogAbout(QObject *parent)
    : QWidgetAction(parent)
    , m_pContentWidget(new Widget)
    , m_pUi(std::make_unique<Ui::AboutClass>())
{
    m_pUi->setupUi(m_pContentWidget);
    m_pContentWidget->setWindowTitle(tr("About"));
    m_pContentWidget->setFixedSize(288, 134);
    setDefaultWidget(m_pContentWidget);
    m_pContentWidget->setObjectName("AboutDialog_ID_TARV_CANNOT_BE_MULTI");

    m_pUi->m_labVersionValue->setText(tr(" v2.0.0.3") + " Build" + QString::number(GetBuildDateNumber(__DATE__)));

    connect(m_pUi->aboutbtn1, &QPushButton::clicked, this, &DialogAbout::siganlBtn1Clicked);
    connect(m_pUi->aboutbtn2, &QPushButton::clicked, this, &DialogAbout::siganlBtn2Clicked);
    connect(m_pUi->m_conerBtn, &QPushButton::clicked, this, &DialogAbout::signalConerBtnClicked);
}

DialogAbout::~DialogAbout()
{
    delete m_pContentWidget;
}

void DialogAbout::SetNameValue(const QString &strName)
{
    m_pUi->m_labNameValue->setText(tr("Name: ") + strName);
}

void DialogAbout::SetVersionValue(const QString &strVersion)
{
    m_pUi->m_labVersionValue->setText(tr("Version: ") + strVersion);
}

QString DialogAbout::version()
{
    return m_pUi->m_labVersionValue->text();
}

void DialogAbout::SetBtn1Text(const QString &strText)
{
    m_pUi->aboutbtn1->setText(strText);
}

void DialogAbout::SetBtn2Text(const QString &strText)
{
    m_pUi->aboutbtn2->setText(strText);
}

void DialogAbout::setConerText(const QString &strText)
{
    m_pUi->m_conerBtn->setText(strText);
}

void DialogAbout::setBtn1Visible(bool visible)
{
    setBottomButtonVisible(m_pUi->aboutbtn1, visible);
}

void DialogAbout::setBtn2Visible(bool visible)
{
    setBottomButtonVisible(m_pUi->aboutbtn2, visible);
}

void DialogAbout::setBottomButtonVisible(QWidget *pButton, bool visible)
{
    // Only the button itself is asked, not the other one: hosts lay out their panels by this behaviour.
    m_pUi->aboutLine1->setVisible(pButton->isVisible() || visible);
    m_pUi->aboutLine2->setVisible(pButton->isVisible() && visible);
    pButton->setVisible(visible);
}

void DialogAbout::setConerBtnVisible(bool visible)
{
    m_pUi->m_conerBtn->setVisible(visible);
}

void DialogAbout::setBottomBtnsVisible(bool visible)
{
    for (QWidget *pWidget : {static_cast<QWidget *>(m_pUi->aboutLine1), static_cast<QWidget *>(m_pUi->aboutLine2),
                             static_cast<QWidget *>(m_pUi->aboutbtn1), static_cast<QWidget *>(m_pUi->aboutbtn2)})
        pWidget->setVisible(visible);
}

QWidget *DialogAbout::getContentWidget() const
{
    return m_pContentWidget;
}

QLabel *DialogAbout::getIconLabel() const
{
    return m_pUi->SoftIcon;
}

void DialogAbout::focusOutEvent(QFocusEvent *) {}

} // namespace vorel
