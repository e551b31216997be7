/*
 * Exercises how a picture group spreads its title bars and picture lists over pages, and how
 * selection, folding, deletion and title buttons behave on top of that. Tests fill a group with
 * picture files, call its paging methods, and read the result back from the widgets that are
 * visible in the group box, not from the group's own bookkeeping. The picture files are written
 * once before the first test and only read afterwards. Because visibility is what gets read, a
 * group must be shown before its pages can be compared.
 */
#include "Support/Input.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Pictures/PicBaseLabel.h>
#include <vorel/Pictures/PicLabelList.h>
#include <vorel/Pictures/PictureGroup.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// What the group box shows at one moment. The rectangles are relative to the group box, and the
// paths of all lists run together, so a comparison of paths checks order and completeness but not
// where one list ends.
struct Shown
{
    QList<QRect> titleBars;
    QList<QRect> lists;
    QStringList paths;
};

// The returned list holds plain pointers and does not own the tiles.
QList<vorel::PicBaseLabel *> tiles(vorel::PicLabelList *pList)
{
    QList<vorel::PicBaseLabel *> out;
    pList->GetPicLabels(&out);
    return out;
}

} // namespace

class PictureGroupTest : public QObject
{
    Q_OBJECT

private:
    // Removes the picture files when the test object goes, so it has to live as long as the groups
    // that refer to them.
    QTemporaryDir m_dir;
    QStringList m_pictures;

    // A range that runs past the last picture is cut short without an error, so the tests have to
    // stay within the 120 files.
    QStringList pictures(int iFrom, int iCount) const { return m_pictures.mid(iFrom, iCount); }

    /// A shown group of 400 x 332, whose group box is 400 x 300, with 100 x 80 pictures.
    std::unique_ptr<vorel::PictureGroup> makeGroup(QSize size = {400, 332}, int iPicWidth = 100)
    {
        auto pGroup = std::make_unique<vorel::PictureGroup>(nullptr);
        pGroup->Init(30, uint(iPicWidth), 80, 8);
        pGroup->resize(size);
        pGroup->show();
        return pGroup;
    }

