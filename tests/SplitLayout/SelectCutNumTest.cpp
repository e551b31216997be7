/*
 * Checks the popup for picking a split layout from outside: buttons are found by their place in
 * its grid layout, clicked, and judged by text, visibility and the signals sent. init() loads a
 * manager from a small layout file before a test runs, and the test then builds its own picker on
 * that manager or on none. The helpers turn the picker's state into short strings, so that one
 * comparison covers a group of buttons.
 */
#include "LayoutFixture.h"

#include "Support/SignalLog.h"
#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/Paths.h>
#include <vorel/SplitLayout/SelectCutNum.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using vorel::SelectCutNum;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

/// Type and cell of every standard and wide-screen button, worked out from the icon table.
struct Cell
{
    int iType;
    int iRow;
    int iColumn;
};

// The order here is the order in which hiddenTypes() lists the types. It follows the cells, so 5
// comes before 4 and 104 before 102.
const Cell g_cells[] = {{1, 1, 0},   {2, 1, 1},   {3, 1, 2},   {5, 1, 3},   {4, 1, 4},   {7, 1, 5},   {8, 2, 0},
                        {15, 2, 1},  {16, 2, 2},  {18, 2, 3},  {17, 2, 4},  {100, 4, 0}, {101, 4, 1}, {104, 4, 2},
                        {102, 4, 3}, {103, 4, 4}, {105, 4, 5}, {106, 5, 0}, {107, 5, 1}, {108, 5, 2}};

QWidget *at(SelectCutNum &picker, int iRow, int iColumn)
{
    QLayoutItem *pItem = picker.findChild<QGridLayout *>()->itemAtPosition(iRow, iColumn);
    return pItem ? pItem->widget() : nullptr;
}

// Null for a type missing from g_cells or a cell without a tool button. buttonsSitInTheirCells()
// checks for that; other callers use the result directly.
QToolButton *button(SelectCutNum &picker, int iType)
{
    for (const Cell &cell : g_cells) {
        if (cell.iType == iType)
            return qobject_cast<QToolButton *>(at(picker, cell.iRow, cell.iColumn));
    }
    return nullptr;
}

/// "Edit 203:A&&B 201:Lobby": the texts in the custom row, from column 0 on, with the type each one reports.
QString customRow(SelectCutNum &picker)
{
    QStringList parts;
    for (int iColumn = 0; iColumn < 6; ++iColumn) {
        // The first cell without a button ends the row. Visibility is not looked at: what counts
        // is that the button sits in the grid.
        auto *pButton = qobject_cast<QToolButton *>(at(picker, 7, iColumn));
        if (!pButton)
            break;
        support::SignalLog log(&picker, {"SignalClickedBtn"});
        pButton->click();
        // "SignalClickedBtn(203)" gives "203". The edit button sends another signal, which this
        // log does not follow, so its type stays empty and just its text is kept.
        const QString strType = log.take().section('(', 1).section(')', 0, 0);
        parts << (strType.isEmpty() ? pButton->text() : strType + ':' + pButton->text());
    }
    return parts.join(' ');
}

/// The types of the hidden standard and wide-screen buttons.
QString hiddenTypes(SelectCutNum &picker)
{
    QStringList types;
    for (const Cell &cell : g_cells) {
        // The picker is not shown when this runs, so isVisible() would be false for all buttons;
        // isHidden() tells which were hidden on purpose.
        if (button(picker, cell.iType)->isHidden())
            types << QString::number(cell.iType);
    }
    return types.join(' ');
}

} // namespace

class SelectCutNumTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void buttonsSitInTheirCells();
    void textsComeFromTheManagerWhenAsked();
    void aMissingManagerHasNoLayouts();
    void largeLayoutsAreHidden_data();
    void largeLayoutsAreHidden();
    void clicksReportTheType();
    void readsTheCustomLayoutsAgain();
    void pressOutsideHidesThePopup();

private:
    QTemporaryDir m_dir;
    QWidget m_container;
    QList<QWidget *> m_panes;
    // Declared last and so destroyed first, while the container and panes it was given still
    // exist.
    std::unique_ptr<vorel::WidgetLayoutMgr> m_pManager;
};

void SelectCutNumTest::init()
{
    const QString strFile = m_dir.filePath("layouts.xml");
    // Window counts: 4 for types 2 and 100, 9 for 4 and 203, 64 for 17 and 25 for 201. The limits
    // in largeLayoutsAreHidden() rest on these. Names go into the XML as they stand, so the
    // ampersand is written as an entity.
    support::writeFile(strFile, fixture::file(fixture::plainEntry(2, "2 x 2", 2, 2) + fixture::plainEntry(4, "", 3, 3)
                                              + fixture::plainEntry(17, "", 8, 8) + fixture::plainEntry(100, "", 2, 2)
                                              + fixture::plainEntry(203, "A&amp;B", 3, 3)
                                              + fixture::plainEntry(201, "Lobby", 5, 5)));
    // The panes outlive a single test, so they are created once; 64 fill the largest layout, type
    // 17.
    while (m_panes.size() < 64)
        m_panes << new QWidget(&m_container);
    m_pManager = std::make_unique<vorel::WidgetLayoutMgr>();
    QVERIFY(m_pManager->Init(strFile, &m_container, m_panes, SplitType(2)));
}

