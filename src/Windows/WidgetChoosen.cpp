#include <vorel/Controls/PushButton.h>
#include <vorel/Windows/WidgetChoosen.h>

#include "Windows/WidgetGroup.h"

#include <QHBoxLayout>

namespace vorel {

namespace {

PushButton *arrowButton(const char *szIcon, QWidget *pParent)
{
    auto *pButton = new PushButton(pParent);
    pButton->setFixedSize(15, 32);
    pButton->setIcon(QIcon(szIcon));
    // Until the first widget comes there is nowhere to go.
    pButton->setEnabled(false);
    return pButton;
}

QSpacerItem *arrowGap()
{
    return new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred);
}

} // namespace

WidgetChoosen::WidgetChoosen(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QHBoxLayout(this))
    , m_pPreviousButton(arrowButton(":/vorel/Timeslider/Images/Timeslider/MultiMoveLeft.png", this))
    , m_pNextButton(arrowButton(":/vorel/Timeslider/Images/Timeslider/MultiMoveRight.png", this))
    , m_pGroup(new CWidgetGroup(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pPreviousButton);
    m_pLayout->addItem(arrowGap());
    m_pLayout->addWidget(m_pGroup);
    m_pLayout->addItem(arrowGap());
    m_pLayout->addWidget(m_pNextButton);

    connect(m_pPreviousButton, &QPushButton::clicked, this, &WidgetChoosen::OnPreviousGroup);
    connect(m_pNextButton, &QPushButton::clicked, this, &WidgetChoosen::OnNextGroup);
    connect(m_pGroup, &CWidgetGroup::SignalUpdateGroupIndex, this, &WidgetChoosen::OnUpdateGroupIndex);
}

WidgetChoosen::~WidgetChoosen() = default;

void WidgetChoosen::AddWidget(QWidget *pWidget)
{
    m_pGroup->AddWidget(pWidget);
}

void WidgetChoosen::SetWidgetVisible(QWidget *pWidget, bool bVisible)
{
    m_pGroup->SetWidgetVisible(pWidget, bVisible);
}

void WidgetChoosen::OnUpdateGroupIndex(int, int iGroupIndex)
{
    // With nothing hidden this is the same as comparing the position with the count of first positions; with
    // hidden widgets only the strip itself knows whether one more waits.
    m_pPreviousButton->setEnabled(iGroupIndex > 1);
    m_pNextButton->setEnabled(m_pGroup->HasMoreBehind());
}

void WidgetChoosen::OnNextGroup()
{
    m_pGroup->NextGroup();
}

void WidgetChoosen::OnPreviousGroup()
{
    m_pGroup->PreviousGroup();
}

} // namespace vorel
