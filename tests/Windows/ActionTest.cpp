/*
 * Tests how an Action and the QToolButton linked to it stay in step: properties flow from action
 * to button, clicks from button to action. Further tests end the link by relinking, by null and by
 * deleting either side. The rest cover an action's menu and the container of a BaseWidgetAction.
 * Every test builds its own objects, so their order does not matter.
 */
#include "Support/TestMain.h"

#include <vorel/Common/Widget.h>
#include <vorel/Windows/Action.h>
#include <vorel/Windows/BaseWidgetAction.h>

#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

class ActionTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonMirrorsTheAction();
    void clickOnTheButtonTriggers();
    void exclusiveGroupKeepsItsButtonChecked();
    void hiddenOrDisabledActionHidesItsMenu();
    void linkingAnotherButtonOrNullUnlinks();
    void survivesTheDeletionOfEitherSide();
    void widgetActionOwnsItsContainer();
};

void ActionTest::buttonMirrorsTheAction()
{
    vorel::Action action("Record");
    action.setToolTip("Start recording");
    action.setCheckable(true);
    QToolButton button;
    // The properties are set before linking, so the checks right below prove that linking copies
    // the present state. The later ones prove that changes follow.
    action.SetLinkButton(&button);
    QCOMPARE(button.text(), "Record");
    QCOMPARE(button.toolTip(), "Start recording");
    QVERIFY(button.isCheckable());

    action.setChecked(true);
    QVERIFY(button.isChecked());
    action.setEnabled(false);
    QVERIFY(!button.isEnabled());
    action.setVisible(false);
    // The button is never shown, so isVisible() would be false in any case; isHidden() tells that
    // it was hidden explicitly.
    QVERIFY(button.isHidden());
}

void ActionTest::clickOnTheButtonTriggers()
{
    vorel::Action action("Record");
    action.setCheckable(true);
    QToolButton button;
    action.SetLinkButton(&button);
    QSignalSpy triggered(&action, &QAction::triggered);

    button.click();
    // One click must come through as one trigger, although both button and action are checkable
    // and mirror each other. A second toggle would also undo the checks below.
    QCOMPARE(triggered.size(), 1);
    QVERIFY(action.isChecked());
    QVERIFY(button.isChecked());
}

void ActionTest::exclusiveGroupKeepsItsButtonChecked()
{
    QActionGroup group(nullptr);
    vorel::Action live("Live", &group);
    vorel::Action playback("Playback", &group);
    live.setCheckable(true);
    playback.setCheckable(true);
    live.setChecked(true);
    QToolButton liveButton;
    QToolButton playbackButton;
    live.SetLinkButton(&liveButton);
    playback.SetLinkButton(&playbackButton);

    // A checkable button unchecks itself when clicked, but the exclusive group keeps its current
    // action checked. The button must therefore be put back in line with the action.
    liveButton.click();
    QVERIFY(live.isChecked());
    QVERIFY(liveButton.isChecked());

    playbackButton.click();
    QVERIFY(playbackButton.isChecked());
    QVERIFY(!liveButton.isChecked());
}

void ActionTest::hiddenOrDisabledActionHidesItsMenu()
{
    vorel::Action action("Export");
    QMenu menu;
    action.setMenu(&menu);

    menu.show();
    action.setEnabled(false);
    QVERIFY(!menu.isVisible());

    // Enabled again first, so that hiding the action is the only reason left for the menu to
    // close.
    action.setEnabled(true);
    menu.show();
    action.setVisible(false);
    QVERIFY(!menu.isVisible());
}

void ActionTest::linkingAnotherButtonOrNullUnlinks()
{
    vorel::Action action("Snapshot");
    QSignalSpy triggered(&action, &QAction::triggered);
    QToolButton first;
    QToolButton second;
    // Clearing is tried while no button is linked yet, which must do no harm.
    action.ClearLinkButton();
    action.SetLinkButton(&first);
    action.SetLinkButton(&second);

    first.click();
    QCOMPARE(triggered.size(), 0);
    action.setText("Still");
    // The unlinked button keeps the text it had at that time and no longer follows the action.
    QCOMPARE(first.text(), "Snapshot");
    QCOMPARE(second.text(), "Still");

    action.SetLinkButton(nullptr);
    second.click();
    QCOMPARE(triggered.size(), 0);
    action.setText("Unlinked");
    QCOMPARE(second.text(), "Still");
}

void ActionTest::survivesTheDeletionOfEitherSide()
{
    vorel::Action action("Snapshot");
    auto *pButton = new QToolButton;
    action.SetLinkButton(pButton);
    delete pButton;
    // Changing the text makes the action update its button, which is already gone here.
    action.setText("No button");

    auto *pAction = new vorel::Action("Close view");
    QToolButton button;
    pAction->SetLinkButton(&button);
    const QPointer<vorel::Action> pWatch = pAction;
    // The action dies inside its own signal, while the button's click is still being handled.
    connect(pAction, &QAction::triggered, [&] { delete pAction; });
    button.click();
    QVERIFY(!pWatch);
    // The second click must not reach the deleted action.
    button.click();
}

void ActionTest::widgetActionOwnsItsContainer()
{
    auto *pAction = new vorel::BaseWidgetAction;
    const QPointer<QWidget> pContainer = pAction->defaultWidget();
    QVERIFY(qobject_cast<vorel::Widget *>(pContainer));
    delete pAction;
    QVERIFY(!pContainer);

    pAction = new vorel::BaseWidgetAction;
    // The opposite order: the container goes first, and the action must not delete it again.
    delete pAction->defaultWidget();
    delete pAction;
}

HALVEX_TEST_MAIN(ActionTest)
#include "ActionTest.moc"
