#include "ListBox.h"
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Pictures/DataItem.h>
#include <vorel/Pictures/PicDataModel.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PicLabelList.h>

#include <QPointer>
#include <QRandomGenerator>

namespace {

using pictures::Ids;
using pictures::pixmaps;

struct Box : pictures::ListBox<vorel::PicLabelList>
{
    Box()
        : ListBox(100u, 80u)
    {}
    QPoint centreOf(int i) const { return tile(i)->geometry().center(); }
    // Through the tile, as a real press goes: the tile reports it and passes it on to the list.
    void clickTile(int i, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::mouseClick(tile(i), Qt::LeftButton, modifiers, tile(i)->rect().center());
    }
};

QString idsText(const Ids &ids)
{
    QStringList texts;
    for (unsigned int uId : ids)
        texts << QString::number(uId);
    return texts.join(',');
}

} // namespace

class PicLabelListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesFitTheBox_data();
    void pagesFitTheBox();
    void everyPictureIsOnExactlyOnePage();
    void singlePageModeGrowsTheHeight();
    void givesOutIds();
    void removingKeepsPagesInRange();
    void keepsTheModelInStep();
    void selectsWithTheMouse();
    void survivesHostsThatRebuildFromSlots();
    void relaysEachCheckBoxChange();
    void tipsAndTextsReachTheTiles();
};

void PicLabelListTest::pagesFitTheBox_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pageInfo");
    QTest::addColumn<QString>("page1");

    // Tiles are 100 x 80.
    QTest::newRow("two pages") << QSize(330, 200) << 5 << 10 << "SignalSetPageInfo(2,1)"
                               << "1,2,3,4,5,6";
    QTest::newRow("height a multiple of the row") << QSize(315, 170) << 5 << 7 << "SignalSetPageInfo(2,1)"
                                                  << "1,2,3,4,5,6";
    QTest::newRow("narrower than a tile and two gaps") << QSize(109, 400) << 5 << 3 << ""
                                                       << "";
    QTest::newRow("one column") << QSize(209, 400) << 5 << 3 << "SignalSetPageInfo(1,1)"
                                << "1,2,3";
    QTest::newRow("lower than a tile and a gap") << QSize(400, 84) << 5 << 3 << ""
                                                 << "";
    QTest::newRow("empty") << QSize(400, 400) << 5 << 0 << "SignalSetPageInfo(0,0)"
                           << "";
    QTest::newRow("gap swallowing the tile") << QSize(400, 400) << -100 << 3 << ""
                                             << "";
    QTest::newRow("negative gap") << QSize(400, 400) << -20 << 5 << "SignalSetPageInfo(1,1)"
                                  << "1,2,3,4,5";
}

void PicLabelListTest::pagesFitTheBox()
{
    QFETCH(QSize, box);
    QFETCH(int, gap);
    QFETCH(int, count);
    QFETCH(QString, pageInfo);
    QFETCH(QString, page1);

    Box b;
    b.pList->resize(box);
    b.pList->SetPicLabelGap(gap);
    b.log.take();
    b.pList->AddPics(pixmaps(count));
    QCOMPARE(b.log.take(), pageInfo);
    QCOMPARE(b.pList->ShowPage(1), !page1.isEmpty());
    QCOMPARE(idsText(b.tileIds()), page1);
}