    // Matches the class by its full name, namespace included, so the header of the class is not
    // needed. A child counts as visible only if its ancestors are shown too, which makes the
    // result empty for a hidden group.
    static QList<QWidget *> visibleChildren(QWidget *pBox, const char *szClass)
    {
        QList<QWidget *> out;
        for (QWidget *pChild : pBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (pChild->inherits(szClass) && pChild->isVisible())
                out.append(pChild);
        return out;
    }

    // Lists are visited in the child order of the group box, so the paths come out in that order
    // and a misplaced list makes a comparison fail.
    static Shown shown(vorel::PictureGroup &group)
    {
        Shown result;
        auto *pBox = group.findChild<QFrame *>("m_pGroupBox");
        for (QWidget *pBar : visibleChildren(pBox, "vorel::TitleBar"))
            result.titleBars.append(pBar->geometry());
        for (QWidget *pWidget : visibleChildren(pBox, "vorel::PicLabelList")) {
            auto *pList = static_cast<vorel::PicLabelList *>(pWidget);
            result.lists.append(pList->geometry());
            for (vorel::PicBaseLabel *pTile : tiles(pList))
                result.paths.append(pTile->GetPicPath());
        }
        return result;
    }

    // Starts from null, so a group for which no list is handed out gives null here.
    static vorel::PicLabelList *listOf(vorel::PictureGroup &group, uint uGroup)
    {
        vorel::PicLabelList *pList = nullptr;
        group.GetPicListbyLsh(uGroup, &pList);
        return pList;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QImage picture(20, 16, QImage::Format_RGB32);
        for (int i = 0; i < 120; ++i) {
            // The hue must stay below 360. The last picture gets 119 * 3 = 357.
            picture.fill(QColor::fromHsv(i * 3, 200, 200));
            m_pictures.append(m_dir.filePath(QString("capture-%1.png").arg(i, 3, 10, QChar('0'))));
            QVERIFY(picture.save(m_pictures.last()));
        }
    }

    void pagesAGroupThatDoesNotFit()
    {
        auto pGroup = makeGroup();
        QCOMPARE(pGroup->findChild<QFrame *>("m_pGroupBox")->size(), QSize(400, 300));
        // The list is 392 wide. Three tiles of 102 with their gaps of 3 and the margin of 8 take
        // 323, a fourth would need 428, so two rows hold 6 pictures and the seventh moves to page
        // 2.
        const uint uFirst = pGroup->AddPicGroup("Gate 3", pictures(0, 7));
        QCOMPARE(uFirst, 1u);

        Shown page = shown(*pGroup);
        QCOMPARE(page.titleBars, QList<QRect>{QRect(5, 10, 392, 30)});
        QCOMPARE(page.lists, QList<QRect>{QRect(5, 40, 392, 249)});
        QCOMPARE(page.paths, pictures(0, 6));

        // The result tells whether another page follows, so the last page gives false although it
        // is shown.
        QVERIFY(!pGroup->ShowGroupPage(2));
        page = shown(*pGroup);
        QVERIFY(page.titleBars.isEmpty());
        QCOMPARE(page.lists, QList<QRect>{QRect(5, 8, 392, 92)});
        QCOMPARE(page.paths, pictures(6, 1));
        // A page past the end gives false as well, so false alone does not tell a last page from a
        // missing one.
        QVERIFY(!pGroup->ShowGroupPage(3));

        // The next group starts under the continuation.
        QCOMPARE(pGroup->AddPicGroup("Lobby", pictures(7, 2)), 2u);
        QCOMPARE(pGroup->GetPageNO(), 2u);
        page = shown(*pGroup);
        // The continuation ends at 8 + 92 = 100. A gap of 5 puts the bar at 105, and its height of
        // 30 puts the list at 135.
        QCOMPARE(page.titleBars, QList<QRect>{QRect(5, 105, 392, 30)});
        QCOMPARE(page.lists.last().top(), 135);

        // Picture 7 of the first group is the only one of its block on this page.
        tiles(listOf(*pGroup, uFirst)).first()->SetSelected(true);
        QMap<uint, QList<uint>> selected;
        QVERIFY(pGroup->GetSelectedPics(&selected));
        // Pictures are numbered from 1 within their group, not within the page. The first tile
        // here follows the 6 of page 1, so it is number 7.
        QCOMPARE(selected.value(uFirst), QList<uint>{7});
        // The cast picks one of the overloads, as a bare null pointer would fit both the map and
        // the list.
        QVERIFY(!pGroup->GetSelectedPics(static_cast<QMap<uint, QList<uint>> *>(nullptr)));
    }

    void everyPictureOnExactlyOnePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("picWidth");
        // Columns are those that the block's list can show: 4 here, not 5.
        QTest::newRow("list narrower than the group's count") << QSize(541, 332) << 100;
        QTest::newRow("full HD") << QSize(1920, 1112) << 100;
        // A row fits, but not a row below the continuation's top: the paging must still end.
        QTest::newRow("one row and no more") << QSize(400, 32 + 16 + 82 + 2) << 100;
        QTest::newRow("one column") << QSize(8 + 8 + 3 + 102 + 40, 500) << 100;
        // The narrowest groups that hold a column: the box less 8, the margin, a gap and a tile.
        QTest::newRow("one column at the least") << QSize(8 + 8 + 3 + 102, 500) << 100;
        QTest::newRow("one column, a pixel short of a tile and two gaps") << QSize(8 + 8 + 3 + 102 + 2, 500) << 100;
        // The fixed seed repeats the same rows on every run, so a failing size can be run again by
        // its tag.
        QRandomGenerator random(20260314);
        for (int i = 0; i < 12; ++i) {
            // The upper bounds are exclusive: widths end at 1299, heights at 899 and picture
            // widths at 119.
            const QSize size(random.bounded(130, 1300), random.bounded(140, 900));
            QTest::addRow("seeded %dx%d", size.width(), size.height()) << size << random.bounded(20, 120);
        }
    }

