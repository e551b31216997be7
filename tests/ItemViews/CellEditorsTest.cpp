/*
 * Drives TableDelegate the way a view does: it makes an editor for a cell, loads the cell into it,
 * changes the editor and writes the result back. The roles stored in the cell decide which editor
 * appears and what limits or choices it has, so most tests set roles on a Fixture, call open, act
 * on the editor and call commit. They then check the cell's roles and count the delegate's
 * signals. The proxy test and the test with a stray editor call the delegate directly, because
 * they need another model or an editor the delegate did not make.
 */
#include "Support/TestMain.h"

#include <vorel/Calendar/DateTimeEdit.h>
#include <vorel/Calendar/YearMonthDayEdit.h>
#include <vorel/Common/MultiPairData.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/LineEdit.h>
#include <vorel/ItemViews/ComboBox.h>
#include <vorel/ItemViews/TableDelegate.h>
#include <vorel/ItemViews/TableView.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <memory>

using namespace vorel;

namespace {

// The rectangle does not start at the origin, so an editor with the right size in the wrong place
// is noticed. The decoration width of 16 is what the check box test reckons with.
QStyleOptionViewItem cellOption()
{
    QStyleOptionViewItem option;
    option.rect = QRect(10, 20, 120, 24);
    option.decorationSize = QSize(16, 16);
    return option;
}

// Without a valid value the ComboValueRole entry is left out altogether, not stored as an empty
// one.
MultiPairData choice(const QString &strText, const QVariant &value = {})
{
    MultiPairData item;
    item.InsertPairData(int(Qt::DisplayRole), strText);
    if (value.isValid())
        item.InsertPairData(int(ComboValueRole), value);
    return item;
}

// ComboItemsRole may hold a plain string list or a list of MultiPairData. Both are reduced to
// their display texts so that one expected list serves for either form.
QStringList texts(const QVariant &choices)
{
    if (choices.type() == QVariant::StringList)
        return choices.toStringList();
    QStringList list;
    for (const MultiPairData &item : choices.value<QList<MultiPairData>>())
        list << item.GetPairData(int(Qt::DisplayRole)).toString();
    return list;
}

// One cell of a model, its delegate and the editor the delegate makes for it.
struct Fixture
{
    // The model needs a row and a column before index(0, 0) is valid. With an invalid index,
    // setData would be refused and no editor would be made.
    Fixture() { model.setItem(0, 0, new QStandardItem); }

    QModelIndex cell() const { return model.index(0, 0); }
    void set(const QVariant &value, int iRole) { model.setData(cell(), value, iRole); }
    // Creates the editor and then loads it, in the order a view uses. The result is null when the
    // delegate chose another editor class, though pEditor still owns that editor. A second call
    // deletes the previous editor, so pointers from an earlier open must not be used after it.
    template <class Editor>
    Editor *open()
    {
        pEditor.reset(delegate.createEditor(&parent, cellOption(), cell()));
        delegate.setEditorData(pEditor.get(), cell());
        return qobject_cast<Editor *>(pEditor.get());
    }
    // Needs an earlier open, since it passes on the editor held there. It can be called repeatedly
    // on the same editor.
    void commit() { delegate.setModelData(pEditor.get(), &model, cell()); }

    QStandardItemModel model;
    TableDelegate delegate;
    QWidget parent;
    // Declared after parent and so destroyed before it. The editor then takes itself off the
    // parent's child list, and the parent does not delete it a second time.
    std::unique_ptr<QWidget> pEditor;
};

} // namespace

class CellEditorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picksTheEditorByRole_data();
    void picksTheEditorByRole();
    void opensTheComboOnTheCellsChoice_data();
    void opensTheComboOnTheCellsChoice();
    void writesTheComboChoiceBack();
    void keepsTheValueOfAChoiceWithoutOne();
    void writesDatesWithoutSignals();
    void limitsTheLineEditor_data();
    void limitsTheLineEditor();
    void opensAStoredTextWhole_data();
    void opensAStoredTextWhole();
    void leavesEditorsOfAnotherKindAlone();
    void followsTheRowBehindASortingProxy();
    void keepsTheCheckBoxBesideTheLineEditor();
};

