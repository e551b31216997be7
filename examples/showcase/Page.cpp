/*
 * Provides the page on which the showcase lays out its cards, and the helpers that fill and
 * operate one. A page's fill code places cards in the grid and registers scenes, which are kept in
 * the order they were added for a caller to run later. The click and showSection helpers let such
 * a scene act on the page without a user.
 */
#include "Page.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace showcase {

Page::Page()
    : m_pGrid(new QGridLayout(this))
{
    m_pGrid->setContentsMargins(16, 16, 16, 16);
    m_pGrid->setSpacing(12);
}

QWidget *Page::addCard(const QString &strTitle, int iRow, int iColumn, int iRowSpan, int iColumnSpan)
{
    auto *pCard = new QFrame;
    pCard->setObjectName("card");
    auto *pTitle = new QLabel(strTitle);
    pTitle->setObjectName("cardTitle");
    auto *pBody = new QWidget;

    auto *pLayout = new QVBoxLayout(pCard);
    pLayout->setContentsMargins(4, 10, 4, 4);
    pLayout->setSpacing(0);
    pLayout->addWidget(pTitle);
    // The stretch gives the body all the height that the title leaves.
    pLayout->addWidget(pBody, 1);
    m_pGrid->addWidget(pCard, iRow, iColumn, iRowSpan, iColumnSpan);
    return pBody;
}

void Page::addScene(const QString &strName, std::function<void()> open)
{
    m_scenes.push_back({strName, std::move(open)});
}

// The scene and the button each keep a copy of the same function, so both open the same thing. The
// page is the button's parent until a layout places it elsewhere.
QPushButton *Page::addOpener(const QString &strName, const QString &strCaption, const std::function<void()> &open)
{
    addScene(strName, open);
    auto *pButton = new QPushButton(strCaption, this);
    connect(pButton, &QPushButton::clicked, this, open);
    return pButton;
}

QIcon showcaseIcon(const QString &strName)
{
    return QIcon(":/images/" + strName + ".png");
}

QLabel *makeHint(const QString &strText)
{
    auto *pHint = new QLabel(strText);
    pHint->setObjectName("hint");
    pHint->setWordWrap(true);
    return pHint;
}

QFormLayout *makeForm(QWidget *pBody)
{
    auto *pColumn = new QVBoxLayout(pBody);
    auto *pForm = new QFormLayout;
    pColumn->addLayout(pForm);
    // Takes up the spare height below the form, which would otherwise spread its rows.
    pColumn->addStretch();
    return pForm;
}

// Climbs to the nearest QTabWidget, since Qt puts a stacked widget between it and its pages. The
// section must itself be a tab's page; without a tab widget above it, nothing happens.
void showSection(QWidget *pSection)
{
    for (QWidget *pParent = pSection->parentWidget(); pParent; pParent = pParent->parentWidget()) {
        if (auto *pTabs = qobject_cast<QTabWidget *>(pParent)) {
            pTabs->setCurrentWidget(pSection);
            return;
        }
    }
}

void click(QWidget *pWidget, QPoint pos)
{
    // A null point is (0, 0), so the top left pixel cannot be asked for: it means the centre.
    if (pos.isNull())
        pos = pWidget->rect().center();
    const QPoint globalPos = pWidget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, globalPos, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(pWidget, &press);
    // The buttons still held are given as they are after the event: left for the press, none for
    // the release.
    QMouseEvent release(QEvent::MouseButtonRelease, pos, globalPos, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(pWidget, &release);
}

} // namespace showcase