    void everyPictureOnExactlyOnePage()
    {
        QFETCH(QSize, size);
        QFETCH(int, picWidth);
        auto pGroup = makeGroup(size, picWidth);
        // Covers an empty group, a single picture and groups longer than a small page. The sum is
        // 83, which the 120 files can serve.
        const QList<int> counts{7, 0, 23, 1, 40, 12};
        int iNext = 0;
        QStringList expected;
        for (int iCount : counts) {
            // The empty group does not move iNext, so the second and third group are both called
            // "Camera 7". Groups are told apart by id, so equal names must do no harm.
            pGroup->AddPicGroup(QString("Camera %1").arg(iNext), pictures(iNext, iCount));
            expected += pictures(iNext, iCount);
            iNext += iCount;
        }
        QStringList seen;
        uint uPage = 1;
        while (true) {
            const bool bMore = pGroup->ShowGroupPage(uPage);
            // Collected before the result is looked at, or the pictures of the last page would be
            // lost.
            seen += shown(*pGroup).paths;
            if (!bMore)
                break;
            ++uPage;
            // Ends the test if the paging keeps announcing another page. 83 pictures stay far
            // below 200 pages even with one on each.
            QVERIFY(uPage < 200);
        }
        QCOMPARE(seen, expected);
    }

    void tooSmallOrHiddenPagesNothing()
    {
        // Built by hand because makeGroup shows its group.
        vorel::PictureGroup hidden(nullptr);
        hidden.Init(30, 100, 80, 8);
        hidden.resize(400, 332);
        hidden.AddPicGroup("Gate 3", pictures(0, 3));
        QVERIFY(!hidden.ShowGroupPage(1));

        // A pixel narrower than the narrowest group that holds a column.
        auto pNarrow = makeGroup({8 + 8 + 3 + 102 - 1, 500});
        pNarrow->AddPicGroup("Gate 3", pictures(0, 3));
        QVERIFY(!pNarrow->ShowCurGroup(0));

        // The page bar takes 32 of the height, which leaves a box only 28 high.
        auto pGroup = makeGroup({60, 60});
        const uint uLsh = pGroup->AddPicGroup("Gate 3", pictures(0, 3));
        QVERIFY(!pGroup->ShowCurGroup(0));
        QVERIFY(!listOf(*pGroup, uLsh));
        // The group is still known although nothing of it could be shown, so deleting it succeeds.
        QVERIFY(pGroup->DelPicGroup(uLsh));
    }

    void refusesUnknownGroups()
    {
        auto pGroup = makeGroup();
        const uint uLsh = pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        // Has to come before the call that logs. The text must match exactly, and the test fails
        // if the message never arrives.
        QTest::ignoreMessage(QtDebugMsg, "The group is not existed.");
        pGroup->AddPicList(9, pictures(3, 2));
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  9 is not existed.");
        QVERIFY(!pGroup->ModifyPicGroup(9, "x", {}));
        QTest::ignoreMessage(QtDebugMsg, "GroupLsh  9 is not existed.");
        QVERIFY(!pGroup->DelPicGroup(9));
        QVERIFY(!pGroup->ShowCurGroup(9));
        // The refused calls must leave the showing as it was.
        QCOMPARE(shown(*pGroup).paths, pictures(0, 2));

        QVERIFY(pGroup->ShowCurGroup(uLsh));
        // Choosing the group that is already current is no error.
        QVERIFY(pGroup->ShowCurGroup(uLsh));
        // Replaces the pictures instead of adding to them: only picture 5 is left of the group.
        QVERIFY(pGroup->ModifyPicGroup(uLsh, "Gate 4", pictures(5, 1)));
        QCOMPARE(shown(*pGroup).paths, pictures(5, 1));
    }

    void showsOneGroupOrAll()
    {
        auto pGroup = makeGroup();
        pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        const uint uLobby = pGroup->AddPicGroup("Lobby", pictures(2, 2));
        QVERIFY(pGroup->ShowCurGroup(uLobby));
        QCOMPARE(shown(*pGroup).paths, pictures(2, 2));
        // The Lobby bar takes the top place of the page, with no space kept for the group left
        // out.
        QCOMPARE(shown(*pGroup).titleBars.first().top(), 10);
        // Id 0 stands for all groups, which is free for that use because ids start at 1.
        pGroup->ShowCurGroup(0);
        QCOMPARE(shown(*pGroup).paths, pictures(0, 4));
    }

    void noGroupsHideThePageBar()
    {
        auto pGroup = makeGroup();
        const uint uLsh = pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        QVERIFY(pGroup->DelPicGroup(uLsh));
        const auto buttons = pGroup->findChildren<QPushButton *>();
        // Looks at every button below the group, so buttons of a title bar left visible would fail
        // this too.
        QVERIFY(std::none_of(buttons.begin(), buttons.end(), [](QPushButton *p) { return p->isVisible(); }));
        QVERIFY(shown(*pGroup).lists.isEmpty());
        // The height is reported even while the bar is hidden.
        QVERIFY(pGroup->GetPageCtrlHeiht() > 0);
    }

