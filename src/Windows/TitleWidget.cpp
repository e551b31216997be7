/*
 * Lays out a title bar as an icon label followed by a title label, with room for the host's own
 * widgets and layouts in the same row. The setters and getters pass straight through to the two
 * labels or the layout, which hold all the state used here.
 */
#include <vorel/Layout/HBoxLayout.h>
#include <vorel/Windows/TitleLabel.h>
#include <vorel/Windows/TitleWidget.h>

namespace vorel {

TitleWidget::TitleWidget(QWidget *parent)
    : FancyTitle(parent)
    , m_pIconLabel(new QLabel(this))
    , m_pTitleLabel(new TitleLabel(this))
    , m_pLayout(new HBoxLayout(this))
{
    m_pIconLabel->setObjectName("pIconLabel");
    m_pIconLabel->hide();
    m_pTitleLabel->setObjectName("pTitleLabel");
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The stretch gives the title label the free width, which it needs to centre its content on
    // the whole bar.
    policy.setHorizontalStretch(1);
    m_pTitleLabel->setSizePolicy(policy);
    m_pLayout->AddWidget(m_pIconLabel);
    m_pLayout->AddWidget(m_pTitleLabel);
}

TitleWidget::~TitleWidget() = default;

void TitleWidget::SetTitle(const QString &strTitle)
{
    m_pTitleLabel->SetTitleText(strTitle);
}

QString TitleWidget::GetTitle()
{
    return m_pTitleLabel->GetTitleText();
}

void TitleWidget::SetTitlePixmap(const QPixmap &pixmap)
{
    m_pTitleLabel->setPixmap(pixmap);
}

void TitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment)
{
    // TitleLabel reads the same alignment for its text, so this moves a plain title too.
    m_pTitleLabel->setAlignment(alignment);
}

void TitleWidget::SetTitleIcon(const QPixmap &pixmap)
{
    // A null pixmap hides the label, so an empty icon takes no place in the row.
    m_pIconLabel->setVisible(!pixmap.isNull());
    m_pIconLabel->setPixmap(pixmap);
}

void TitleWidget::AddWidget(QWidget *pWidget)
{
    m_pLayout->AddWidget(pWidget);
}

void TitleWidget::AddLayout(QLayout *pLayout)
{
    m_pLayout->AddLayout(pLayout);
}

void TitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_pLayout->SetLayoutContentsMargins(left, top, right, bottom);
}

void TitleWidget::SetLayoutSpacing(int spacing)
{
    m_pLayout->SetLayoutSpacing(spacing);
}

} // namespace vorel