void CellEditorsTest::picksTheEditorByRole_data()
{
    QTest::addColumn<QList<int>>("roles");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << QList<int>{} << "vorel::LineEdit";
    // A cell may carry several editor roles at once. These rows fix the order of precedence:
    // combo, then date-time, then day, with the line editor when none is set.
    QTest::newRow("combo beats date") << QList<int>{ComboItemsRole, DateEditorRole} << "vorel::ComboBox";
    QTest::newRow("date beats day") << QList<int>{DateEditorRole, YearMonthDayEditorRole} << "vorel::DateTimeEdit";
    QTest::newRow("day") << QList<int>{YearMonthDayEditorRole} << "vorel::YearMonthDayEdit";
}

void CellEditorsTest::picksTheEditorByRole()
{
    QFETCH(QList<int>, roles);
    QFETCH(QString, expected);

    Fixture fixture;
    // Each role gets a value of the kind its editor reads: a list of choices for the combo, a date
    // for the other two.
    for (int iRole : roles) {
        if (iRole == ComboItemsRole)
            fixture.set(QStringList{"Main", "Sub"}, iRole);
        else
            fixture.set(QDate(2021, 5, 4), iRole);
    }
    QWidget *pEditor = fixture.open<QWidget>();
    QVERIFY(pEditor);
    QCOMPARE(pEditor->metaObject()->className(), expected);
    QCOMPARE(pEditor->parentWidget(), &fixture.parent);
    // An invalid index yields no editor, not a default line editor.
    QVERIFY(!fixture.delegate.createEditor(&fixture.parent, cellOption(), QModelIndex()));
}

void CellEditorsTest::opensTheComboOnTheCellsChoice_data()
{
    QTest::addColumn<QVariant>("choices");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("storedIndex");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("choicesAfter");

    const QStringList abc{"A", "B", "C"};
    const QVariant pairs = QVariant::fromValue(QList<MultiPairData>{choice("A"), choice("B")});
    // An invalid stored index means that none was saved, so the cell's text picks the choice: "B"
    // is at 1.
    QTest::newRow("by text") << QVariant(abc) << "B" << QVariant() << 1 << abc;
    QTest::newRow("-1 means by text") << QVariant(abc) << "C" << QVariant(-1) << 2 << abc;
    // "b" does not match "B", so it counts as missing, is appended as a fourth choice and becomes
    // current at index 3.
    QTest::newRow("text is case-sensitive")
        << QVariant(abc) << "b" << QVariant() << 3 << QStringList{"A", "B", "C", "b"};
    QTest::newRow("missing text joins a pair list") << pairs << "X" << QVariant() << 2 << QStringList{"A", "B", "X"};
    QTest::newRow("stored index beats the text") << QVariant(abc) << "B" << QVariant(0) << 0 << abc;
    // The stored index is looked at first, so the unknown text "X" is neither searched for nor
    // added.
    QTest::newRow("stored index, text not added") << QVariant(abc) << "X" << QVariant(2) << 2 << abc;
    // Index 7 in a list of three selects nothing (-1). There is no fallback to the text, although
    // "B" would match.
    QTest::newRow("stored index past the end") << QVariant(abc) << "B" << QVariant(7) << -1 << abc;
}

void CellEditorsTest::opensTheComboOnTheCellsChoice()
{
    QFETCH(QVariant, choices);
    QFETCH(QString, text);
    QFETCH(QVariant, storedIndex);
    QFETCH(int, current);
    QFETCH(QStringList, choicesAfter);

    Fixture fixture;
    fixture.set(choices, ComboItemsRole);
    fixture.set(text, Qt::DisplayRole);
    fixture.set(storedIndex, ComboIndexRole);
    auto *pCombo = fixture.open<ComboBox>();
    QVERIFY(pCombo);
    QCOMPARE(pCombo->currentIndex(), current);
    QCOMPARE(pCombo->count(), choicesAfter.size());
    QCOMPARE(pCombo->size(), cellOption().rect.size());
    // Opening alone can change the model: a text missing from the choices is also added to the
    // cell's ComboItemsRole. The next check makes sure that the list keeps its form, so a string
    // list does not turn into a pair list.
    QCOMPARE(texts(fixture.cell().data(ComboItemsRole)), choicesAfter);
    QCOMPARE(fixture.cell().data(ComboItemsRole).type(), choices.type());
}

