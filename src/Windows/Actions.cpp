/*
 * Keeps a tool button in step with an action, and gives widget actions a container to fill.
 * SetLinkButton ties one button to an Action: changes of the action are copied to the button by
 * OnChanged, and a click on it triggers the action. The button is held weakly, so either side may
 * be destroyed first.
 */
#include <vorel/Common/Widget.h>
#include <vorel/Windows/Action.h>
#include <vorel/Windows/BaseWidgetAction.h>
#include <vorel/Windows/WidgetAction.h>

#include <QMenu>
#include <QToolButton>

namespace vorel {

Action::Action(QObject *parent)
    : QAction(parent)
{
    InitAction();
}

Action::Action(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    InitAction();
}

Action::Action(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{
    InitAction();
}

Action::~Action()
{
    ClearLinkButton();
}

void Action::InitAction()
{
    m_pLinkButton.clear();
    connect(this, &QAction::changed, this, &Action::OnChanged);
}

void Action::SetLinkButton(QToolButton *button)
{
    // The old button is unlinked first, or its clicks would go on triggering this action. A null
    // button just unlinks.
    ClearLinkButton();
    if (!button)
        return;
    m_pLinkButton = button;
    connect(button, &QToolButton::clicked, this, &Action::OnLinkClicked);
    OnChanged();
}

void Action::ClearLinkButton()
{
    if (m_pLinkButton)
        QObject::disconnect(m_pLinkButton, nullptr, this, nullptr);
    m_pLinkButton.clear();
}

// A click toggles a checkable button by itself, while an exclusive group may keep its checked action checked and
// report no change: the button is brought back in line with the action after every trigger.
void Action::OnLinkClicked()
{
    // A handler of the trigger may delete this action.
    const QPointer<Action> pSelf(this);
    trigger();
    if (pSelf)
        OnChanged();
}

void Action::OnChanged()
{
    if (QToolButton *pButton = m_pLinkButton) {
        pButton->setText(text());
        pButton->setIcon(icon());
        pButton->setToolTip(toolTip());
        pButton->setStatusTip(statusTip());
        pButton->setWhatsThis(whatsThis());
        // Checkable goes first, since setChecked() has no effect on a button that is not
        // checkable.
        pButton->setCheckable(isCheckable());
        pButton->setChecked(isChecked());
        pButton->setEnabled(isEnabled());
        pButton->setVisible(isVisible());
    }
    if ((!isVisible() || !isEnabled()) && menu())
        menu()->hide();
}

WidgetAction::WidgetAction(QObject *parent)
    : QWidgetAction(parent)
{}

WidgetAction::~WidgetAction() = default;

BaseWidgetAction::BaseWidgetAction(QObject *parent)
    : WidgetAction(parent)
    , m_pContainer(new Widget)
{
    setDefaultWidget(m_pContainer);
}

BaseWidgetAction::~BaseWidgetAction()
{
    // The pointer is null if the container is already gone, and delete then does nothing.
    delete m_pContainer.data();
}

} // namespace vorel