    void deletingForgetsTheGroup()
    {
        auto pGroup = makeGroup();
        pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        const uint uLobby = pGroup->AddPicGroup("Lobby", pictures(2, 2));
        // The next three calls leave state behind for Lobby: folded, a disabled button, and being
        // the only group shown. Deleting it has to clear all of that, since its id is given out
        // again.
        pGroup->FoldAllPicList();
        pGroup->UpdateTitleBtn(3, false, uLobby);
        pGroup->ShowCurGroup(uLobby);
        QVERIFY(pGroup->DelPicGroup(uLobby));
        // Every group shows again, and the reused id starts unfolded.
        pGroup->ExpandAllPicList();
        QCOMPARE(shown(*pGroup).paths, pictures(0, 2));
        QCOMPARE(pGroup->AddPicGroup("Yard", pictures(4, 1)), uLobby);
        // Folding and unfolding once more shows that the new group takes part under the reused id.
        pGroup->FoldAllPicList();
        pGroup->ExpandAllPicList();
        QCOMPARE(shown(*pGroup).paths, pictures(0, 2) + pictures(4, 1));
    }

    void clicksSelectAcrossGroups()
    {
        auto pGroup = makeGroup();
        const uint uGate = pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        const uint uLobby = pGroup->AddPicGroup("Lobby", pictures(2, 2));
        support::SignalLog log(pGroup.get(), {"SignalPicClicked", "SignalPicDbClicked"});
        const QList<vorel::PicBaseLabel *> gate = tiles(listOf(*pGroup, uGate));
        const QList<vorel::PicBaseLabel *> lobby = tiles(listOf(*pGroup, uLobby));

        // A plain click selects this tile alone, and the click with Control then adds a tile of
        // another group. Numbers start at 1 in each group, so gate[1] is 2 and lobby[0] is 1.
        QTest::mouseClick(gate[1], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseClick(lobby[0], Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
        QCOMPARE(listOf(*pGroup, uGate)->GetSelectedPics(), QList<unsigned int>{2});
        QCOMPARE(listOf(*pGroup, uLobby)->GetSelectedPics(), QList<unsigned int>{1});
        // A plain click must also clear the selection in the other group, not just in the list
        // that was clicked.
        QTest::mouseClick(lobby[1], Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(listOf(*pGroup, uGate)->GetSelectedPics().isEmpty());
        QCOMPARE(log.take(), QString("SignalPicClicked SignalPicClicked SignalPicClicked"));

        QList<vorel::PicBaseLabel *> selected;
        QVERIFY(pGroup->GetSelectedPics(&selected));
        QCOMPARE(selected, QList<vorel::PicBaseLabel *>{lobby[1]});

        support::doubleClick(lobby[0], QPoint(10, 10));
        QString strLog = log.take();
        QVERIFY(!strLog.contains("SignalPicDbClicked")); // queued
        // The expression is evaluated again on each try. Taking empties the log, so the text is
        // gathered in strLog and nothing is lost between tries.
        QTRY_VERIFY((strLog += log.take()).contains("SignalPicDbClicked(1)"));
    }

    void stepsTheSelectionOn()
    {
        auto pGroup = makeGroup();
        const uint uGate = pGroup->AddPicGroup("Gate 3", pictures(0, 2));
        // Lies between the two filled groups, so the step from one to the other has to pass over a
        // group without pictures.
        pGroup->AddPicGroup("Empty", {});
        const uint uLobby = pGroup->AddPicGroup("Lobby", pictures(2, 2));
        const QList<vorel::PicBaseLabel *> gate = tiles(listOf(*pGroup, uGate));
        const QList<vorel::PicBaseLabel *> lobby = tiles(listOf(*pGroup, uLobby));
        gate[0]->SetSelected(true);
        const QList<vorel::PicBaseLabel *> all = gate + lobby;
        // One digit for each tile across both groups. The run goes 1000, 0100, 0010, 0001 and then
        // stays at 0001, as the last picture has no next one and the selection does not wrap
        // round.
        auto flags = [&] {
            QString s;
            for (vorel::PicBaseLabel *pTile : all)
                s += pTile->IsSelected() ? '1' : '0';
            return s;
        };
        pGroup->OnMoveToNext();
        QCOMPARE(flags(), QString("0100"));
        pGroup->OnMoveToNext();
        QCOMPARE(flags(), QString("0010"));
        pGroup->OnMoveToNext();
        pGroup->OnMoveToNext();
        QCOMPARE(flags(), QString("0001"));
    }

    void titleBarsFoldAndCarryRoles()
    {
        auto pGroup = makeGroup();
        QList<vorel::tagTitleBtnInfo> buttons{{3, "Export", "Export the captures", {}, true},
                                              {4, "Delete", "", {}, true}};
        // Set before the groups are added, so the bars made for them carry the buttons.
        pGroup->AddButtoninTitle(&buttons);
        const uint uGate = pGroup->AddPicGroup("<b>Gate 3</b>", pictures(0, 2));
        const uint uLobby = pGroup->AddPicGroup("Lobby", pictures(2, 2));
        support::SignalLog log(pGroup.get(), {"SignalTitleBtnClicked", "SignalTitleBarDbClicked"});
        // Bars of an earlier showing are hidden at once and deleted later.
        auto bars = [&] { return visibleChildren(pGroup->findChild<QFrame *>("m_pGroupBox"), "vorel::TitleBar"); };
        // Asks for the bars anew on each call, because paging replaces them and a kept pointer
        // would go stale. Gives null if no button has the text.
        auto roleButton = [&](int iBar, const QString &strText) {
            for (QPushButton *pButton : bars()[iBar]->findChildren<QPushButton *>())
                if (pButton->text() == strText)
                    return pButton;
            return static_cast<QPushButton *>(nullptr);
        };

        auto *pLabel = bars()[0]->findChild<QLabel *>("label");
        // The name is shown literally, tags included. A tool tip would detect the tags and render
        // them, so there the name has to be escaped.
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        QVERIFY(pLabel->toolTip().contains("&lt;b&gt;Gate 3"));

        // The change is recorded for the group but leaves the present bar alone. It takes effect
        // when paging builds the bars again, and only for Lobby.
        pGroup->UpdateTitleBtn(3, false, uLobby);
        QVERIFY(roleButton(1, "Export")->isEnabled());
        pGroup->ShowGroupPage(1);
        QVERIFY(!roleButton(1, "Export")->isEnabled());
        QVERIFY(roleButton(0, "Export")->isEnabled());
        roleButton(1, "Delete")->click();
        // The signal carries the id of the button first and then the id of the group.
        QCOMPARE(log.take(), QString("SignalTitleBtnClicked(4,%1)").arg(uLobby));

        // A double click on a bar selects all pictures of its group, and the log is still empty
        // right after it.
        QTest::mouseDClick(bars()[0], Qt::LeftButton);
        QCOMPARE(listOf(*pGroup, uGate)->GetSelectedPicCount(), 2);
        QVERIFY(log.take().isEmpty());

        // The fold button deletes its own bar through the new paging.
        bars()[0]->findChild<QPushButton *>("m_pExpandButton")->click();
        // Folding removes the pictures only, so both bars stay.
        QCOMPARE(bars().size(), 2);
        // The button is named after the present state: m_pExpandButton folds an open group, and
        // m_pFoldButton opens a folded one.
        QVERIFY(bars()[0]->findChild<QPushButton *>("m_pFoldButton"));
        QCOMPARE(shown(*pGroup).paths, pictures(2, 2));
        // With the first group folded, the second bar follows its bar directly: 10 + 30 for the
        // bar + 5 for the gap = 45.
        QCOMPARE(shown(*pGroup).titleBars[1].top(), 10 + 35);
        bars()[0]->findChild<QPushButton *>("m_pFoldButton")->click();
        QCOMPARE(shown(*pGroup).paths, pictures(0, 4));
        // Counts hidden bars as well, so it reaches 2 only after the event loop has carried out
        // the pending deletions.
        QTRY_COMPARE(pGroup->findChildren<QFrame *>("CTitleBar").size(), 2);
    }
};

HALVEX_TEST_MAIN(PictureGroupTest)
#include "PictureGroupTest.moc"
