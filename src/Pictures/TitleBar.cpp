#include "Pictures/TitleBar.h"

#include <vorel/Common/ShareTools.h>
#include <vorel/Controls/PushButton.h>

#include "Common/LiteralText.h"

#include <QHBoxLayout>
#include <QLabel>

namespace vorel {

TitleBar::TitleBar(const QString &strTitle, uint uGroupLsh, QWidget *parent)
    : QFrame(parent)
    , m_uGroupLsh(uGroupLsh)
{
    setObjectName(QStringLiteral("CTitleBar"));
    m_pTitleLabel = new QLabel(strTitle, this);
    m_pTitleLabel->setObjectName(QStringLiteral("label"));
    // Titles are the host's names of things: never markup.
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTitleLabel->setToolTip(detail::literalText(strTitle));

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    m_pExpandButton = new PushButton(this);
    m_pExpandButton->setFixedSize(22, 22);
    m_pExInfoButton = new PushButton(this);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->setMinimumSize(24, 24);
    m_pExInfoButton->setMaximumSize(24, 24);
    m_pExInfoButton->hide();

    m_pLayout->addWidget(m_pExInfoButton);
    m_pLayout->addWidget(m_pTitleLabel);
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLayout->addWidget(m_pExpandButton);
    SetExpanded(true);

    connect(m_pExpandButton, &QPushButton::clicked, this, &TitleBar::SignalExpandBtnClicked);
    connect(m_pExInfoButton, &PushButton::SignalMouseEnter, this, &TitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &PushButton::SignalMouseLeave, this, &TitleBar::SignalHideExInfo);
}

TitleBar::~TitleBar() = default;

void TitleBar::AddTitleButton(int iRole, const QString &strText, const QString &strToolTip, const QIcon &icon)
{
    auto *pButton = new PushButton(this);
    pButton->setFixedSize(32, 24);
    if (!icon.isNull())
        pButton->setIcon(icon);
    if (!strText.isEmpty())
        pButton->setText(strText);
    if (!strToolTip.isEmpty())
        pButton->setToolTip(strToolTip);
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpandButton), pButton);
    m_mapRoleButtons.insert(iRole, pButton);
    connect(pButton, &QPushButton::clicked, this, &TitleBar::OnBtnClicked);
}

void TitleBar::SetButtonEnabled(int iRole, bool bEnabled)
{
    if (PushButton *pButton = m_mapRoleButtons.value(iRole, nullptr))
        pButton->setEnabled(bEnabled);
}

void TitleBar::SetExpanded(bool bExpanded)
{
    m_pExpandButton->setObjectName(bExpanded ? QStringLiteral("m_pExpandButton") : QStringLiteral("m_pFoldButton"));
    m_pExpandButton->setToolTip(bExpanded ? tr("Shrink") : tr("Expand"));
    ShareTools::reloadStyle(m_pExpandButton);
}

void TitleBar::SetExInfoButtonVisible(bool bVisible)
{
    m_pExInfoButton->setVisible(bVisible);
}

void TitleBar::OnBtnClicked()
{
    emit SignalBtnClicked(m_mapRoleButtons.key(qobject_cast<PushButton *>(sender()), 0), m_uGroupLsh);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *)
{
    emit SignalDbClicked(m_uGroupLsh);
}

void TitleBar::enterEvent(QEvent *pEvent)
{
    emit SignalEnter();
    QFrame::enterEvent(pEvent);
}

void TitleBar::leaveEvent(QEvent *pEvent)
{
    emit SignalLeave();
    QFrame::leaveEvent(pEvent);
}

} // namespace vorel