void SelectCutNumTest::buttonsSitInTheirCells()
{
    SelectCutNum picker(m_pManager.get(), nullptr);
    QCOMPARE(picker.windowFlags() & (Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
             Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    for (const Cell &cell : g_cells) {
        QToolButton *pButton = button(picker, cell.iType);
        QVERIFY2(pButton, qPrintable(QString::number(cell.iType)));
        QCOMPARE(pButton->size(), QSize(40, 32));
        QCOMPARE(pButton->iconSize(), QSize(21, 19));
        QVERIFY(pButton->objectName().isEmpty());
    }
    QCOMPARE(at(picker, 0, 0)->objectName(), "m_pStanderdLabel");
    QCOMPARE(at(picker, 3, 0)->objectName(), "m_pWideLabel");
    QCOMPARE(at(picker, 6, 0)->objectName(), "m_pCustomLabel");
    QCOMPARE(static_cast<QLabel *>(at(picker, 6, 0))->text(), "Custom Screen Layout:");
    QCOMPARE(at(picker, 7, 0)->size(), QSize(40, 37));

    // The 9 put in beforehand must be gone afterwards, as the call replaces the list. The limit of
    // one window does not shorten it.
    QVector<SplitType> types{SplitType(9)};
    picker.SetMaxWndNum(1, true);
    picker.GetSupportSplitType(types);
    QStringList listed;
    for (SplitType type : qAsConst(types))
        listed << QString::number(type);
    QCOMPARE(listed.join(' '), "1 2 3 4 5 7 8 15 16 18 17 100 101 102 103 104 105 106 107 108 201 202 203 204 205");
}

void SelectCutNumTest::textsComeFromTheManagerWhenAsked()
{
    SelectCutNum picker(m_pManager.get(), nullptr);
    // The buttons of existing custom layouts are shown from the start, but every text waits for the call.
    QCOMPARE(button(picker, 4)->text(), "");
    // The edit button has neither type nor text yet, which leaves an empty part before the first
    // space.
    QCOMPARE(customRow(picker), " 203: 201:");

    picker.UpdateBtnText();
    QCOMPARE(button(picker, 4)->text(), "9");
    QCOMPARE(button(picker, 17)->text(), "64");
    QCOMPARE(button(picker, 3)->text(), "0");
    // Configured 203 before 201; a name's "&" stays an ampersand.
    QCOMPARE(customRow(picker), "Edit 203:A&&B 201:Lobby");
}

void SelectCutNumTest::aMissingManagerHasNoLayouts()
{
    SelectCutNum picker(nullptr, nullptr);
    picker.UpdateBtnText();
    picker.SetMaxWndNum(4, true);
    picker.UpdatetCustomLayoutBtns();
    QCOMPARE(button(picker, 17)->text(), "0");
    // A type without a layout counts 0 windows, which is within the limit of 4, so nothing is
    // hidden.
    QCOMPARE(hiddenTypes(picker), "");
    QCOMPARE(customRow(picker), "Edit");
}

void SelectCutNumTest::largeLayoutsAreHidden_data()
{
    QTest::addColumn<bool>("limitCustom");
    QTest::addColumn<QString>("custom");

    QTest::newRow("custom limited") << true << "Edit 203:A&&B";
    QTest::newRow("custom unlimited") << false << "Edit 203:A&&B 201:Lobby";
}

void SelectCutNumTest::largeLayoutsAreHidden()
{
    QFETCH(bool, limitCustom);
    QFETCH(QString, custom);

    SelectCutNum picker(m_pManager.get(), nullptr);
    picker.UpdateBtnText();
    // Type 17 with 64 windows is over 16 in both rows of data. 201 with 25 goes only if custom
    // layouts are limited too, and 203 with 9 stays.
    picker.SetMaxWndNum(16, limitCustom);
    QCOMPARE(hiddenTypes(picker), "17");
    QCOMPARE(customRow(picker), custom);

    // The limit is inclusive: 64 windows fit 64. Raising it brings hidden buttons back.
    picker.SetMaxWndNum(64, true);
    QCOMPARE(hiddenTypes(picker), "");
    QCOMPARE(customRow(picker), "Edit 203:A&&B 201:Lobby");
}

void SelectCutNumTest::clicksReportTheType()
{
    SelectCutNum picker(m_pManager.get(), nullptr);
    support::SignalLog log(&picker);
    button(picker, 104)->click();
    QCOMPARE(log.take(), "SignalClickedBtn(104)");
    static_cast<QToolButton *>(at(picker, 7, 0))->click();
    QCOMPARE(log.take(), "SignalClickedEditCustomBtn");
    // Called directly, with no button clicked, it must not report a type.
    picker.OnBtnClicked();
    QCOMPARE(log.take(), "");
}

void SelectCutNumTest::readsTheCustomLayoutsAgain()
{
    SelectCutNum picker(m_pManager.get(), nullptr);
    picker.UpdateBtnText();
    // Not the file that init() loaded. The update reads this one, so 202 takes the place of 203
    // and 201, with its text already set.
    support::writeFile(vorel::GetTargetPathFile("WidgetLayout/CustomWidgetLayout.xml"),
                       fixture::file(fixture::plainEntry(202, "Yard", 2, 2)));
    picker.UpdatetCustomLayoutBtns();
    QCOMPARE(customRow(picker), "Edit 202:Yard");
}

void SelectCutNumTest::pressOutsideHidesThePopup()
{
    SelectCutNum picker(m_pManager.get(), nullptr);
    picker.move(100, 100);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!picker.isHidden());
    // Checked before the press outside, so that the attribute seen later must come from that
    // press. It keeps Qt from replaying the closing press to the widget below.
    QVERIFY(!picker.testAttribute(Qt::WA_NoMouseReplay));

    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(-20, 5));
    QVERIFY(picker.isHidden());
    QVERIFY(picker.testAttribute(Qt::WA_NoMouseReplay));
}

HALVEX_TEST_MAIN(SelectCutNumTest)
#include "SelectCutNumTest.moc"
