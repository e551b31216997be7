/*
 * Each test opens a template dialog, fills its twelve weeks from text, works it through rows,
 * tools and day views, and checks the result through the getters, the signals, the toast or the
 * tip. Indexes 0 to 10 are the templates, the fixed ones first, and are also their ids; the custom
 * week sits at index 11 but has the id 1000. Questions the dialog asks are modal, so their answer
 * is set up before the click that may bring them up. Toasts are dropped after each test so that
 * none carries over.
 */
#include "Support/Modal.h"
#include "Support/SignalLog.h"
#include "Support/TestMain.h"
#include "Support/Toast.h"
#include "WeekText.h"

#include <vorel/Common/ToolTip.h>
#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Schedule/GraphicsView.h>
#include <vorel/Schedule/ScheduleDaySelect.h>
#include <vorel/Schedule/ScheduleWidget.h>
#include <vorel/Windows/BaseTitle.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using vorel::ScheduleWidget;
using Options = vorel::ScheduleWidget::Options;

// Lets the options travel through the test data as a QVariant. It specialises a Qt template, so it
// stands outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(vorel::ScheduleWidget::Options)

namespace {

/// A shown template dialog with every template empty.
struct Templates
{
    explicit Templates(Options options = ScheduleWidget::RecordingOption, bool bHoliday = false)
        : dialog(options, bHoliday)
    {
        dialog.show();
        // The focus checks and the clicks into name fields need an active window.
        QApplication::setActiveWindow(&dialog);
    }

    // Rows come in the order the dialog holds them, which matches the template index. An index
    // past the last row gives null, which nameEdit would dereference.
    vorel::RadioEditComb *row(int iIndex) { return dialog.findChildren<vorel::RadioEditComb *>().value(iIndex); }
    QLineEdit *nameEdit(int iIndex) { return row(iIndex)->findChild<QLineEdit *>(); }

    /// Kind buttons lose their names, so they are found by text.
    QPushButton *button(const QString &strText)
    {
        // Gives the first match, or null if there is none; one test uses the null to show that a
        // button does not exist with the given options.
        for (QPushButton *pButton : dialog.findChildren<QPushButton *>()) {
            if (pButton->text() == strText)
                return pButton;
        }
        return nullptr;
    }

    QPushButton *tool(const char *szName) { return dialog.findChild<QPushButton *>(szName); }
    vorel::GraphicsView *day(int iDay) { return week::dayView(&dialog, iDay); }
    // Goes through the grid and takes its direct children alone, so that the dialog's tool buttons
    // and the popups' buttons do not shift the day index.
    QPushButton *dayButton(int iDay)
    {
        QWidget *pGrid = dialog.findChild<QWidget *>("m_pScheduleFrame");
        return pGrid->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly).value(iDay);
    }

    void confirm() { dialog.getConfirmButtom()->click(); }
    // The title bar's close button, which may ask about changes, unlike the Cancel button.
    void close() { dialog.baseTitle()->findChild<QToolButton *>("btnClose")->click(); }
    QString shown() { return week::text(dialog.GetRecordParameters()); }

    /// "3=0:08:00-09:00|5=..." sets the templates of those indexes.
    void fill(const QString &strTemplates)
    {
        QList<week::Week> list;
        for (int i = 0; i < 12; ++i)
            list << week::Week();
        // Splits at the first equals sign: "5=0:08:00-09:00" gives index 5 and the week
        // "0:08:00-09:00".
        for (const QString &strEntry : strTemplates.split('|', Qt::SkipEmptyParts))
            list[strEntry.section('=', 0, 0).toInt()] = week::parse(strEntry.section('=', 1));
        dialog.AddScheduleTemplate(list);
    }

    /// The indexes whose periods were stored back, and what index `iIndex` holds.
    QString stored(int iIndex = -1)
    {
        QList<week::Week> data;
        QList<bool> flags;
        dialog.GetModifiedTempData(&data, &flags);
        QStringList indexes;
        for (int i = 0; i < flags.size(); ++i) {
            if (flags.at(i))
                indexes << QString::number(i);
        }
        // value() yields an empty week for an index the list does not have.
        return indexes.join(',') + (iIndex < 0 ? QString() : " " + week::text(data.value(iIndex)));
    }

