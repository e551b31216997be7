/*
 * Drives a filtering combo box with key and mouse events and compares the rows its popup list
 * offers, the index it ends on and the signals it sends. A typing test first calls start, which
 * builds and shows a new combo box and looks up its list; type then sends characters to whichever
 * widget has the keyboard. Qt Test runs cleanup after each test and each data row, so the next
 * case begins without the old combo box. Two tests do without start: one covers tool tips in the
 * plain library combo box, the other the container that pairs a search box with a view.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Controls/VerScrollBar.h>
#include <vorel/ItemViews/AbstractItemViewDelegate.h>
#include <vorel/ItemViews/FilterComboBox.h>
#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/LocationViewWidget.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringListModel>

namespace {

// The completion list: a top-level popup list, not a child of the combo box.
QListView *completionList()
{
    for (QWidget *pWidget : QApplication::topLevelWidgets()) {
        auto *pList = qobject_cast<QListView *>(pWidget);
        // The first match is returned, so a second popup list alive at the same time could be
        // picked instead. Without a match the result is null, which the last check in start
        // reports.
        if (pList && pList->windowType() == Qt::Popup)
            return pList;
    }
    return nullptr;
}

QString rows(const QAbstractItemModel *pModel)
{
    // Reads column 0 only and joins with blanks, so two items "Cam 1" and "Cam 3" read "Cam 1 Cam
    // 3". A model without rows gives an empty string.
    QStringList texts;
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow)
        texts << pModel->index(iRow, 0).data().toString();
    return texts.join(' ');
}

} // namespace

class FilterComboBoxTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<vorel::FilterComboBox> m_pCombo;
    // Not owned. start looks it up again for each combo box and cleanup does not reset it, so use
    // it only after start has run in the same test.
    QListView *m_pList = nullptr;

    // The first key goes to the combo box; once the list is open, it has the keyboard.
    void type(const QString &strText)
    {
        for (const QChar c : strText) {
            // Chosen anew for each character, because any key may open the list. The cast gives
            // both branches of the conditional a common pointer type.
            QWidget *pTarget = m_pList->isVisible() ? static_cast<QWidget *>(m_pList) : m_pCombo.get();
            // toLatin1 yields 0 for a character outside Latin-1, so the typed texts must stay
            // within it.
            QTest::keyClick(pTarget, c.toLatin1());
        }
    }

    void start(const QStringList &items)
    {
        m_pCombo = std::make_unique<vorel::FilterComboBox>();
        m_pCombo->addItems(items);
        // Adding items to an empty combo box makes the first one current. Without this reset its
        // text would already stand in the edit field and mix with the typed characters.
        m_pCombo->setCurrentIndex(-1);
        m_pCombo->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pCombo.get()));
        m_pList = completionList();
        QVERIFY(m_pList);
    }

private Q_SLOTS:
    void cleanup() { m_pCombo.reset(); }

    void libraryComboBoxCarriesToolTips()
    {
        vorel::ComboBox combo;
        QVERIFY(qobject_cast<vorel::VerScrollBar *>(combo.view()->verticalScrollBar()));
        QVERIFY(qobject_cast<vorel::AbstractItemViewDelegate *>(combo.itemDelegate()));

        combo.AddItem("Main gate", "Camera at the north entrance", 17);
        combo.AddItem("Loading dock", "", QVariant());
        combo.addItem("Lobby");
        // The first item added to an empty combo box becomes current without a call to
        // setCurrentIndex.
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(combo.itemData(0), QVariant(17));
        QCOMPARE(combo.itemData(0, Qt::ToolTipRole), QVariant("Camera at the north entrance"));
        // An empty tool tip is stored as a valid, empty value, while "Lobby", added without one,
        // has no value at all. isValid is what tells the two apart.
        QVERIFY(combo.itemData(1, Qt::ToolTipRole).isValid());
        QCOMPARE(combo.itemData(1, Qt::ToolTipRole).toString(), "");
        QVERIFY(!combo.itemData(2, Qt::ToolTipRole).isValid());
    }

    void typingFiltersWithWildcards_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("offered");

        // "bar" is left out because it holds "ba" but not "ab".
        QTest::newRow("anywhere, any case") << QStringList{"Cab", "ABC", "xaby", "bar"} << "ab"
                                            << "Cab ABC xaby";
        // The star also stands for nothing, so "ac" matches; "ca" has no c after its a.
        QTest::newRow("star") << QStringList{"abc", "ac", "ca"} << "a*c"
                              << "abc ac";
        // The question mark takes exactly one character, so "ac" drops out.
        QTest::newRow("question mark") << QStringList{"abc", "ac", "ca"} << "a?c"
                                       << "abc";
        QTest::newRow("set") << QStringList{"Cam 1", "Cam 2", "Cam 3"} << "cam [13]"
                             << "Cam 1 Cam 3";
    }

    void typingFiltersWithWildcards()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(QString, offered);

        start(items);
        type(text);
        QVERIFY(m_pList->isVisible());
        // Most of the keys went to the list, yet the edit field must show the whole text.
        QCOMPARE(m_pCombo->currentText(), text);
        QCOMPARE(rows(m_pList->model()), offered);
        // The list opens below the combo box; an overlap of up to 2 pixels is accepted.
        QVERIFY(m_pList->geometry().top() >= m_pCombo->mapToGlobal(QPoint(0, 0)).y() + m_pCombo->height() - 2);
    }

    void listOpensOnlyForSomeMatch()
    {
        start({"Main gate", "Lobby"});
        type("x");
        QVERIFY(!m_pList->isVisible());
        // Otherwise the next keys would extend "x" to "xgat", which matches neither item.
        m_pCombo->lineEdit()->clear();
        type("gat");
        QVERIFY(m_pList->isVisible());
        // "gatx" matches nothing, but a list that is already open stays open with no rows.
        type("x");
        QVERIFY(m_pList->isVisible());
        QCOMPARE(m_pList->model()->rowCount(), 0);
    }

    void keysInTheList_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("emitted");

        const int kDown = Qt::Key_Down;
        const int kUp = Qt::Key_Up;
        // "Gate 1" is row 1 of the combo box, the list shows it first.
        QTest::newRow("Escape keeps the text") << QList<int>{Qt::Key_Escape} << false << -1 << "";
        QTest::newRow("Return without a row") << QList<int>{Qt::Key_Return} << false << -1 << "";
        QTest::newRow("Down picks the first")
            << QList<int>{kDown, Qt::Key_Return} << false << 1 << "SignalActivated(1:0)";
        // With no current row, Up goes to the last offered row, "Gate 2", which is row 3 of the
        // combo box. Tab accepts it just as Return does.
        QTest::newRow("Up picks the last") << QList<int>{kUp, Qt::Key_Tab} << false << 3 << "SignalActivated(3:0)";
        // Up on the first row stays there; wrapping would end on row 3 instead of 1.
        QTest::newRow("no wrap at the top")
            << QList<int>{kDown, kUp, Qt::Key_Enter} << false << 1 << "SignalActivated(1:0)";
        QTest::newRow("no wrap at the bottom")
            << QList<int>{kUp, kDown, Qt::Key_Return} << false << 3 << "SignalActivated(3:0)";
        QTest::newRow("Alt+F4 closes") << QList<int>{int(Qt::Key_F4 | Qt::AltModifier)} << false << -1 << "";
    }

    void keysInTheList()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(int, current);
        QFETCH(QString, emitted);

        start({"Lobby", "Gate 1", "Dock", "Gate 2"});
        support::SignalLog log(m_pCombo.get(), {"SignalActivated"});
        type("gate");
        // Each int holds a key and its modifiers, as in Key_F4 | AltModifier; the mask splits them
        // again.
        for (const int iKey : keys)
            QTest::keyClick(m_pList, Qt::Key(iKey & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(iKey & Qt::KeyboardModifierMask));
        QCOMPARE(m_pList->isVisible(), open);
        QCOMPARE(m_pCombo->currentIndex(), current);
        QCOMPARE(m_pCombo->currentText(), current < 0 ? QString("gate") : m_pCombo->itemText(current));
        QCOMPARE(log.take(), emitted);
    }

    void clickPicksTheSourceRow()
    {
        start({"Lobby", "Gate 1", "Dock", "Gate 2"});
        support::SignalLog log(m_pCombo.get(), {"SignalActivated"});
        type("gate");
        // Row 1 of the filtered list is "Gate 2", row 3 of the combo box. Index and signal must
        // both give the combo box's row.
        const QModelIndex second = m_pList->model()->index(1, 0);
        QTest::mouseClick(m_pList->viewport(), Qt::LeftButton, {}, m_pList->visualRect(second).center());
        QVERIFY(!m_pList->isVisible());
        QCOMPARE(m_pCombo->currentIndex(), 3);
        QCOMPARE(log.take(), "SignalActivated(3:0)");
    }

    void pressOutsideClosesTheList()
    {
        start({"Gate 1"});
        type("g");
        // The point lies above and to the left of the list, in the list's own coordinates.
        QTest::mouseClick(m_pList, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(!m_pList->isVisible());
        QCOMPARE(m_pCombo->currentText(), "g");
    }

    void filterFollowsANewModel()
    {
        start({"Gate 1"});
        type("dock");
        QStringListModel cameras({"Dock east", "Lobby", "Dock west"});
        m_pCombo->setModel(&cameras);
        // "dock" was typed while the model held only "Gate 1"; the new model must be filtered by
        // that text at once.
        QCOMPARE(rows(m_pList->model()), "Dock east Dock west");
        QTest::keyClick(m_pList, Qt::Key_Up);
        QTest::keyClick(m_pList, Qt::Key_Return);
        // Up picks the last offered row, "Dock west", which is row 2 of cameras.
        QCOMPARE(m_pCombo->currentIndex(), 2);
    }

    void containerKeepsOneSearchBoxAndOwnsItsView()
    {
        QPointer<QListView> pFirst = new QListView;
        vorel::FilterViewContainer container(pFirst, true);
        support::SignalLog log(&container);
        // Neither null nor the view already held may replace or delete the current view.
        container.SetView(nullptr);
        container.SetView(pFirst);
        QCOMPARE(container.View(), pFirst.data());

        QStringListModel cameras({"Gate", "Dock"});
        QPointer<QListView> pSecond = new QListView;
        pSecond->setModel(&cameras);
        container.SetView(pSecond);
        // The old view is deleted by the time SetView returns; the QPointer turns null to show it.
        QVERIFY(!pFirst);
        QCOMPARE(container.View(), pSecond.data());
        QCOMPARE(pSecond->parentWidget(), &container);
        QCOMPARE(container.findChildren<vorel::LocationViewWidget *>().size(), 1);

        container.resize(200, 200);
        container.show();
        QVERIFY(QTest::qWaitForWindowExposed(&container));
        QVERIFY(container.findChild<vorel::LocationViewWidget *>()->isVisible());
        QTest::mouseClick(pSecond->viewport(), Qt::LeftButton, {}, pSecond->visualRect(cameras.index(1)).center());
        // The log has run since before the SetView calls, so this also shows that they logged
        // nothing.
        QCOMPARE(log.take(), "SignalPressed(1:0) SignalClicked(1:0)");

        // The search box follows the view; clearing it drops the current row.
        auto *pEdit = container.findChild<QLineEdit *>("m_pFilterLineEdit");
        QTest::keyClicks(pEdit, "gat");
        QCOMPARE(pSecond->currentIndex(), cameras.index(0));
        container.ClearFilterText();
        QCOMPARE(pEdit->text(), "");
        QVERIFY(!pSecond->currentIndex().isValid());

        // A view that the host deletes is gone from the container too.
        delete pSecond;
        QVERIFY(!container.View());
        // Must also work when no view is left.
        container.ClearFilterText();
    }
};

HALVEX_TEST_MAIN(FilterComboBoxTest)
#include "FilterComboBoxTest.moc"
