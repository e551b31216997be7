/*
 * Covers two search widgets, each a text field with a button, by typing and clicking in their
 * children and reading the signals that come out of the outer widget. SearchEdit adds its own
 * layout direction, which swaps the two children. SearchLineEdit reports filter changes and search
 * requests, and can limit its text by bytes in a codec that the whole process shares.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Controls/IconButton.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/SearchEdit.h>
#include <vorel/Controls/SearchLineEdit.h>

#include <QHBoxLayout>
#include <QTextCodec>
#include <QToolButton>

namespace {

// Expects a widget in each layout item; a spacer would give a null widget() here.
QString order(const vorel::SearchEdit &edit)
{
    QStringList names;
    for (int i = 0; i < edit.layout()->count(); ++i)
        names << edit.layout()->itemAt(i)->widget()->objectName();
    return names.join(' ');
}

} // namespace

class SearchBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void searchEditKeepsItsHeight();
    void searchEditFlipsItsChildren();
    void searchEditRelaysItsChildren();
    void searchLineEditReports();
    void searchLineEditLimitsBytes();
};

void SearchBoxTest::searchEditKeepsItsHeight()
{
    vorel::SearchEdit edit;
    QCOMPARE(edit.objectName(), "SearchEdit");
    edit.resize(200, 40);
    edit.show();
    // The asked height of 40 is cut back to 28, which is the children's 26 plus 2.
    QCOMPARE(edit.height(), 28);
    QCOMPARE(edit.searchButton()->size(), QSize(26, 26));
    QCOMPARE(edit.lineEdit()->height(), 26);
}

void SearchBoxTest::searchEditFlipsItsChildren()
{
    vorel::SearchEdit edit;
    support::SignalLog log(&edit, {"layoutDirectionChanged"});
    QCOMPARE(order(edit), "m_btnSerach_vorelNM m_lineEditSearchText_vorelNM");

    edit.setProperty("layoutDirection", Qt::RightToLeft);
    QCOMPARE(order(edit), "m_lineEditSearchText_vorelNM m_btnSerach_vorelNM");
    QCOMPARE(edit.layoutDirection(), Qt::RightToLeft);
    // The cast reaches QWidget's own direction, which the class's function of the same name hides.
    // It must stay unchanged, as only the order of the children turns.
    QCOMPARE(static_cast<QWidget &>(edit).layoutDirection(), Qt::LeftToRight);

    edit.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(order(edit), "m_lineEditSearchText_vorelNM m_btnSerach_vorelNM");
    edit.setLayoutDirection(Qt::LayoutDirectionAuto);
    QCOMPARE(order(edit), "m_btnSerach_vorelNM m_lineEditSearchText_vorelNM");
    // Setting the same direction twice still emits twice: the 1s are Qt::RightToLeft from the
    // property and the setter, the 2 is LayoutDirectionAuto, which orders the children as left to
    // right does.
    QCOMPARE(log.take(), "layoutDirectionChanged(1) layoutDirectionChanged(1) layoutDirectionChanged(2)");
}

void SearchBoxTest::searchEditRelaysItsChildren()
{
    vorel::SearchEdit edit;
    edit.show();
    support::SignalLog log(&edit, {"textChanged", "signalButtonSearch"});
    QTest::keyClicks(edit.lineEdit(), "Do");
    edit.setText("Dock");
    QTest::mouseClick(edit.searchButton(), Qt::LeftButton);
    QCOMPARE(edit.text(), "Dock");
    // Typing emits once per key, while setText() emits once for the whole text.
    QCOMPARE(log.take(), "textChanged(D) textChanged(Do) textChanged(Dock) signalButtonSearch");
}

void SearchBoxTest::searchLineEditReports()
{
    vorel::SearchLineEdit search;
    search.show();
    auto *pField = search.findChild<vorel::FilterLineEdit *>("m_pFilterLineEdit");
    auto *pButton = search.findChild<vorel::PushButton *>("m_pSearchBtn");
    QVERIFY(pField && pButton);
    QCOMPARE(search.objectName(), "SearchLineEditUi");
    QCOMPARE(search.height(), 23);
    QCOMPARE(pButton->width(), 23);
    QCOMPARE(pField->placeholderText(), "Search...");
    support::SignalLog log(&search);

    QTest::keyClicks(pField, "Ga");
    QTest::keyClick(pField, Qt::Key_Return);
    QTest::mouseClick(pButton, Qt::LeftButton);
    QCOMPARE(search.GetCurrentFilterText(), "Ga");
    // Return in the field and a click on the button ask for a search alike, hence two
    // SignalSearch.
    QCOMPARE(log.take(), "SignalFilterChanged(G) SignalFilterChanged(Ga) SignalSearch SignalSearch");

    // The enum value serves as an index, so the icon buttons must be created in the order of that
    // enum.
    QTest::mouseClick(pField->findChildren<vorel::IconButton *>().at(vorel::FancyLineEdit::Right), Qt::LeftButton);
    QCOMPARE(log.take(), "SignalFilterChanged()");
    // The field is already empty, so clearing it again reports nothing.
    search.ClearFilterText();
    QCOMPARE(log.take(), "");

    pField->setText("Gate");
    // Positions count from 0, so the selection in "Gate" starts at the "a".
    search.SetSelectContent(1, 2);
    QCOMPARE(pField->selectedText(), "at");
}

void SearchBoxTest::searchLineEditLimitsBytes()
{
    vorel::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    vorel::SearchLineEdit search;
    QObject owner;
    search.SetMaxLineEditLength(4, &owner);
    auto *pField = search.findChild<vorel::FilterLineEdit *>("m_pFilterLineEdit");
    QCOMPARE(pField->validator()->parent(), &owner);

    for (const QChar ch : QString::fromUtf8("大门口")) // QTest types ASCII only
        QTest::sendKeyEvent(QTest::Click, pField, Qt::Key_unknown, ch, Qt::NoModifier);
    // Each of these characters takes two bytes in GB2312, so two fill the limit of 4 and the third
    // is refused.
    QCOMPARE(search.GetCurrentFilterText(), QString::fromUtf8("大门"));
    // Puts the shared codec back to the locale's, so that GB2312 does not reach into whatever runs
    // next.
    vorel::InitGuiTextCodec(QTextCodec::codecForLocale());
}

HALVEX_TEST_MAIN(SearchBoxTest)
#include "SearchBoxTest.moc"