    ScheduleWidget dialog;
};

// The cast is unchecked: it expects the question to be a BaseDialog, as the dialog's own questions
// are.
void answer(QWidget *pModal, bool bConfirm)
{
    auto *pBox = static_cast<vorel::BaseDialog *>(pModal);
    (bConfirm ? pBox->getConfirmButtom() : pBox->getCancelButtom())->click();
}

} // namespace

class ScheduleWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one.
    void cleanup() { support::dropToasts(); }

    void onlyEditableTemplatesCanBeDrawn_data();
    void onlyEditableTemplatesCanBeDrawn();
    void kindButtonsChooseTheKindOfNewPeriods_data();
    void kindButtonsChooseTheKindOfNewPeriods();
    void removeAndCopyWorkOnTheSelectedDay();
    void switchingBackKeepsTheEdit();
    void refusedNamesKeepTheDialogOpen_data();
    void refusedNamesKeepTheDialogOpen();
    void longHostNameIsNoRename();
    void customWeekTakesTheDaysUpToTheHighest_data();
    void customWeekTakesTheDaysUpToTheHighest();
    void unknownIdsChangeNothing();
    void switchToCustomKeepsItCurrent();
    void saveAsFindsAnEditableTemplate_data();
    void saveAsFindsAnEditableTemplate();
    void removalKeepsTheDrawingOrder();
    void confirmOffersToKeepAChangedCustomWeek_data();
    void confirmOffersToKeepAChangedCustomWeek();
    void closeAsksOnlyAfterChanges();
    void hostMayDeleteTheDialog_data();
    void hostMayDeleteTheDialog();
};

void ScheduleWidgetTest::onlyEditableTemplatesCanBeDrawn_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("editable");

    QTest::newRow("day template") << ScheduleWidget::RecordingOption << 0 << false;
    QTest::newRow("event template") << ScheduleWidget::RecordingOption << 2 << false;
    QTest::newRow("first editable") << ScheduleWidget::RecordingOption << 3 << true;
    QTest::newRow("last editable") << ScheduleWidget::RecordingOption << 10 << true;
    QTest::newRow("custom") << ScheduleWidget::RecordingOption << 1000 << true;
    QTest::newRow("capture event template") << ScheduleWidget::CaptureOption << 2 << false;
    // Events only has one fixed template fewer: id 2 is fixed with the other options but editable
    // here.
    QTest::newRow("event only, business day") << ScheduleWidget::EventOnlyOption << 1 << false;
    QTest::newRow("event only, first editable") << ScheduleWidget::EventOnlyOption << 2 << true;
}

void ScheduleWidgetTest::onlyEditableTemplatesCanBeDrawn()
{
    QFETCH(Options, options);
    QFETCH(int, id);
    QFETCH(bool, editable);

    Templates t(options);
    t.dialog.SetCurrentTemplate(id);
    QCOMPARE(t.dialog.GetCurrentTemplate(), id);
    // The Empty button follows whether the template can be edited, while Remove stays off because
    // no bar is selected yet.
    QCOMPARE(t.tool("m_pBtnEmpty")->isEnabled(), editable);
    QVERIFY(!t.tool("m_pBtnRemove")->isEnabled());
    // The stroke from 192 to 216 is 08:00 to 09:00. On a fixed template it must leave no bar.
    week::draw(t.day(1), 192, 216);
    // A new period has kind 2 with events only, and otherwise the first kind, which the text does
    // not spell out.
    const QString strKind = options == ScheduleWidget::EventOnlyOption ? "/2" : "";
    QCOMPARE(t.shown(), editable ? "1:08:00-09:00" + strKind : "");
    if (id != 1000)
        QCOMPARE(t.dialog.GetTempText(), t.dialog.GetTempTextByIndex(id));
}

