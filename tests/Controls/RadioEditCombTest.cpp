/*
 * Drives a RadioEditComb both through its calls and through simulated clicks and keys on the radio
 * button, line edit and label inside it. Fixture sets the entry in a shown dialog beside a default
 * button, so a test can see whether a key or shortcut got past the entry. Text flows both ways:
 * SetText goes to the three children, and typing in the line edit comes back to GetText and the
 * other two. Signals are compared as text taken from a log, and taking empties it.
 */
#include "Support/SignalLog.h"
#include "Support/TestMain.h"

#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/Label.h>
#include <vorel/Controls/RadioButton.h>
#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Controls/ValidateLineEdit.h>

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An entry in a dialog whose default button must not see the entry's Return key.
struct Fixture
{
    // A null string picks the constructor without a text; an empty but not null one would go to
    // the constructor that takes a name.
    explicit Fixture(const QString &strText = QString())
        : pEntry(strText.isNull() ? new vorel::RadioEditComb(&dialog) : new vorel::RadioEditComb(strText, &dialog))
        , pDefault(new QPushButton("Apply", &dialog))
    {
        auto *pLayout = new QVBoxLayout(&dialog);
        pLayout->addWidget(pEntry);
        pLayout->addWidget(pDefault);
        pDefault->setDefault(true);
        dialog.resize(300, 100);
        dialog.show();
        // Keyboard focus needs an active window; without this, setFocus() in the tests might not
        // take effect at once.
        QApplication::setActiveWindow(&dialog);
        radio = pEntry->findChild<vorel::RadioButton *>();
        edit = pEntry->findChild<vorel::ValidateLineEdit *>();
        label = pEntry->findChild<vorel::Label *>();
    }

    // All three texts go in with one arg() call, so a text that itself holds a %1 is not filled in
    // again.
    QString shown() const { return QString("%1|%2|%3").arg(radio->text(), edit->text(), label->text()); }

    // One digit each for radio button, line edit and label, so 010 is the line edit alone.
    // isVisible() also needs the parents shown, hence dialog.show() in the constructor.
    QString visible() const
    {
        return QString("%1%2%3").arg(radio->isVisible()).arg(edit->isVisible()).arg(label->isVisible());
    }

    // Must stay ahead of the two pointers: members are built in declared order, and the entry and
    // button take its address as their parent. As the parent it also deletes them.
    QDialog dialog;
    vorel::RadioEditComb *pEntry;
    QPushButton *pDefault;
    vorel::RadioButton *radio = nullptr;
    vorel::ValidateLineEdit *edit = nullptr;
    vorel::Label *label = nullptr;
};

} // namespace

class RadioEditCombTest : public QObject
{
    Q_OBJECT

private slots:
    void showsAllThreeUntilAnOptionIsChosen();
    void showOptionShowsOneChild();
    void textReachesAllChildren();
    void storedTextPassesTheValidatorWhole();
    void ampersandsShowAsTheyStand();
    void typingKeepsTheCursorWhereItIs();
    void returnCommitsWithoutReachingTheDialog();
    void selectionIsTheReceiversChoice();
    void selectedNameAppliesTheStyleSheet();
    void focusGoesToTheShownChild();
};

void RadioEditCombTest::showsAllThreeUntilAnOptionIsChosen()
{
    Fixture f;
    QCOMPARE(f.visible(), "111");
    // Three times 90 is 270 of the dialog's 300 px, which leaves 30 px for margins and spacing and
    // still fails if one child squeezes another.
    for (QWidget *pChild :
         {static_cast<QWidget *>(f.radio), static_cast<QWidget *>(f.edit), static_cast<QWidget *>(f.label)})
        QVERIFY(pChild->width() >= 90);
    QVERIFY(f.radio->geometry().right() < f.edit->x() && f.edit->geometry().right() < f.label->x());
    QCOMPARE(f.pEntry->GetId(), -1);
    QCOMPARE(f.pEntry->objectName(), "");
}

