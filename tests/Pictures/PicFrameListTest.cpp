#include "ListBox.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Pictures/PicFrameList.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PictureFrame.h>

#include <QCheckBox>
#include <QLabel>

namespace {

using pictures::Ids;

QList<QPixmap> pixmaps(int iCount)
{
    return pictures::pixmaps(iCount, Qt::darkMagenta);
}

struct Box : pictures::ListBox<vorel::PicFrameList>
{
    Box()
        : ListBox(242u, 130u)
    {
        pList->resize(600, 300);
    }
    vorel::PicBaseLabel *frame(int i) const { return tile(i); }
    QStringList texts(int i) const
    {
        QStringList texts;
        for (auto *pLabel : frame(i)->findChildren<QLabel *>())
            texts << pLabel->text();
        return texts;
    }
};

} // namespace

class PicFrameListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spacesFramesFiveApart();
    void reportsCheckedFrames();
    void addsTextRows();
    void keepsTextsWithTheirPictures();
    void showsPixmapPictures();
};

void PicFrameListTest::spacesFramesFiveApart()
{
    Box b;
    b.pList->SetPicLabelGap(20);
    b.log.take();
    b.pList->AddPics(pixmaps(5));
    QCOMPARE(b.log.take(), "SignalSetPageInfo(2,1)");
    QVERIFY(b.pList->ShowPage(1));
    QCOMPARE(b.pList->GetPictureCount(), 4);
    QCOMPARE(b.frame(0)->size(), QSize(242, 130));
    QCOMPARE(b.frame(1)->x() - b.frame(0)->x(), 247);
    QCOMPARE(b.pList->objectName(), "CPicLabelList");

    // No mouse selection on a frame list.
    QTest::mouseClick(b.frame(1), Qt::LeftButton, {}, {200, 60});
    QCOMPARE(b.pList->GetSelectedPicCount(), 0);
    QVERIFY(!b.log.take().contains("SignalPicSelectChanged"));
}

void PicFrameListTest::reportsCheckedFrames()
{
    Box b;
    const Ids ids = b.pList->AddPics(pixmaps(3));
    b.pList->ShowPage(1);
    b.pList->SetCheckBoxVisible(false);
    auto *pCheckBox = b.frame(1)->findChild<QCheckBox *>("m_pCheckBox");
    QVERIFY(pCheckBox->isVisible());
    support::SignalLog frameLog(b.frame(1), {"SignalFrameSelected"});
    b.log.take();
    pCheckBox->click();
    QCOMPARE(frameLog.take(), "SignalFrameSelected(true)");
    QCOMPARE(b.log.take(), QString("SignalPicFrameSelected(%1,true)").arg(ids[1]));
    QCOMPARE(b.pList->GetSelectedPics(), Ids{ids[1]});
}

void PicFrameListTest::addsTextRows()
{
    Box b;
    const Ids ids = b.pList->AddPics(pixmaps(6));
    b.pList->ShowPage(1);
    b.pList->AddRowTexts(ids[0], {"Camera", "Site", "Time"}, {"Gate 2", "North yard"});
    auto *pFirst = b.frame(0)->findChild<QLabel *>("m_pLabelFirstRow");
    QCOMPARE(pFirst->text(), "Camera Gate 2");
    QCOMPARE(pFirst->toolTip(), "Camera Gate 2");
    QVERIFY(pFirst->isVisible());
    QCOMPARE(b.texts(0).filter("Site North yard").size(), 1);
    QCOMPARE(b.texts(0).filter("Time ").size(), 1);
    b.pList->AddRowTexts(ids[0], {"Camera", "Site"}, {"Gate 2", "North yard"});
    QCOMPARE(b.texts(0).filter("Site North yard").size(), 2);

    b.pList->SetPicTitle(ids[0], "<b>Gate</b>");
    auto *pTitle = b.frame(0)->findChild<QLabel *>("m_pTitleLabel");
    QCOMPARE(pTitle->text(), "<b>Gate</b>");
    QCOMPARE(pTitle->textFormat(), Qt::PlainText);
}

void PicFrameListTest::keepsTextsWithTheirPictures()
{
    Box b;
    const Ids ids = b.pList->AddPics(pixmaps(6));
    b.pList->ShowPage(1);
    b.pList->SetPicTitle(ids[5], "Loading bay");
    b.pList->AddRowTexts(ids[5], {"Camera"}, {"Dock 4"});
    b.pList->ShowPage(2);
    QCOMPARE(b.frame(1)->findChild<QLabel *>("m_pTitleLabel")->text(), "Loading bay");
    QVERIFY(b.texts(1).contains("Camera Dock 4"));

    b.pList->DelAllPics();
    b.pList->AddPics(pixmaps(6));
    b.pList->ShowPage(2);
    QCOMPARE(b.frame(1)->findChild<QLabel *>("m_pTitleLabel")->text(), "");
    QVERIFY(!b.texts(1).contains("Camera Dock 4"));
}

void PicFrameListTest::showsPixmapPictures()
{
    Box b;
    b.pList->AddPics(pixmaps(1));
    b.pList->ShowPage(1);
    auto *pPicture = b.frame(0)->findChild<vorel::PicLabel *>("m_pPicLabel");
    QCOMPARE(pPicture->GetPixmap().toImage().pixelColor(2, 2), QColor(Qt::darkMagenta));
    QCOMPARE(pPicture->GetLsh(), b.frame(0)->GetLsh());
}

HALVEX_TEST_MAIN(PicFrameListTest)
#include "PicFrameListTest.moc"