void ScheduleWidgetTest::kindButtonsChooseTheKindOfNewPeriods_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("drawn");

    // An empty click text leaves the buttons alone and so shows the kind a new dialog starts with.
    QTest::newRow("continuous at first") << ScheduleWidget::RecordingOption << ""
                                         << "0:08:00-09:00";
    QTest::newRow("event") << ScheduleWidget::RecordingOption << "Event Recording"
                           << "0:08:00-09:00/2";
    QTest::newRow("command") << ScheduleWidget::RecordingOption << "Command"
                             << "0:08:00-09:00/3";
    QTest::newRow("event capture") << ScheduleWidget::CaptureOption << "Event Capture"
                                   << "0:08:00-09:00/2";
    QTest::newRow("events only") << ScheduleWidget::EventOnlyOption << ""
                                 << "0:08:00-09:00/2";
}

void ScheduleWidgetTest::kindButtonsChooseTheKindOfNewPeriods()
{
    QFETCH(Options, options);
    QFETCH(QString, click);
    QFETCH(QString, drawn);

    Templates t(options);
    // Template 4 is editable with each of the options tried here.
    t.dialog.SetCurrentTemplate(4);
    if (!click.isEmpty()) {
        QTest::mouseClick(t.button(click), Qt::LeftButton);
        // The chosen button is marked by its object name, so it has to be looked up by its text
        // again.
        QCOMPARE(t.button(click)->objectName(), "CurSelectedBtn");
    }
    week::draw(t.day(0), 192, 216);
    QCOMPARE(t.shown(), drawn);

    const bool bCapture = options == ScheduleWidget::CaptureOption;
    // The text "Schedule Capture" is there with the capture option and with no other.
    QCOMPARE(t.button("Schedule Capture") != nullptr, bCapture);
    // With capture the Command button exists but is hidden. Events only is left out of this check.
    if (options != ScheduleWidget::EventOnlyOption)
        QCOMPARE(t.button("Command")->isVisible(), !bCapture);
}

void ScheduleWidgetTest::removeAndCopyWorkOnTheSelectedDay()
{
    Templates t;
    // Thursday starts with a period of its own, which shows that a copy replaces the day instead
    // of adding to it.
    t.fill("5=0:08:00-09:00 10:00-11:00; 3:01:00-02:00");
    t.dialog.SetCurrentTemplate(5);

    // The day button selects both of Monday's bars, and that is what turns on Remove and Copy.
    QTest::mouseClick(t.dayButton(0), Qt::LeftButton);
    QVERIFY(t.tool("m_pBtnRemove")->isEnabled() && t.tool("m_pBtnCopy")->isEnabled());
    QTest::mouseClick(t.tool("m_pBtnCopy"), Qt::LeftButton);
    auto *pPopup = t.dialog.findChild<vorel::ScheduleDaySelect *>();
    QVERIFY(pPopup->isVisible());
    pPopup->findChild<vorel::CheckBox *>("pThuChkBox")->click();
    QTest::mouseClick(pPopup->findChild<QPushButton *>("pOkBtn"), Qt::LeftButton);
    QCOMPARE(t.shown(), "0:08:00-09:00 10:00-11:00; 3:08:00-09:00 10:00-11:00");

    // Pressing a bar selects it alone; Remove deletes it.
    QTest::mouseClick(t.day(3)->viewport(), Qt::LeftButton, {}, week::at(t.day(3), 250));
    QTest::mouseClick(t.tool("m_pBtnRemove"), Qt::LeftButton);
    QCOMPARE(t.shown(), "0:08:00-09:00 10:00-11:00; 3:08:00-09:00");
    // The selected bar is gone, so there is nothing left to remove.
    QVERIFY(!t.tool("m_pBtnRemove")->isEnabled());

    // Clears the whole week, not just the day used last.
    QTest::mouseClick(t.tool("m_pBtnEmpty"), Qt::LeftButton);
    QCOMPARE(t.shown(), "");
}

