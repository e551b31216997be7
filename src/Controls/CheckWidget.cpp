#include <vorel/Controls/CheckWidget.h>

#include "ui_CheckWidget.h"

#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorel {

struct CheckWidget::Form : Ui::CheckWidget
{
};

/// Paints the tile's picture, stretched to its own size.
class CheckWidget::BackWidget : public QWidget
{
public:
    explicit BackWidget(QWidget *parent)
        : QWidget(parent)
    {
        // The host's style sheet may give it a border or a colour to show while there is no picture.
        setAttribute(Qt::WA_StyledBackground);
    }

    void setPicture(const QPixmap &pixPicture) { m_pixPicture = pixPicture; }

protected:
    void paintEvent(QPaintEvent *pEvent) override
    {
        if (!m_pixPicture.isNull() && !size().isEmpty()) {
            QPainter painter(this);
            painter.drawPixmap(0, 0, m_pixPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        QWidget::paintEvent(pEvent);
    }

private:
    QPixmap m_pixPicture;
};

CheckWidget::CheckWidget(QWidget *parent)
    : Widget(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(this);

    m_pBackWidget = new BackWidget(this);
    m_pBackWidget->setObjectName("m_borderWidget");
    m_pForm->m_borderLayout->setContentsMargins(0, 0, 0, 0);
    m_pForm->m_borderLayout->addWidget(m_pBackWidget);

    m_pButtonLayout = new QVBoxLayout(m_pBackWidget);
    m_pButtonLayout->setContentsMargins(0, 0, 0, 0);
    m_pButton = new QToolButton(m_pBackWidget);
    m_pButton->setObjectName("m_btnClick");
    m_pButton->setCheckable(true);
    // Nothing fixed and no size hint of its own, so that the layout can make the tile smaller again.
    m_pButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pButtonLayout->addWidget(m_pButton);

    connect(m_pButton, &QToolButton::clicked, this, &CheckWidget::clicked);
    connect(m_pButton, &QToolButton::pressed, this, &CheckWidget::pressed);
    connect(m_pButton, &QToolButton::released, this, &CheckWidget::released);
}

CheckWidget::~CheckWidget() = default;

bool CheckWidget::isCheckable() const
{
    return m_pButton->isCheckable();
}

bool CheckWidget::isChecked() const
{
    return m_pButton->isChecked();
}

void CheckWidget::setBackgroundImage(QImage image)
{
    m_pBackWidget->setPicture(QPixmap::fromImage(image));
}

void CheckWidget::setChecked(bool checked)
{
    m_pButton->setChecked(checked);
}

void CheckWidget::resizeEvent(QResizeEvent *pEvent)
{
    // The layouts, all without margins, have already given the back widget and the button the whole tile.
    Widget::resizeEvent(pEvent);
}

} // namespace vorel
