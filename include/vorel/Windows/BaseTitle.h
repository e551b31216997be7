#pragma once

#include <vorel/Export.h>
#include <vorel/Windows/FancyTitle.h>

#include <QIcon>

#include <memory>

class QAbstractButton;

namespace vorel {

/// The title bar of the library's dialogs: an application button, the title text, a row for custom buttons, then
/// option, minimise, maximise and close buttons.
///
/// It acts on nothing by itself: button clicks only come out as signals, and the dialog decides what they do.
/// Dragging the title moves its window (see FancyTitle); double clicks stay off until the owner switches them on.
/// A hidden button is also disabled. The buttons carry no text: the host's style sheet draws them through
/// their object names "btnApp", "btnOption", "btnMin", "btnMax" and "btnClose"; the text is "labelTitle" and
/// the bar itself "BaseTitle" (unless it had a name before).
///
/// The show getters read the buttons themselves, so they are false while the window is not shown yet.
class HALVEX_EXPORT BaseTitle : public FancyTitle
{
    Q_OBJECT
    Q_PROPERTY(bool appButtonShow READ appButtonShow WRITE setAppButtonShow NOTIFY signalAppButtonShowChanged)
    Q_PROPERTY(
        bool optionButtonShow READ optionButtonShow WRITE setOptionButtonShow NOTIFY signalOptionButtonShowChanged)
    Q_PROPERTY(bool minButtonShow READ minButtonShow WRITE setMinButtonShow NOTIFY signalMinButtonShowChanged)
    Q_PROPERTY(bool maxButtonShow READ maxButtonShow WRITE setMaxButtonShow NOTIFY signalMaxButtonShowChanged)
    Q_PROPERTY(bool closeButtonShow READ closeButtonShow WRITE setCloseButtonShow NOTIFY signalCloseButtonShowChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY signalTitleChanged)

public:
    /// Each flag shows and enables its button, or hides and disables it. The title text is white
    /// ("QLabel#labelTitle { color:#ffffff; }" as the bar's own style sheet).
    BaseTitle(bool appButton = true, bool optionButton = true, bool minButton = true, bool maxButton = true,
              bool closeButton = true, QWidget *parent = nullptr);
    /// All five buttons, and no style sheet of its own.
    explicit BaseTitle(QWidget *parent);
    /// Custom buttons go with the bar, as its children.
    ~BaseTitle() override;

    bool appButtonShow() const;
    bool optionButtonShow() const;
    bool minButtonShow() const;
    bool maxButtonShow() const;
    bool closeButtonShow() const;
    QString title() const;

Q_SIGNALS:
    /// The show-changed signals and signalTitleChanged() fire on every call of their setter, changed or not.
    void signalAppButtonShowChanged(bool showIt);
    void signalOptionButtonShowChanged(bool showIt);
    void signalMinButtonShowChanged(bool showIt);
    void signalMaxButtonShowChanged(bool showIt);
    void signalCloseButtonShowChanged(bool showIt);
    void signalTitleChanged(QString title);
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

public Q_SLOTS:
    void setAppButtonShow(bool showIt);
    void setOptionButtonShow(bool showIt);
    void setMinButtonShow(bool showIt);
    void setMaxButtonShow(bool showIt);
    void setCloseButtonShow(bool showIt);
    /// Appends the button to the custom row, left of the option button; the bar becomes its parent.
    void addCustomButton(QAbstractButton *btn);
    void setTitle(QString title);
    /// The icon of the application button.
    void setTitleIcon(QIcon icon);

private:
    struct Form;

    void build(bool appButton, bool optionButton, bool minButton, bool maxButton, bool closeButton);

    std::unique_ptr<Form> m_pForm;
};

} // namespace vorel