void ScheduleWidgetTest::switchingBackKeepsTheEdit()
{
    Templates t;
    t.fill("4=2:10:00-11:00");
    t.dialog.SetCurrentTemplate(3);
    // An edit that has not been confirmed, made before switching away.
    week::draw(t.day(0), 192, 216);

    // Clicking into a row's name field makes that template the current one.
    QTest::mouseClick(t.nameEdit(4), Qt::LeftButton);
    QCOMPARE(t.dialog.GetCurrentTemplate(), 4);
    QCOMPARE(t.shown(), "2:10:00-11:00");
    QCOMPARE(t.row(4)->objectName(), "SelectRadioEditComb");
    QCOMPARE(t.row(3)->objectName(), "RadioEditComb");
    QTest::mouseClick(t.nameEdit(3), Qt::LeftButton);
    QCOMPARE(t.shown(), "0:08:00-09:00");
    // Template 4 was shown but not changed, so index 3 alone is flagged. The edit can be read back
    // before Confirm is pressed.
    QCOMPARE(t.stored(3), "3 0:08:00-09:00");

    support::SignalLog log(&t.dialog, {"SignalSaveTemplateModified", "SignalSaveTempNameModified"});
    t.confirm();
    // No name was changed, so the signal for names stays out.
    QCOMPARE(log.take(), "SignalSaveTemplateModified");
    QCOMPARE(t.dialog.result(), int(QDialog::Accepted));
    QVERIFY(!t.dialog.isVisible());
}

void ScheduleWidgetTest::refusedNamesKeepTheDialogOpen_data()
{
    QTest::addColumn<QString>("renames");
    QTest::addColumn<int>("refusedRow");
    QTest::addColumn<QString>("tip");

    const QString strEmpty = "Template name cannot be empty.";
    const QString strTaken = "Template name already exist.";
    // A name made of spaces counts as empty.
    QTest::newRow("blank") << "6=   " << 6 << strEmpty;
    // Template05 is the default name of row 7, since the editable rows start at 3 with Template01.
    QTest::newRow("another template's") << "4=Template05" << 4 << strTaken;
    QTest::newRow("a fixed template's") << "4=Business Day" << 4 << strTaken;
    QTest::newRow("the custom template's") << "9=Custom" << 9 << strTaken;
    // The two new names differ from each other, but each is still the other row's old name, so the
    // first of the rows is refused.
    QTest::newRow("swapped") << "3=Template02|4=Template01" << 3 << strTaken;
    // Neither row had the name before. Row 3 may take it, and row 4 then clashes with row 3.
    QTest::newRow("one at a time") << "3=Lobby|4=Lobby" << 4 << strTaken;
}

void ScheduleWidgetTest::refusedNamesKeepTheDialogOpen()
{
    QFETCH(QString, renames);
    QFETCH(int, refusedRow);
    QFETCH(QString, tip);

    Templates t;
    t.dialog.SetCurrentTemplate(5);
    // Names are put in through the row and not typed, so nothing the field does on key presses
    // plays a part.
    for (const QString &strRename : renames.split('|'))
        t.row(strRename.section('=', 0, 0).toInt())->SetText(strRename.section('=', 1));
    support::SignalLog log(&t.dialog, {"SignalSaveTemplateModified", "SignalSaveTempNameModified"});
    t.confirm();
    QVERIFY(t.dialog.isVisible());
    // Nothing is saved in part: with two renames, the one that would pass alone is not reported
    // either.
    QCOMPARE(log.take(), "");
    QCOMPARE(vorel::ToolTip::Text(), tip);
    // The focus goes to the refused row, although template 5 is the current one.
    QCOMPARE(QApplication::focusWidget(), t.nameEdit(refusedRow));
}