void PicLabelListTest::everyPictureIsOnExactlyOnePage()
{
    Box b;
    QRandomGenerator random(20261229);
    for (int iRun = 0; iRun < 60; ++iRun) {
        const QSize box(random.bounded(60, 900), random.bounded(60, 700));
        const uint uTile = uint(random.bounded(1, 160));
        const int iGap = random.bounded(-3, 12);
        const int iCount = random.bounded(0, 60);
        b.pList->DelAllPics();
        b.pList->resize(box);
        b.pList->SetPictureSize(uTile, uTile / 2 + 1);
        b.pList->SetPicLabelGap(iGap);
        b.log.take();
        const Ids added = b.pList->AddPics(pixmaps(iCount));
        const QString strInfo = b.log.take();
        const QString strCase = QString("%1x%2 tile %3 gap %4 count %5: %6")
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(uTile)
                                    .arg(iGap)
                                    .arg(iCount)
                                    .arg(strInfo);
        if (strInfo.isEmpty() || iCount == 0)
            continue;
        const uint uPages = strInfo.section('(', 1).section(',', 0, 0).toUInt();
        Ids seen;
        for (uint uPage = 1; uPage <= uPages; ++uPage) {
            QVERIFY2(b.pList->ShowPage(uPage), qPrintable(strCase));
            seen += b.tileIds();
            for (int i = 0; b.tile(i); ++i)
                QVERIFY2(QRect(QPoint(), box).contains(b.tile(i)->geometry().topLeft()), qPrintable(strCase));
        }
        QVERIFY2(!b.pList->ShowPage(uPages + 1), qPrintable(strCase));
        QVERIFY2(seen == added, qPrintable(strCase));
    }
}

void PicLabelListTest::singlePageModeGrowsTheHeight()
{
    Box b;
    b.pList->resize(330, 200);
    b.pList->SetShowMode(vorel::PicLabelList::SinglePageMode);
    b.pList->AddPics(pixmaps(10));
    QCOMPARE(b.pList->height(), 340);
    QVERIFY(b.pList->ShowPage(1));
    QCOMPARE(b.tileIds().size(), 10);
    QVERIFY(!b.pList->ShowPage(2));
}

void PicLabelListTest::givesOutIds()
{
    Box b;
    b.pList->resize(600, 400);
    QCOMPARE(b.pList->AddPic("/captures/a.jpg"), 1u);
    QCOMPARE(b.pList->AddPic("/captures/a.jpg"), 1u);
    QCOMPARE(b.pList->AddPics(QList<QString>{"/captures/b.jpg", "/captures/b.jpg"}), (Ids{2, 3}));
    QCOMPARE(b.pList->InsertPic(-1, "/captures/c.jpg"), 0xFFFFFFFFu);
    QCOMPARE(b.pList->InsertPic(1, "/captures/b.jpg"), 2u);
    QCOMPARE(b.pList->InsertPic(0, "/captures/b.jpg"), 4u);
    QCOMPARE(b.pList->IsContain(QString("/captures/b.jpg")), 0);
    QCOMPARE(b.pList->InsertPic(0, "/captures/b.jpg"), 4u);
    QCOMPARE(b.pList->InsertPic(99, "/captures/d.jpg"), 5u);
    QCOMPARE(b.pList->IsContain(5u), 4);
    QCOMPARE(b.pList->IsContain(77u), -1);

    Ids walk;
    for (unsigned int uId = b.pList->GetFirstPicLsh(); uId != 0xFFFFFFFF; uId = b.pList->GetNextPicLsh(uId))
        walk << uId;
    QCOMPARE(walk, (Ids{4, 1, 2, 3, 5}));
    QCOMPARE(b.pList->GetNextPicLsh(77), 0xFFFFFFFFu);

    QVERIFY(b.pList->DelPics(4));
    QCOMPARE(b.pList->IsContain(QString("/captures/b.jpg")), 1);
    QCOMPARE(b.pList->AddPic("/captures/b.jpg"), 2u);
    QVERIFY(!b.pList->UpdatePic(77, "/captures/x.jpg"));
    QVERIFY(b.pList->DelAllPics());
    QCOMPARE(b.pList->GetFirstPicLsh(), 0xFFFFFFFFu);
    QCOMPARE(b.pList->AddPic("/captures/a.jpg"), 1u);
}

