/*
 * Builds a page of item-view cards around a checkable tree of sites and cameras, whose camera rows
 * carry two small buttons drawn inside the cell. The button pictures and tips live in the model
 * under pixmap roles; the delegate turns these into rectangles with one helper, and painting, hit
 * test and tips all go through it, so what is drawn is also what reacts. A hit comes back as a
 * role, which the tree's click signal hands to a status line. The tree's model is filled before
 * the view gets it, and expansion and ticks follow.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/SearchLineEdit.h>
#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/CellListWidget.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/StandardItemModel.h>
#include <vorel/ItemViews/TreeView.h>

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace showcase {

// In pages/devices/ModelCards.cpp.
void addAddressListCard(QWidget *pBody);
// These declarations stay outside the unnamed namespace below; inside it they would name other,
// file-local functions and the definitions elsewhere would not link.
void addHighlightCard(QWidget *pBody);
// In pages/devices/JoinedTreeCard.cpp.
void addJoinedTreeCard(Page *pPage, int iRow, int iColumn, int iColumnSpan);

namespace {

constexpr int kCamerasPerSite = 4;
// Used for both the picture and the rectangle it is drawn in, so the picture is not scaled. The
// figures in actionPixmap() have coordinates fixed for 16 pixels and must change with it.
constexpr int kActionSize = 16;

enum class Action { Play, Settings };

/// A small round button face: a play triangle or a gear-like dot ring.
QPixmap actionPixmap(Action action)
{
    QPixmap pixmap(kActionSize, kActionSize);
    // A new pixmap has undefined content, so the corners outside the disc have to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(action == Action::Play ? QColor(63, 140, 220) : QColor(120, 128, 140));
    // The half-pixel inset makes the disc run from 0.5 to 15.5, which keeps its smoothed edge
    // inside the 16 pixels.
    painter.drawEllipse(QRectF(0.5, 0.5, kActionSize - 1, kActionSize - 1));
    painter.setBrush(Qt::white);
    if (action == Action::Play) {
        // The corners average to x = (6 + 12 + 6) / 3 = 8 and y = 8, so the triangle balances on
        // the middle of the disc.
        painter.drawPolygon(QPolygonF({QPointF(6, 4.5), QPointF(12, 8), QPointF(6, 11.5)}));
    } else {
        painter.drawEllipse(QPointF(8, 8), 3.2, 3.2);
        // The same grey as the disc, so the inner dot reads as a hole and leaves a white ring 1.8
        // pixels wide.
        painter.setBrush(QColor(120, 128, 140));
        painter.drawEllipse(QPointF(8, 8), 1.4, 1.4);
    }
    return pixmap;
}

/// The host's own delegate: the camera rows carry two action buttons at the right edge of the cell, reported to
/// the view through the hit test and explained by their tips.
class ActionDelegate : public vorel::AbstractItemViewDelegate
{
    Q_OBJECT

public:
    using AbstractItemViewDelegate::AbstractItemViewDelegate;

    void paint(QPainter *pPainter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class draws first; the other way round its background could cover the buttons.
        AbstractItemViewDelegate::paint(pPainter, option, index);
        for (const auto &[role, rect] : actionRects(option, index))
            pPainter->drawPixmap(rect, index.data(role).value<QPixmap>());
    }

public Q_SLOTS:
    // Returns the role of the button under the pointer, or NoneRole beside them. The kind of mouse
    // event is not looked at, so a press and a move at one spot get the same answer.
    vorel::ItemDataRole OnMouseEvent(QMouseEvent *pEvent, QAbstractItemView *, const QStyleOptionViewItem &option,
                                     const QModelIndex &miIndex)
    {
        for (const auto &[role, rect] : actionRects(option, miIndex)) {
            if (rect.contains(pEvent->pos()))
                return role;
        }
        return vorel::NoneRole;
    }

    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &option,
                   const QModelIndex &miIndex) override
    {
        // A null event, another kind of help or a point beside the buttons falls through to the
        // base class.
        if (pEvent && pEvent->type() == QEvent::ToolTip) {
            for (const auto &[role, rect] : actionRects(option, miIndex)) {
                if (rect.contains(pEvent->pos())) {
                    const int iTipRole =
                        role == vorel::FirstPixmapRole ? vorel::FirstPixmapToolTipRole : vorel::SecondPixmapToolTipRole;
                    // Given the rectangle, Qt hides the tip once the pointer leaves that button.
                    QToolTip::showText(pEvent->globalPos(), miIndex.data(iTipRole).toString(), pView, rect);
                    return true;
                }
            }
        }
        return AbstractItemViewDelegate::helpEvent(pEvent, pView, option, miIndex);
    }

private:
    // Lays the buttons out from the right edge, skipping a role without data, so site rows and
    // address cells get an empty list and a lone button moves to the edge. With a cell whose
    // right() is 199, the second button covers x 180 to 195 and the first 161 to 176.
    static std::vector<std::pair<vorel::ItemDataRole, QRect>> actionRects(const QStyleOptionViewItem &option,
                                                                          const QModelIndex &index)
    {
        std::vector<std::pair<vorel::ItemDataRole, QRect>> rects;
        int iRight = option.rect.right() - 4;
        // The second role comes first because the layout runs from right to left; on screen the
        // first button is the left one.
        for (vorel::ItemDataRole role : {vorel::SecondPixmapRole, vorel::FirstPixmapRole}) {
            if (!index.data(role).isValid())
                continue;
            const QRect rect(iRight - kActionSize + 1, option.rect.center().y() - kActionSize / 2, kActionSize,
                             kActionSize);
            rects.emplace_back(role, rect);
            iRight = rect.left() - 4;
        }
        return rects;
    }
};

// The caller owns the item until it is appended to a parent or a model.
QStandardItem *checkableItem(const QString &strText)
{
    auto *pItem = new QStandardItem(strText);
    pItem->setCheckable(true);
    pItem->setEditable(false);
    return pItem;
}

/// Sites with their cameras, as the operator's device tree shows them.
void fillDevices(vorel::StandardItemModel *pModel)
{
    // The labels also create the two columns. Header data for a column that does not exist is
    // refused, so the calls below must follow this one.
    pModel->setHorizontalHeaderLabels({QObject::tr("Device"), QObject::tr("Address")});
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    pModel->setHeaderData(0, Qt::Horizontal, true, vorel::HeaderCheckableRole);
    pModel->setHeaderData(0, Qt::Horizontal, 230u, vorel::SectionWidthRole);
    // Drawn once; pixmaps are implicitly shared, so the camera items do not each hold a copy of
    // the pixels.
    const QPixmap play = actionPixmap(Action::Play);
    const QPixmap settings = actionPixmap(Action::Settings);
    int iCamera = 0;
    for (const QString &strSite : siteNames().mid(0, 3)) {
        QStandardItem *pSite = checkableItem(strSite);
        // `i` restarts for each site while `iCamera` runs on, so the second site shows cameras 4
        // to 7.
        for (int i = 0; i < kCamerasPerSite; ++i, ++iCamera) {
            QStandardItem *pCamera = checkableItem(cameraName(iCamera));
            pCamera->setData(play, vorel::FirstPixmapRole);
            pCamera->setData(QObject::tr("Play live video"), vorel::FirstPixmapToolTipRole);
            pCamera->setData(settings, vorel::SecondPixmapRole);
            pCamera->setData(QObject::tr("Camera settings"), vorel::SecondPixmapToolTipRole);
            auto *pAddress = new QStandardItem(cameraAddress(iCamera));
            pAddress->setEditable(false);
            pSite->appendRow({pCamera, pAddress});
        }
        pModel->appendRow({pSite, new QStandardItem});
    }
}

void addDeviceTree(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Device tree"), 0, 0, 2, 1);
    auto *pLayout = new QVBoxLayout(pBody);

    auto *pSearch = new vorel::SearchLineEdit;
    // A view does not own its model, so the card's body is made the parent.
    auto *pModel = new vorel::StandardItemModel(pBody);
    auto *pTree = new vorel::TreeView;
    pTree->setObjectName("deviceTree");
    // The view does not take ownership of a delegate either, hence the parent.
    pTree->setItemDelegate(new ActionDelegate(pTree));
    // Section widths come from the model when it is set, so it is filled first.
    fillDevices(pModel);
    pTree->setModel(pModel);
    pTree->ExpandAll({});
    pTree->setMinimumSize(380, 400);

    auto *pStatus = new QLabel(QObject::tr("Click a camera's play or settings button."));
    pStatus->setObjectName("deviceStatus");
    QObject::connect(pSearch, &vorel::SearchLineEdit::SignalFilterChanged, pModel, [pModel](const QString &strText) {
        // An empty search stores an invalid variant, which clears the keywords. Other text becomes
        // a list of one, so "north gate" is a single keyword. No row is hidden here.
        pModel->setHeaderData(0, Qt::Horizontal, strText.isEmpty() ? QVariant() : QVariant(QStringList{strText}),
                              vorel::HighlightKeywordsRole);
    });
    QObject::connect(pTree, qOverload<const QModelIndex &, vorel::ItemDataRole>(&vorel::TreeView::SignalClicked),
                     pStatus, [pStatus](const QModelIndex &index, vorel::ItemDataRole role) {
                         const QString strAction =
                             role == vorel::FirstPixmapRole ? QObject::tr("Playing") : QObject::tr("Settings of");
                         pStatus->setText(strAction + ' ' + index.data().toString());
                     });

    // Ticks that the screenshot shows: one whole site, one camera of another.
    pModel->item(0)->setCheckState(Qt::Checked);
    // Third camera of the second site, running number 4 + 2 = 6. It needs at least two sites in
    // the model.
    pModel->item(1)->child(2)->setCheckState(Qt::Checked);

    pLayout->addWidget(makeHint(QObject::tr("Ticks spread down and up; the header box ticks every site. Matches "
                                            "of the search are painted red.")));
    pLayout->addWidget(pSearch);
    pLayout->addWidget(pTree, 1);
    pLayout->addWidget(pStatus);

    // Setting the text of the inner field emits its change signal as typing does, so the scene
    // takes the user's path to the highlight.
    pPage->addScene("search", [pSearch] { pSearch->findChild<QLineEdit *>()->setText("gate"); });
}

// Text and object name of the state label both follow the flag, so a style sheet can tell the two
// states apart.
QWidget *cellWidget(int iCamera, bool bOnline)
{
    auto *pCell = new QWidget;
    pCell->setObjectName("deviceCell");
    auto *pLayout = new QHBoxLayout(pCell);
    pLayout->setContentsMargins(8, 2, 8, 2);
    auto *pName = new QLabel(cameraName(iCamera));
    pName->setObjectName("deviceCellName");
    auto *pState = new QLabel(bOnline ? QObject::tr("online") : QObject::tr("offline"));
    pState->setObjectName(bOnline ? "deviceCellOnline" : "deviceCellOffline");
    pLayout->addWidget(pName, 1);
    pLayout->addWidget(pState);
    return pCell;
}

void addCellList(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Widget-cell list"), 0, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pList = new vorel::CellListWidget;
    pList->setObjectName("deviceCells");
    // The remainder test makes camera 2 the one offline cell among the six.
    for (int iCamera = 0; iCamera < 6; ++iCamera)
        pList->addCell(cellWidget(iCamera, iCamera % 4 != 2), QSize(240, 30));
    // The cell is looked up by position: with rows 30 high and no gap, y = 40 falls in the second.
    pList->setCurrentCell(pList->cellAt(5, 40));
    pList->setMinimumSize(280, 200);
    auto *pCount = new QLabel;
    QObject::connect(pList, &vorel::CellListWidget::countChanged, pCount,
                     [pCount](int iCount) { pCount->setText(QObject::tr("%n camera(s)", nullptr, iCount)); });
    // The cells were added before the connection was made, so the first count has to be written by
    // hand.
    pCount->setText(QObject::tr("%n camera(s)", nullptr, pList->count()));
    pLayout->addWidget(makeHint(QObject::tr("Each row is a widget of its own.")));
    pLayout->addWidget(pList, 1);
    pLayout->addWidget(pCount);
}

void addDisabledTree(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Disabled tree"), 1, 1);
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pModel = new vorel::StandardItemModel(pBody);
    pModel->setHorizontalHeaderLabels({QObject::tr("Device")});
    // value() gives an empty name instead of failing if there are fewer than four sites.
    QStandardItem *pSite = checkableItem(siteNames().value(3));
    for (int i = 0; i < 2; ++i)
        pSite->appendRow(checkableItem(cameraName(20 + i)));
    pModel->appendRow(pSite);
    auto *pTree = new vorel::TreeView;
    pTree->setModel(pModel);
    pTree->ExpandAll({});
    // Set on the item, not through the view, so disabling the tree does not stand in its way.
    pSite->child(0)->setCheckState(Qt::Checked);
    pTree->setEnabled(false);
    pTree->setMinimumHeight(110);
    pLayout->addWidget(pTree);
}

} // namespace

// The device tree takes column 0 over two rows, the smaller cards fill columns 1 and 2 beside it,
// and the joined tree spans those two columns in row 2.
void fillDevicesPage(Page *pPage)
{
    addDeviceTree(pPage);
    addCellList(pPage);
    addDisabledTree(pPage);
    addAddressListCard(pPage->addCard(QObject::tr("Cameras by address"), 0, 2));
    addHighlightCard(pPage->addCard(QObject::tr("Highlighted search words"), 1, 2));
    addJoinedTreeCard(pPage, 2, 1, 2);
}

} // namespace showcase

#include "DevicesPage.moc"