void ScheduleWidgetTest::longHostNameIsNoRename()
{
    // Eleven characters of three bytes each, one more than a row lets the user type: the row shows them all.
    const QString strLong = QString::fromUtf8("北门停车场入口监控录像组");
    Templates t;
    // The first three entries belong to the fixed templates and are left empty.
    t.dialog.SetTemplateName({"", "", "", "Night shift", strLong.left(11)});
    QCOMPARE(t.row(4)->GetText(), strLong.left(11));
    t.dialog.SetCurrentTemplate(3);

    // The answer is there in case the question comes up after all; the test then fails at the next
    // check instead of waiting.
    support::NextModal question([](QWidget *pModal) { answer(pModal, false); });
    t.close();
    QVERIFY(!question.wasShown());
    QCOMPARE(t.dialog.result(), int(QDialog::Rejected));

    // Closing hides the dialog without destroying it, so the same one is shown again.
    t.dialog.show();
    support::SignalLog log(&t.dialog, {"SignalSaveTemplateModified", "SignalSaveTempNameModified"});
    t.row(5)->SetText("Lobby, weekends");
    t.confirm();
    // The renamed row 5 is the one change; the long name set by the host must not be refused or
    // reported.
    QCOMPARE(log.take(), "SignalSaveTempNameModified");
    QList<QString> names;
    QList<bool> flags;
    t.dialog.GetModifiedTempName(&names, &flags);
    QCOMPARE(names.mid(3, 3), QList<QString>({"Night shift", strLong.left(11), "Lobby, weekends"}));
    QCOMPARE(flags.indexOf(true), 5);
    // The first and the last flag are both at 5, so no other name counts as changed.
    QCOMPARE(flags.lastIndexOf(true), 5);
}

void ScheduleWidgetTest::customWeekTakesTheDaysUpToTheHighest_data()
{
    QTest::addColumn<bool>("holiday");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("shown");

    // Days up to the highest one given are taken over, and those without periods are emptied:
    // Monday's old period goes because day 6 is the highest.
    QTest::newRow("the weekend alone") << false << "0:01:00-02:00"
                                       << "5:08:00-09:00; 6:10:00-11:00"
                                       << "5:08:00-09:00; 6:10:00-11:00";
    // The highest day is 1, so days 0 and 1 are replaced and day 4 is left as it was.
    QTest::newRow("later days stay") << false << "0:01:00-02:00; 4:03:00-04:00"
                                     << "1:05:00-06:00"
                                     << "1:05:00-06:00; 4:03:00-04:00";
    QTest::newRow("holiday stays") << true << "7:01:00-02:00"
                                   << "0:08:00-09:00; 6:10:00-11:00"
                                   << "0:08:00-09:00; 6:10:00-11:00; 7:01:00-02:00";
    // The holiday is the highest day of all, so the whole week is replaced.
    QTest::newRow("holiday given") << true << "7:01:00-02:00"
                                   << "7:03:00-04:00"
                                   << "7:03:00-04:00";
    // An empty week has no highest day, so nothing is replaced.
    QTest::newRow("nothing given") << false << "2:01:00-02:00"
                                   << ""
                                   << "2:01:00-02:00";
    // Without the holiday row there is no day 7. The week is then ignored as a whole and does not
    // empty the days below.
    QTest::newRow("past the week") << false << "2:01:00-02:00"
                                   << "7:03:00-04:00"
                                   << "2:01:00-02:00";
}

void ScheduleWidgetTest::customWeekTakesTheDaysUpToTheHighest()
{
    QFETCH(bool, holiday);
    QFETCH(QString, before);
    QFETCH(QString, given);
    QFETCH(QString, shown);

    Templates t(ScheduleWidget::RecordingOption, holiday);
    // Index 11 is the custom week, which the next call addresses by the id 1000.
    t.fill("11=" + before);
    t.dialog.SetRecordParameters(1000, week::parse(given));
    QCOMPARE(t.dialog.GetCurrentTemplate(), 1000);
    QCOMPARE(t.shown(), shown);
    QCOMPARE(t.dialog.windowTitle(), "Customized Schedule");
    QCOMPARE(t.dialog.width(), 750);
    // With the custom week the template rows disappear and Save as takes part.
    QVERIFY(!t.row(3)->isVisible());
    QVERIFY(t.tool("m_pBtnSaveAs")->isVisible());
}