void CellEditorsTest::writesTheComboChoiceBack()
{
    Fixture fixture;
    QPixmap icon(8, 8);
    icon.fill(Qt::green);
    // The values 1 and 2 differ from the positions 0 and 1, so mixing up ComboValueRole and
    // ComboIndexRole cannot go unnoticed.
    MultiPairData withIcon = choice("Sub stream", 2);
    withIcon.InsertPairData(int(Qt::DecorationRole), icon);
    fixture.set(QVariant::fromValue(QList<MultiPairData>{choice("Main stream", 1), withIcon}), ComboItemsRole);
    fixture.set("Main stream", Qt::DisplayRole);
    fixture.set(QIcon(icon), Qt::DecorationRole);
    int iSignals = 0;
    // The weights fold several checks into one number: 1 for the right cell, 100 for a wrong one
    // and 1000 for the signal of the line editor. A final 1 therefore means exactly one correct
    // signal and nothing else.
    connect(&fixture.delegate, &TableDelegate::SignalComboBoxTextChanged, this,
            [&](const QModelIndex &index) { iSignals += index == fixture.cell() ? 1 : 100; });
    connect(&fixture.delegate, &TableDelegate::SignalEditingFinished, this, [&] { iSignals += 1000; });

    auto *pCombo = fixture.open<ComboBox>();
    QVERIFY(pCombo);
    QCOMPARE(pCombo->itemData(1), QVariant(2));
    QVERIFY(!pCombo->itemIcon(1).isNull());
    pCombo->setCurrentIndex(1);
    fixture.commit();
    QCOMPARE(fixture.cell().data(Qt::DisplayRole).toString(), QString("Sub stream"));
    QCOMPARE(fixture.cell().data(ComboIndexRole), QVariant(1));
    QCOMPARE(fixture.cell().data(ComboValueRole), QVariant(2));
    QCOMPARE(iSignals, 1);

    // The icon of the choice replaces the cell's, also when the choice has none.
    pCombo->setCurrentIndex(0);
    fixture.commit();
    QVERIFY(fixture.cell().data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(fixture.cell().data(ComboValueRole), QVariant(1));
}

void CellEditorsTest::keepsTheValueOfAChoiceWithoutOne()
{
    Fixture fixture;
    fixture.set(QStringList{"A", "B", "C"}, ComboItemsRole);
    fixture.set("B", Qt::DisplayRole);
    // Choices given as plain strings carry no value. Committing one updates text and index, but
    // must leave a value already in the cell as it was.
    fixture.set("kept", ComboValueRole);
    auto *pCombo = fixture.open<ComboBox>();
    QCOMPARE(pCombo->currentIndex(), 1);
    pCombo->setCurrentIndex(2);
    fixture.commit();
    QCOMPARE(fixture.cell().data(Qt::DisplayRole).toString(), QString("C"));
    QCOMPARE(fixture.cell().data(ComboIndexRole), QVariant(2));
    QCOMPARE(fixture.cell().data(ComboValueRole), QVariant("kept"));
}

void CellEditorsTest::writesDatesWithoutSignals()
{
    Fixture fixture;
    int iSignals = 0;
    connect(&fixture.delegate, &TableDelegate::SignalEditingFinished, this, [&] { ++iSignals; });
    connect(&fixture.delegate, &TableDelegate::SignalComboBoxTextChanged, this, [&] { ++iSignals; });

    // A date is accepted where a date-time is stored.
    fixture.set(QDate(2019, 1, 2), DateEditorRole);
    auto *pDateTime = fixture.open<DateTimeEdit>();
    QVERIFY(pDateTime);
    QCOMPARE(pDateTime->date(), QDate(2019, 1, 2));
    // The time of day shows that DateEditorRole gets the full date-time, while the cell's text
    // gets only the date in ISO form.
    const QDateTime edited(QDate(2020, 3, 13), QTime(8, 30));
    pDateTime->setDateTime(edited);
    fixture.commit();
    QCOMPARE(fixture.cell().data(DateEditorRole).toDateTime(), edited);
    QCOMPARE(fixture.cell().data(Qt::EditRole).toString(), QString("2020-03-13"));

    // Needs a cell of its own: the first one holds DateEditorRole, which takes precedence over the
    // day role.
    Fixture day;
    connect(&day.delegate, &TableDelegate::SignalEditingFinished, this, [&] { ++iSignals; });
    day.set(QDate(2018, 12, 31), YearMonthDayEditorRole);
    auto *pDay = day.open<YearMonthDayEdit>();
    QVERIFY(pDay);
    QCOMPARE(pDay->date(), QDate(2018, 12, 31));
    pDay->setDate(QDate(2021, 7, 9));
    day.commit();
    QCOMPARE(day.cell().data(YearMonthDayEditorRole).toDate(), QDate(2021, 7, 9));
    QCOMPARE(day.cell().data(Qt::EditRole).toString(), QString("2021-07-09"));
    // Counts over both fixtures: committing a date emits neither the combo signal nor the editing
    // signal.
    QCOMPARE(iSignals, 0);
}

void CellEditorsTest::limitsTheLineEditor_data()
{
    // Invalid variants stand for roles that are not set. The kept column is empty in the rows
    // without a limit, where no validator is expected and the typed text stays whole.
    QTest::addColumn<QVariant>("forbidden");
    QTest::addColumn<QVariant>("maxLength");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("no limits, no validator") << QVariant() << QVariant() << "Entrance 1"
                                             << "";
    QTest::newRow("-1 is no limit") << QVariant() << QVariant(-1) << "Entrance 1"
                                    << "";
    QTest::newRow("length only") << QVariant() << QVariant(4) << "Entrance"
                                 << "Entr";
    QTest::newRow("forbidden text") << QVariant(QRegExp("[/\\\\]")) << QVariant() << "a/b"
                                    << "ab";
    // The characters arrive one at a time: "a" is taken, "#" is refused, "b" and "c" fill the
    // length of 3 and "d" no longer fits, which leaves "abc". The refused character does not use
    // up any length.
    QTest::newRow("both") << QVariant(QRegExp("#")) << QVariant(3) << "a#bcd"
                          << "abc";
}

void CellEditorsTest::limitsTheLineEditor()
{
    QFETCH(QVariant, forbidden);
    QFETCH(QVariant, maxLength);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    Fixture fixture;
    fixture.set("Bay", Qt::DisplayRole);
    fixture.set(forbidden, RegExpRole);
    fixture.set(maxLength, MaxLengthRole);
    int iSignals = 0;
    connect(&fixture.delegate, &TableDelegate::SignalEditingFinished, this,
            [&](const QModelIndex &index) { iSignals += index == fixture.cell() ? 1 : 100; });
    auto *pEdit = fixture.open<LineEdit>();
    QVERIFY(pEdit);
    QCOMPARE(pEdit->text(), QString("Bay"));
    QCOMPARE(bool(qobject_cast<const RegExpValidator *>(pEdit->validator())), !kept.isEmpty());

    // "Bay" would otherwise count towards the maximum length, leaving room for one character of 4
    // and for none of 3.
    pEdit->clear();
    // Sends real key events, so every character passes through the validator as it does for a
    // user.
    QTest::keyClicks(pEdit, typed);
    QCOMPARE(pEdit->text(), kept.isEmpty() ? typed : kept);
    fixture.commit();
    QCOMPARE(fixture.cell().data().toString(), pEdit->text());
    QCOMPARE(iSignals, 1);
}

void CellEditorsTest::opensAStoredTextWhole_data()
{
    QTest::addColumn<QVariant>("forbidden");
    QTest::addColumn<QVariant>("maxLength");

    // "Gate 1/North" has 12 characters, three times the limit. The other row forbids the slash in
    // it.
    QTest::newRow("longer than the limit") << QVariant() << QVariant(4);
    QTest::newRow("holding forbidden text") << QVariant(QRegExp("/")) << QVariant();
}

void CellEditorsTest::opensAStoredTextWhole()
{
    QFETCH(QVariant, forbidden);
    QFETCH(QVariant, maxLength);

    // The limits are for typing: a text stored before goes back unchanged when nothing was typed.
    Fixture fixture;
    fixture.set("Gate 1/North", Qt::DisplayRole);
    fixture.set(forbidden, RegExpRole);
    fixture.set(maxLength, MaxLengthRole);
    auto *pEdit = fixture.open<LineEdit>();
    // Shows that the limit is in force, so the whole text is there in spite of a validator and not
    // for lack of one.
    QVERIFY(pEdit && pEdit->validator());
    QCOMPARE(pEdit->text(), "Gate 1/North");
    fixture.commit();
    QCOMPARE(fixture.cell().data().toString(), "Gate 1/North");
}

void CellEditorsTest::leavesEditorsOfAnotherKindAlone()
{
    Fixture fixture;
    fixture.set("Gate", Qt::DisplayRole);
    int iSignals = 0;
    connect(&fixture.delegate, &TableDelegate::SignalComboBoxTextChanged, this, [&] { ++iSignals; });
    // Has no parent and was not made by the delegate, so it can be handed over for a cell whose
    // roles call for another editor.
    LineEdit stray;
    stray.setText("typed");

    // The cell's roles changed while a line editor was open.
    fixture.set(QStringList{"A"}, ComboItemsRole);
    // The cell now expects a combo but gets a line editor: nothing may be written and no signal
    // sent.
    fixture.delegate.setModelData(&stray, &fixture.model, fixture.cell());
    // The choices must go first, because they take precedence over the date role set next.
    fixture.set(QVariant(), ComboItemsRole);
    fixture.set(QDateTime(QDate(2020, 1, 1), QTime()), DateEditorRole);
    // The same mismatch for a date cell, in both directions: the editor keeps "typed", and the
    // cell keeps its text and date.
    fixture.delegate.setEditorData(&stray, fixture.cell());
    fixture.delegate.setModelData(&stray, &fixture.model, fixture.cell());

    QCOMPARE(fixture.cell().data().toString(), QString("Gate"));
    QCOMPARE(fixture.cell().data(DateEditorRole).toDate(), QDate(2020, 1, 1));
    QCOMPARE(stray.text(), QString("typed"));
    QCOMPARE(iSignals, 0);
}

void CellEditorsTest::followsTheRowBehindASortingProxy()
{
    // Sorted by text, so the first write moves the edited row from the top to the bottom.
    QStandardItemModel model;
    for (const char *szName : {"Aisle", "Bay", "Corridor"})
        model.appendRow(new QStandardItem(szName));
    model.item(0)->setData(QStringList{"Aisle", "Zone"}, ComboItemsRole);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // Sorts again as soon as a text changes, so the proxy row moves while setModelData is still
    // writing its other roles.
    proxy.setDynamicSortFilter(true);
    proxy.sort(0);
    TableDelegate delegate;
    // A persistent index follows its row through moves, whereas a plain QModelIndex should not be
    // kept after the model changes.
    QPersistentModelIndex reported;
    connect(&delegate, &TableDelegate::SignalComboBoxTextChanged, this,
            [&](const QModelIndex &index) { reported = index; });

    QWidget parent;
    // setEditorData is not called here, so createEditor alone has to fill in the choices for index
    // 1 ("Zone") to exist.
    const std::unique_ptr<QWidget> pEditor(delegate.createEditor(&parent, cellOption(), proxy.index(0, 0)));
    auto *pCombo = qobject_cast<QComboBox *>(pEditor.get());
    QVERIFY(pCombo);
    pCombo->setCurrentIndex(1);
    delegate.setModelData(pCombo, &proxy, proxy.index(0, 0));

    QCOMPARE(model.item(0)->text(), QString("Zone"));
    QCOMPARE(model.item(0)->data(ComboIndexRole), QVariant(1));
    // Once "Zone" is written, the order is Bay, Corridor, Zone, and proxy row 0 is Bay. Writing
    // the remaining roles through the old row number would put the index on Bay, which is source
    // row 1.
    QVERIFY(!model.item(1)->data(ComboIndexRole).isValid());
    // The signal has to name the edited cell where it ended up, in proxy row 2.
    QCOMPARE(reported, QPersistentModelIndex(proxy.index(2, 0)));
}

void CellEditorsTest::keepsTheCheckBoxBesideTheLineEditor()
{
    Fixture fixture;
    // Opening the line editor must not cover the check box of a checkable cell.
    fixture.model.item(0, 0)->setCheckable(true);
    auto *pEdit = fixture.open<LineEdit>();
    fixture.delegate.updateEditorGeometry(pEdit, cellOption(), fixture.cell());
    // The left edge moves right by the decoration width of 16 plus 4, from x 10 to 30. The right
    // edge stays, so the width shrinks from 120 to 100.
    QCOMPARE(pEdit->geometry(), cellOption().rect.adjusted(16 + 4, 0, 0, 0));

    // The cell is still checkable, but a combo takes the full rectangle. Opening it deletes the
    // line editor, so pEdit is dangling from there on.
    fixture.set(QStringList{"A"}, ComboItemsRole);
    auto *pCombo = fixture.open<ComboBox>();
    fixture.delegate.updateEditorGeometry(pCombo, cellOption(), fixture.cell());
    QCOMPARE(pCombo->geometry(), cellOption().rect);
}

HALVEX_TEST_MAIN(CellEditorsTest)
#include "CellEditorsTest.moc"
