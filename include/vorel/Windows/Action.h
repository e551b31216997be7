#pragma once

#include <vorel/Common/MultiPairData.h>
#include <vorel/Export.h>

#include <QAction>
#include <QPointer>

class QToolButton;

namespace vorel {

/// An action that carries key/value data and can drive one linked tool button.
///
/// The linked button mirrors the action's text, icon, tips, check state, enabled state and visibility, and a
/// click on it triggers the action. Linking another button, or null, unlinks the first: its connections to the
/// action go, its looks stay. A linked button that is destroyed unlinks itself. Whenever the action changes and
/// is hidden or disabled, its menu (if any) is hidden too, linked or not.
class HALVEX_EXPORT Action : public QAction, public MultiPairData
{
    Q_OBJECT

public:
    explicit Action(QObject *parent = nullptr);
    Action(const QString &text, QObject *parent = nullptr);
    Action(const QIcon &icon, const QString &text, QObject *parent = nullptr);
    ~Action() override;

    void SetLinkButton(QToolButton *button);
    /// Disconnects the linked button from this action and forgets it; the button itself is left as it is.
    void ClearLinkButton();

private Q_SLOTS:
    void OnChanged();

private:
    void InitAction();
    void OnLinkClicked();

    QPointer<QToolButton> m_pLinkButton;
};

} // namespace vorel