void RadioEditCombTest::showOptionShowsOneChild()
{
    // Stands alone rather than in the fixture's layout, so resize() alone sets the width from
    // which the minimum widths below derive.
    vorel::RadioEditComb entry;
    entry.resize(300, 30);
    entry.show();
    auto *pEdit = entry.findChild<vorel::ValidateLineEdit *>();
    auto *pLabel = entry.findChild<vorel::Label *>();
    auto *pRadio = entry.findChild<vorel::RadioButton *>();
    const auto visible = [&] {
        return QString("%1%2%3").arg(pRadio->isVisible()).arg(pEdit->isVisible()).arg(pLabel->isVisible());
    };

    entry.SetShowOption(vorel::RadioEditComb::ShowAll);
    QCOMPARE(visible(), "111");
    entry.SetShowOption(vorel::RadioEditComb::ShowLineEdit);
    QCOMPARE(visible(), "010");
    // The minimum width is the entry's width at the switch less 10: 300 gives 290 here, and 400
    // gives 390 for the label further down.
    QCOMPARE(pEdit->minimumWidth(), 290);

    // The same option again changes nothing, not even the minimum width.
    entry.resize(400, 30);
    entry.SetShowOption(vorel::RadioEditComb::ShowLineEdit);
    QCOMPARE(pEdit->minimumWidth(), 290);

    entry.SetShowOption(vorel::RadioEditComb::ShowLabel);
    QCOMPARE(visible(), "001");
    QCOMPARE(pLabel->minimumWidth(), 390);
    // The cast brings in the value 7, which must leave the label as the one shown child.
    entry.SetShowOption(vorel::RadioEditComb::ShowOption(7));
    QCOMPARE(visible(), "001");
}

void RadioEditCombTest::textReachesAllChildren()
{
    Fixture named("Weekdays");
    QCOMPARE(named.pEntry->GetText(), "Weekdays");
    QCOMPARE(named.shown(), "Weekdays|Weekdays|Weekdays");

    Fixture f;
    f.pEntry->SetText("Night shift");
    QCOMPARE(f.shown(), "Night shift|Night shift|Night shift");

    // The same text leaves the children alone.
    f.radio->setText("changed");
    f.pEntry->SetText("Night shift");
    QCOMPARE(f.shown(), "changed|Night shift|Night shift");

    // Names are shown as they are, never as markup.
    f.pEntry->SetText("<b>Lobby</b>");
    // A label that took the text as markup would measure only the bold word, so equal size hints
    // mean that the tags take up room as characters.
    QLabel plain("<b>Lobby</b>");
    plain.setTextFormat(Qt::PlainText);
    QCOMPARE(f.label->sizeHint(), plain.sizeHint());
}

void RadioEditCombTest::storedTextPassesTheValidatorWhole()
{
    Fixture f;
    vorel::RegExpValidator limit(8);
    f.pEntry->SetValidator(&limit);
    f.pEntry->SetShowOption(vorel::RadioEditComb::ShowLineEdit);

    // A name the host stored is no typing: the limit leaves it whole.
    f.pEntry->SetText("Weekend and holidays");
    QCOMPARE(f.pEntry->GetText(), "Weekend and holidays");
    QCOMPARE(f.shown(), "Weekend and holidays|Weekend and holidays|Weekend and holidays");
    // Letting a long text through must not cost the line edit its validator, or the typing below
    // would no longer be limited.
    QCOMPARE(f.pEntry->Validator(), &limit);

    // Typing is limited as before.
    f.pEntry->SetText("");
    f.edit->setFocus();
    // "Weekend " with its space is eight characters, so the ninth key and those after it are
    // refused.
    QTest::keyClicks(f.edit, "Weekend and holidays");
    QCOMPARE(f.pEntry->GetText(), "Weekend ");
}

void RadioEditCombTest::ampersandsShowAsTheyStand()
{
    Fixture f;
    support::SignalLog log(f.pEntry);
    f.pEntry->SetText("R&D");
    QCOMPARE(f.pEntry->GetText(), "R&D");
    QCOMPARE(f.edit->text() + '|' + f.label->text(), "R&D|R&D");

    // The radio button draws the ampersand, one character wider than "RD" ...
    const QFontMetrics metrics = f.radio->fontMetrics();
    // Both size hints hold the same indicator and spacing, so their difference is down to the
    // text. Were the ampersand taken as a mnemonic marker, the difference would be zero.
    QRadioButton without("RD");
    QCOMPARE(f.radio->sizeHint().width() - without.sizeHint().width(),
             metrics.size(0, "R&D").width() - metrics.size(0, "RD").width());

    // ... and Alt+D is no shortcut to the entry. A mnemonic would click after a 100 ms animation.
    QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
    // The focus sits outside the entry, so Alt+D could reach the radio button only as a shortcut.
    f.pDefault->setFocus();
    QTest::keyClick(f.pDefault, Qt::Key_D, Qt::AltModifier);
    QTest::qWait(250);
    QCOMPARE(log.take(), "");
    QVERIFY(!f.radio->isChecked());
}