void PicLabelListTest::removingKeepsPagesInRange()
{
    Box b;
    b.pList->resize(330, 200);
    b.pList->AddPics(pixmaps(14));
    QVERIFY(b.pList->ShowPage(3));
    b.log.take();
    QVERIFY(b.pList->DelPics(Ids{1, 2, 99}));
    QCOMPARE(b.log.take(), "SignalSetPageInfo(2,2)");
    QCOMPARE(b.pList->GetPictureCount(), 0);
    QVERIFY(b.pList->ShowPage(2));
    QCOMPARE(idsText(b.tileIds()), "9,10,11,12,13,14");

    // A box that got too small keeps its old page count but has no pages to build.
    b.pList->resize(100, 100);
    QVERIFY(!b.pList->ShowPage(2));
    QCOMPARE(b.pList->GetPictureCount(), 0);
}

void PicLabelListTest::keepsTheModelInStep()
{
    Box b;
    b.pList->resize(600, 400);
    vorel::PicDataModel model;
    b.pList->SetModel(&model);
    const Ids ids = b.pList->AddPics(pixmaps(3));
    QCOMPARE(model.GetItemNum(), 3);
    QList<vorel::DataItem *> items;
    for (unsigned int uId : ids)
        items << model.GetItem(uId);
    items.first()->InsertPairData("camera", "Gate 2");

    b.pList->ShowPage(1);
    b.pList->SetPicSelected(ids[0], true);
    b.pList->SetPicSelected(ids[2], true);
    QCOMPARE(b.pList->GetSelectedPics(&model), (Ids{ids[0], ids[2]}));
    QCOMPARE(model.GetItemNum(), 2);
    QCOMPARE(model.GetItem(ids[0])->GetPairData("camera").toString(), "Gate 2");

    vorel::PicDataModel out;
    out.AddItem(42, nullptr);
    vorel::PicLabelList bare(100, 80);
    QCOMPARE(bare.GetCheckedPics(&out), Ids{});
    QCOMPARE(out.GetItemNum(), 0);

    b.pList->DelPics(ids[0]);
    QCOMPARE(model.GetItem(ids[0]), nullptr);
    QCOMPARE(items.first()->GetPairData("camera").toString(), "Gate 2");
    qDeleteAll(items);
}

void PicLabelListTest::selectsWithTheMouse()
{
    Box b;
    b.pList->resize(330, 200);
    const Ids ids = b.pList->AddPics(pixmaps(4));
    b.pList->ShowPage(1);
    b.log.take();

    b.clickTile(1);
    QCOMPARE(b.log.take(), "SignalLabelClicked SignalPicSelectChanged SignalPicLabelClickedWithLsh(2)");
    b.clickTile(1);
    QCOMPARE(b.log.take(), "SignalLabelClicked SignalPicSelectChanged SignalPicLabelClickedWithLsh(2)");
    b.clickTile(3, Qt::ControlModifier);
    QCOMPARE(b.log.take(), "SignalLabelClicked SignalPicSelectChanged SignalPicLabelClickedWithLsh(2)");
    QCOMPARE(b.pList->GetSelectedPics(), (Ids{ids[1], ids[3]}));

    // Empty space: no drag, no change.
    QTest::mouseClick(b.pList, Qt::LeftButton, {}, QPoint(325, 195));
    QCOMPARE(b.log.take(), "");

    // Ctrl band over tiles 0 and 1: tile 0 joins, the committed tile 1 leaves, tile 3 stays.
    support::dragMouse(b.pList, QPoint(2, 2), b.centreOf(1), Qt::ControlModifier);
    QCOMPARE(b.pList->GetSelectedPics(), (Ids{ids[0], ids[3]}));
    QCOMPARE(b.log.take(), "SignalPicSelectChanged SignalPicLabelClickedWithLsh(1)");

    b.pList->SetNoSelectedPic();
    b.pList->SelectAllPics();
    QCOMPARE(b.pList->GetSelectedPicCount(), 4);
    QCOMPARE(b.log.take(), "");
}

