/*
 * Shows mouse signals and tool tips in two cards. In the first, a pane reports entering, leaving
 * and clicks through its signals, and each rewrites the label inside it. In the second, a strip of
 * camera pictures works out which one the pointer is over and shows its tip, while three buttons
 * place other kinds of tip just below themselves. A scene calls the same functions without a
 * mouse, so it shows what a user would see.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Common/ToolLabel.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/Common/ToolTipForStatus.h>
#include <vorel/Common/Widget.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

void addBaseWidget(QWidget *pBody)
{
    auto *pPane = new vorel::Widget;
    pPane->setObjectName("videoPane");
    auto *pStatus = new QLabel("Click or hover over this pane");
    (new QVBoxLayout(pPane))->addWidget(pStatus, 0, Qt::AlignCenter);
    (new QVBoxLayout(pBody))->addWidget(pPane);

    // One helper can serve all four because the signals share a signature without parameters. The
    // label is the context object, so a connection ends with it.
    const auto report = [=](void (vorel::Widget::*signal)(), const QString &strText) {
        QObject::connect(pPane, signal, pStatus, [=] { pStatus->setText(strText); });
    };
    report(&vorel::Widget::signalMouseEnter, "The mouse came in");
    report(&vorel::Widget::signalMouseLeave, "The mouse left");
    report(&vorel::Widget::signalMouseClicked, "Clicked");
    report(&vorel::Widget::signalDoubleClicked, "Double-clicked");
}

// Hovering a camera tile shows its details; the tip is bound to the tile, so it moves only on the next one.
class CameraStrip : public QWidget
{
public:
    CameraStrip()
    {
        auto *pLayout = new QHBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto *pTile = new QLabel;
            pTile->setObjectName("cameraTile");
            pTile->setPixmap(QPixmap::fromImage(cameraPicture(i, QSize(160, 90))));
            pTile->setAlignment(Qt::AlignCenter);
            // Lets mouse events pass through to the strip. Otherwise the labels, which do not
            // track the mouse, would stand between the pointer and mouseMoveEvent().
            pTile->setAttribute(Qt::WA_TransparentForMouseEvents);
            pLayout->addWidget(pTile);
            m_tiles.push_back(pTile);
        }
        // Without tracking, move events arrive only while a button is held down, and hovering
        // would show nothing.
        setMouseTracking(true);
    }

    // Expects an index from 0 to 3 and does not check it. The tile's geometry is relative to the
    // strip, so the strip maps it to the screen, and it has a meaning only once the layout has
    // run.
    void showTipFor(int iCamera)
    {
        const QRect tile = m_tiles[iCamera]->geometry();
        vorel::ToolTip::ShowText(mapToGlobal(tile.center()), cameraName(iCamera) + " at " + cameraAddress(iCamera),
                                 this, tile);
    }

protected:
    void mouseMoveEvent(QMouseEvent *pEvent) override
    {
        // The tiles do not overlap, so at most one matches. In a gap between two of them none
        // does, and no call is made.
        for (int i = 0; i < int(m_tiles.size()); ++i) {
            if (m_tiles[i]->geometry().contains(pEvent->pos()))
                showTipFor(i);
        }
    }

private:
    // The layout makes the tiles children of the strip, which deletes them; the position in this
    // list is also the camera number.
    std::vector<QLabel *> m_tiles;
};

void addToolTips(QWidget *pBody, Page *pPage)
{
    auto *pStrip = new CameraStrip;
    auto *pHint = new QLabel("Hover a camera, or show a message below a button");
    pHint->setObjectName("hint");

    auto *pFieldButton = new QPushButton("Field message");
    QObject::connect(pFieldButton, &QPushButton::clicked, pFieldButton, [=] {
        // The point (0, height) is just under the button's lower left corner; the other two
        // buttons use it as well.
        vorel::ToolTip::ShowText(pFieldButton->mapToGlobal(QPoint(0, pFieldButton->height())),
                                 "Storage on " + cameraName(1) + " is 92% full", pFieldButton);
    });
    auto *pStatusButton = new QPushButton("Status tip");
    QObject::connect(pStatusButton, &QPushButton::clicked, pStatusButton, [=] {
        vorel::ToolTipForStatus::ShowText(pStatusButton->mapToGlobal(QPoint(0, pStatusButton->height())),
                                          "Connected to " + siteNames().join(", "), pStatusButton);
    });
    // The tip window itself, for a host that places it by hand.
    auto *pLabelButton = new QPushButton("Tip window");
    QObject::connect(pLabelButton, &QPushButton::clicked, pLabelButton, [=] {
        auto *pTip = new vorel::ToolLabel("<b>Alarm</b> at " + cameraName(2) + "<br>Motion in zone 3", pLabelButton);
        // The rectangle and the place are set before show(), so the tip does not appear elsewhere
        // first and then jump.
        pTip->setTipRect(pLabelButton, pLabelButton->rect());
        pTip->placeTip(pLabelButton->mapToGlobal(QPoint(0, pLabelButton->height())), pLabelButton);
        pTip->show();
    });

    auto *pButtons = new QHBoxLayout;
    for (QPushButton *pButton : {pFieldButton, pStatusButton, pLabelButton})
        pButtons->addWidget(pButton);
    pButtons->addStretch();

    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(pStrip);
    pLayout->addWidget(pHint);
    pLayout->addLayout(pButtons);
    pLayout->addStretch();

    pPage->addScene("tool-tips", [=] {
        // Runs when the scene is played, not while the page is built, so by then the tiles can
        // have their final places.
        pStrip->showTipFor(0);
        // click() emits the same signal as a real click and so runs the handler above.
        pStatusButton->click();
    });
}

} // namespace

void fillFoundationPage(Page *pPage)
{
    addBaseWidget(pPage->addCard("Base widget", 0, 0));
    addToolTips(pPage->addCard("Tool tips", 0, 1), pPage);
}

} // namespace showcase