void RadioEditCombTest::typingKeepsTheCursorWhereItIs()
{
    Fixture f;
    f.pEntry->SetText("ab");
    f.edit->setFocus();
    f.edit->setCursorPosition(0);
    // Writing the text back into the line edit would send the cursor to the end: after "Xab" the Y
    // would land last and give "XabY".
    QTest::keyClicks(f.edit, "XY");
    QCOMPARE(f.edit->text(), "XYab");
    QCOMPARE(f.edit->cursorPosition(), 2);
    QCOMPARE(f.shown(), "XYab|XYab|XYab");
    QCOMPARE(f.pEntry->GetText(), "XYab");
}

void RadioEditCombTest::returnCommitsWithoutReachingTheDialog()
{
    Fixture f;
    support::SignalLog log(f.pDefault, {"clicked"});
    f.edit->setFocus();
    QTest::keyClicks(f.edit, "Garage");
    // A text put in without a change signal comes in only through the key.
    f.edit->blockSignals(true);
    // Blocked signals keep the entry from hearing of this text, so GetText() still gives the typed
    // "Garage" until a key commits it.
    f.edit->setText("Garage 2");
    f.edit->blockSignals(false);
    QCOMPARE(f.pEntry->GetText(), "Garage");

    // A dialog clicks its default button on a Return or Enter that no child accepts. The second
    // key finds the text already stored and must be held back all the same.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(f.edit, key);
    QCOMPARE(f.pEntry->GetText(), "Garage 2");
    QCOMPARE(f.label->text(), "Garage 2");
    QCOMPARE(log.take(), "");
    QVERIFY(f.dialog.isVisible());
}

void RadioEditCombTest::selectionIsTheReceiversChoice()
{
    Fixture f;
    support::SignalLog log(f.pEntry);

    // Five pixels in lands on the indicator. The button has no text and is far wider than its
    // click area, so a click in the middle could miss.
    QTest::mouseClick(f.radio, Qt::LeftButton, {}, {5, f.radio->height() / 2});
    QCOMPARE(log.take(), "SignalSelected(-1)");
    QVERIFY(f.radio->isChecked());
    QVERIFY(!f.pEntry->IsSelected());

    // Focus in the line edit selects too, but only a click checks the radio button.
    f.pEntry->SetId(4);
    // Unchecks the radio button after the click above, so that a check caused by focus would show.
    f.pEntry->SetSelected(false, false);
    QVERIFY(!f.radio->isChecked());
    f.edit->setFocus();
    QCOMPARE(log.take(), "SignalSelected(4)");
    QVERIFY(!f.radio->isChecked());

    f.pEntry->SetSelected(true, false);
    QVERIFY(f.radio->isChecked());
    QVERIFY(f.pEntry->IsSelected());
    QCOMPARE(f.pEntry->objectName(), "");
    QCOMPARE(log.take(), "");
}

void RadioEditCombTest::selectedNameAppliesTheStyleSheet()
{
    Fixture f;
    // Qt matches #name rules when it polishes a widget, so a new object name has to be followed by
    // a fresh polish before the colour changes.
    f.dialog.setStyleSheet("#SelectRadioEditComb { background: red } #RadioEditComb { background: blue }");
    const QPoint spot(2, 2); // in the left spacer, clear of the children

    f.pEntry->SetSelected(true, true);
    QCOMPARE(f.pEntry->objectName(), "SelectRadioEditComb");
    QCOMPARE(f.pEntry->grab().toImage().pixelColor(spot), QColor(Qt::red));

    f.pEntry->SetSelected(false, true);
    QCOMPARE(f.pEntry->objectName(), "RadioEditComb");
    QVERIFY(!f.radio->isChecked());
    QCOMPARE(f.pEntry->grab().toImage().pixelColor(spot), QColor(Qt::blue));
}

void RadioEditCombTest::focusGoesToTheShownChild()
{
    Fixture f;
    f.pDefault->setFocus();
    // With all three children shown there is no single target, so the focus stays where it was.
    f.pEntry->SetFocus();
    QVERIFY(f.pDefault->hasFocus());

    f.pEntry->SetShowOption(vorel::RadioEditComb::ShowLineEdit);
    f.pEntry->SetFocus();
    QVERIFY(f.edit->hasFocus());
    f.pEntry->SetShowOption(vorel::RadioEditComb::ShowRadioButton);
    f.pEntry->SetFocus();
    QVERIFY(f.radio->hasFocus());
}

HALVEX_TEST_MAIN(RadioEditCombTest)
#include "RadioEditCombTest.moc"