void ScheduleWidgetTest::unknownIdsChangeNothing()
{
    Templates t;
    t.fill("3=0:08:00-09:00");
    // Until a template is chosen the id is -1, even though the first row looks selected.
    QCOMPARE(t.dialog.GetCurrentTemplate(), -1);
    QVERIFY(t.row(0)->IsSelected());
    t.dialog.SetCurrentTemplate(3);
    // 11 is the custom week's place in the list but not its id. For none of these ids may the
    // given week reach template 3, which is current.
    for (int id : {11, -1, 999, 1001})
        t.dialog.SetRecordParameters(id, week::parse("1:01:00-02:00"));
    QCOMPARE(t.dialog.GetCurrentTemplate(), 3);
    QCOMPARE(t.shown(), "0:08:00-09:00");
    // An index without a template gets the custom template's name.
    QCOMPARE(t.dialog.GetTempTextByIndex(42), "Custom");
    QCOMPARE(t.dialog.GetTempText(), "Template01");

    QList<QString> names;
    // With one of the two targets null, the other is left untouched.
    t.dialog.GetModifiedTempName(&names, nullptr);
    QVERIFY(names.isEmpty());
}

void ScheduleWidgetTest::switchToCustomKeepsItCurrent()
{
    Templates t;
    t.fill("11=2:10:00-11:00");
    t.dialog.SetCurrentTemplate(3);
    // The name edit with the focus is hidden first; the focus passes on to the next row's edit.
    QTest::mouseClick(t.nameEdit(5), Qt::LeftButton);
    QCOMPARE(t.dialog.GetCurrentTemplate(), 5);
    // Hiding the rows moves the focus, and a name field that gains it must not make its own
    // template current. The empty week leaves the custom periods as loaded.
    t.dialog.SetRecordParameters(1000, {});
    QCOMPARE(t.dialog.GetCurrentTemplate(), 1000);
    QCOMPARE(t.shown(), "2:10:00-11:00");
}

void ScheduleWidgetTest::saveAsFindsAnEditableTemplate_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<QString>("templates");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("name3");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("stored");

    const Options recording = ScheduleWidget::RecordingOption;
    const QString strSaved = "The customized template has been saved as %1.";
    QString strFull;
    // Fills each editable template with a different Tuesday: "3=1:03:00-20:00|" up to
    // "10=1:10:00-20:00|". None equals the custom week, so no row counts as the same template.
    for (int i = 3; i <= 10; ++i)
        strFull += QString("%1=1:%2:00-20:00|").arg(i).arg(i, 2, 10, QChar('0'));

    // An equal week is not stored a second time, even though other editable templates are empty.
    QTest::newRow("same as a template") << recording << "5=0:08:00-09:00"
                                        << "0:08:00-09:00"
                                        << ""
                                        << "The same template is existed."
                                        << "";
    // Template 3 is in use, so the week goes to index 4, which is named Template02.
    QTest::newRow("first empty one") << recording << "3=0:01:00-02:00"
                                     << "0:08:00-09:00"
                                     << "" << strSaved.arg("Template02") << "4";
    // All templates are empty, also 0 to 2, yet the first one taken is 3.
    QTest::newRow("fixed ones are never taken") << recording << ""
                                                << "0:08:00-09:00"
                                                << "" << strSaved.arg("Template01") << "3";
    // With no empty template left, the first editable one is overwritten.
    QTest::newRow("none empty") << recording << strFull << "0:08:00-09:00"
                                << "" << strSaved.arg("Template01") << "3";
    // Events only makes index 2 editable as well, so it has to be filled too and is the one
    // overwritten. The text ends in a bar, so the entry can be added straight on.
    QTest::newRow("none empty, events only") << ScheduleWidget::EventOnlyOption << strFull + "2=1:01:00-20:00"
                                             << "0:08:00-09:00"
                                             << "" << strSaved.arg("Template01") << "2";
    // The toast must show the name letter by letter and not render it.
    QTest::newRow("a name that looks like markup") << recording << ""
                                                   << "0:08:00-09:00"
                                                   << "<b>North</b> gate" << strSaved.arg("<b>North</b> gate") << "3";
}