void PicLabelListTest::survivesHostsThatRebuildFromSlots()
{
    Box b;
    b.pList->resize(330, 200);
    b.pList->AddPics(pixmaps(10));
    b.pList->ShowPage(1);

    // The tile that was pressed goes while its press is being handled.
    QObject::connect(b.pList, &vorel::PicLabelList::SignalLabelClicked, b.pList, [&] { b.pList->ShowPage(2); });
    QTest::mousePress(b.tile(0), Qt::LeftButton, {}, QPoint(5, 5));
    support::moveMouse(b.pList, QPoint(300, 190), Qt::LeftButton);
    QTest::mouseRelease(b.pList, Qt::LeftButton, {}, QPoint(300, 190));
    QCOMPARE(idsText(b.tileIds()), "7,8,9,10");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<vorel::PicLabelList> pList(b.pList);
    QObject::disconnect(b.pList, &vorel::PicLabelList::SignalLabelClicked, nullptr, nullptr);
    QObject::connect(b.pList, &vorel::PicLabelList::SignalPicSelectChanged, b.pList, [&] { delete b.pList; });
    b.clickTile(0);
    QVERIFY(pList.isNull());

    // Deleted from the tile's own double click and from its press.
    for (bool bOnDoubleClick : {true, false}) {
        Box other;
        other.pList->resize(330, 200);
        other.pList->AddPics(pixmaps(2));
        other.pList->ShowPage(1);
        QPointer<vorel::PicLabelList> pOther(other.pList);
        auto drop = [&] { delete other.pList; };
        if (bOnDoubleClick)
            QObject::connect(other.pList, &vorel::PicLabelList::SignalLabelDbClicked, other.pList, drop);
        else
            QObject::connect(other.pList, &vorel::PicLabelList::SignalLabelClicked, other.pList, drop);
        vorel::PicBaseLabel *pTile = other.tile(1);
        if (bOnDoubleClick)
            QTest::mouseClick(pTile, Qt::LeftButton, {}, QPoint(5, 5));
        // Sent by hand: the test tools would touch the tile after the event.
        QMouseEvent press(bOnDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, QPointF(5, 5),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTile, &press);
        QVERIFY(pOther.isNull());
    }
}

void PicLabelListTest::relaysEachCheckBoxChange()
{
    Box b;
    b.pList->resize(330, 200);
    const Ids ids = b.pList->AddPics(pixmaps(5));
    b.pList->ShowPage(1);
    b.log.take();
    b.pList->SetPicChecked(ids[1], true);
    QCOMPARE(b.log.take(), "SignalPicCheckStateChanged");
    b.pList->SetAllCheckBoxState(true);
    QCOMPARE(b.log.take(), "SignalPicCheckStateChanged SignalPicCheckStateChanged SignalPicCheckStateChanged "
                           "SignalPicCheckStateChanged");
    QVERIFY(b.pList->IsAllChecked());
    QCOMPARE(b.pList->GetCheckedPicCount(), 5);

    b.pList->SetCheckBoxVisible(true);
    QVERIFY(b.tile(0)->GetCheckBoxVisible());
    b.pList->ShowPage(1);
    QVERIFY(!b.tile(0)->GetCheckBoxVisible());
    QCOMPARE(b.pList->GetCheckedPicCount(), 0);
}

void PicLabelListTest::tipsAndTextsReachTheTiles()
{
    Box b;
    b.pList->resize(330, 200);
    const Ids ids = b.pList->AddPics(pixmaps(2));
    b.pList->ShowPage(1);
    b.pList->SetLabelTips({"North gate", "Loading bay", "no such picture"});
    QCOMPARE(b.tile(1)->toolTip(), "Loading bay");

    b.pList->SetPicText(ids[0], "<b>Lobby</b>");
    b.pList->RefreshCurrentPage();
    QCOMPARE(b.tile(0)->toolTip(), "<p>&lt;b&gt;Lobby&lt;/b&gt;</p>");
}

HALVEX_TEST_MAIN(PicLabelListTest)
#include "PicLabelListTest.moc"