void ScheduleWidgetTest::saveAsFindsAnEditableTemplate()
{
    QFETCH(Options, options);
    QFETCH(QString, templates);
    QFETCH(QString, custom);
    QFETCH(QString, name3);
    QFETCH(QString, toast);
    QFETCH(QString, stored);

    Templates t(options);
    t.fill(templates);
    // An empty entry leaves the default name, which is why the toast can expect Template01.
    t.dialog.SetTemplateName({"", "", "", name3});
    t.dialog.SetRecordParameters(1000, week::parse(custom));
    support::SignalLog log(&t.dialog, {"SignalSaveTemplateModified"});
    QTest::mouseClick(t.tool("m_pBtnSaveAs"), Qt::LeftButton);
    QCOMPARE(support::toastText(), toast);
    QCOMPARE(log.take(), stored.isEmpty() ? "" : "SignalSaveTemplateModified");
    // An empty expected text turns into index 0. No flags and an empty week then give a single
    // space.
    QCOMPARE(t.stored(stored.toInt()), stored.isEmpty() ? QString(" ") : stored + ' ' + custom);
}

// Weeks are compared period by period, so a removal must leave the others in the order they were drawn.
void ScheduleWidgetTest::removalKeepsTheDrawingOrder()
{
    const QString strDrawn = "0:00:00-00:30 02:00-02:30 04:00-04:30 05:00-05:30 10:00-11:00 06:00-07:00 08:00-09:00";
    Templates t;
    // Template 5 is the yardstick: the custom week has to end up equal to it, order included.
    t.fill("5=" + strDrawn);
    t.dialog.SetRecordParameters(
        1000, week::parse("0:00:00-00:30 01:00-01:30 02:00-02:30 03:00-03:30 04:00-04:30 05:00-05:30"));
    vorel::GraphicsView *pMonday = t.day(0);
    // Half-hour periods are 12 px long, an hour is 24 px.
    for (int iX : {30, 78}) {
        QTest::mouseClick(pMonday->viewport(), Qt::LeftButton, {}, week::at(pMonday, iX));
        QTest::mouseClick(t.tool("m_pBtnRemove"), Qt::LeftButton);
    }
    // Draws 10:00, 06:00 and 08:00, in this order and not by time, to match the end of the text.
    for (int iX : {240, 144, 192})
        week::draw(pMonday, iX, iX + 24);
    QCOMPARE(t.shown(), strDrawn);

    QTest::mouseClick(t.dayButton(0), Qt::LeftButton);
    QTest::mouseClick(t.tool("m_pBtnCopy"), Qt::LeftButton);
    auto *pPopup = t.dialog.findChild<vorel::ScheduleDaySelect *>();
    pPopup->findChild<vorel::CheckBox *>("pWedChkBox")->click();
    QTest::mouseClick(pPopup->findChild<QPushButton *>("pOkBtn"), Qt::LeftButton);
    // Dropping the leading 0 and putting a 2 in its place turns Monday's text into Wednesday's.
    QCOMPARE(t.shown(), strDrawn + "; 2" + strDrawn.mid(1));

    // Without the copy, the week equals template 5.
    QTest::mouseClick(t.dayButton(2), Qt::LeftButton);
    // The day button has selected all of Wednesday's bars, so one Remove empties the day.
    QTest::mouseClick(t.tool("m_pBtnRemove"), Qt::LeftButton);
    QTest::mouseClick(t.tool("m_pBtnSaveAs"), Qt::LeftButton);
    QCOMPARE(support::toastText(), "The same template is existed.");
    QCOMPARE(t.stored(), "");
}

void ScheduleWidgetTest::confirmOffersToKeepAChangedCustomWeek_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("stored");

    // The week is stored in the custom place 11 with either answer. Agreeing also puts it into 4,
    // the first empty editable template, as 3 is in use, and only that emits the signal.
    QTest::newRow("kept") << true << "SignalSaveTemplateModified"
                          << "4,11";
    QTest::newRow("not kept") << false << ""
                              << "11";
}

void ScheduleWidgetTest::confirmOffersToKeepAChangedCustomWeek()
{
    QFETCH(bool, keep);
    QFETCH(QString, emitted);
    QFETCH(QString, stored);

    Templates t;
    t.fill("3=0:01:00-02:00|11=0:01:00-02:00");
    // A name nobody may take: it is the custom template's, but the custom row is not checked.
    t.row(4)->SetText("Custom");
    // The empty week makes the custom template current and keeps its loaded period, so the stroke
    // below is the one change.
    t.dialog.SetRecordParameters(1000, {});
    week::draw(t.day(4), 192, 216);

    support::SignalLog log(&t.dialog, {"SignalSaveTemplateModified", "SignalSaveTempNameModified"});
    QString strQuestion;
    support::NextModal question([&](QWidget *pModal) {
        strQuestion = pModal->windowTitle();
        answer(pModal, keep);
    });
    // The click returns after the question is closed, so the results can be checked right away.
    t.confirm();
    QVERIFY(question.wasShown());
    QCOMPARE(strQuestion, "Information");
    QCOMPARE(log.take(), emitted);
    // Index 11 holds the old period and the drawn one, whatever the answer was.
    QCOMPARE(t.stored(11), stored + " 0:01:00-02:00; 4:08:00-09:00");
    // Declining the question does not stop the confirm.
    QCOMPARE(t.dialog.result(), int(QDialog::Accepted));
}

void ScheduleWidgetTest::closeAsksOnlyAfterChanges()
{
    Templates t;
    t.dialog.SetCurrentTemplate(3);
    // Moving from one template to another is not a change, so closing does not ask.
    QTest::mouseClick(t.nameEdit(6), Qt::LeftButton);
    {
        support::NextModal question([](QWidget *pModal) { answer(pModal, false); });
        t.close();
        QVERIFY(!question.wasShown());
        QVERIFY(!t.dialog.isVisible());
    }

    t.dialog.show();
    week::draw(t.day(6), 192, 216);
    {
        // Declining keeps the dialog open and the edit with it, so the next close asks again.
        support::NextModal question([](QWidget *pModal) { answer(pModal, false); });
        t.close();
        QVERIFY(question.wasShown());
        QVERIFY(t.dialog.isVisible());
    }
    {
        support::NextModal question([](QWidget *pModal) { answer(pModal, true); });
        t.close();
        QVERIFY(!t.dialog.isVisible());
        // Closing counts as rejected even after agreeing to the question.
        QCOMPARE(t.dialog.result(), int(QDialog::Rejected));
    }

    // Cancel never asks.
    t.dialog.show();
    support::NextModal question([](QWidget *pModal) { answer(pModal, false); });
    t.dialog.getCancelButtom()->click();
    QVERIFY(!question.wasShown());
    QVERIFY(!t.dialog.isVisible());
}

void ScheduleWidgetTest::hostMayDeleteTheDialog_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("whileAsking");

    // An editable template is saved without a question, so the dialog is deleted by the slot while
    // its own confirm handler is still running.
    QTest::newRow("from the save signal") << 3 << false;
    // The custom week brings up the question, and the dialog goes away while that is still open.
    QTest::newRow("while asking") << 1000 << true;
}

void ScheduleWidgetTest::hostMayDeleteTheDialog()
{
    QFETCH(int, id);
    QFETCH(bool, whileAsking);

    // Made on the heap without a parent, since the slot or the question's handler deletes it. The
    // QPointer turns null then, which is what the last check waits for.
    QPointer<ScheduleWidget> pDialog = new ScheduleWidget;
    pDialog->show();
    pDialog->SetRecordParameters(id, week::parse("0:01:00-02:00"));
    // Makes a change; an unchanged week would neither be saved nor bring up the question.
    week::draw(week::dayView(pDialog, 1), 192, 216);
    // The dialog is also the context object, so the connection ends with it.
    QObject::connect(pDialog.data(), &ScheduleWidget::SignalSaveTemplateModified, pDialog.data(),
                     [&] { delete pDialog.data(); });
    support::NextModal question([&](QWidget *pModal) {
        if (whileAsking)
            delete pDialog.data();
        else
            answer(pModal, true);
    });
    pDialog->getConfirmButtom()->click();
    QTRY_VERIFY(pDialog.isNull());
}

HALVEX_TEST_MAIN(ScheduleWidgetTest)
#include "ScheduleWidgetTest.moc"
