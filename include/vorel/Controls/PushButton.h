#pragma once

#include <vorel/Export.h>

#include <QPushButton>

namespace vorel {

/// The push button that the library's forms use in place of a bare QPushButton.
///
/// It reports the pointer entering and leaving, can show a tool tip of its own that overrides the toolTip
/// property, and paints its label so that every "&" of the text shows literally (no mnemonic is underlined;
/// text() keeps what was set). When the icon and the text do not both fit between the style's contents
/// margins, only the text is drawn; a button without text always keeps its icon.
class HALVEX_EXPORT PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget *parent = nullptr);
    explicit PushButton(const QString &text, QWidget *parent = nullptr);
    PushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);
    ~PushButton() override;

    /// Shown instead of toolTip() when the pointer rests on the button; an empty text switches it off.
    void setCustomToolTip(const QString &text);

Q_SIGNALS:
    /// Emitted before the button handles the enter event.
    void SignalMouseEnter();
    /// Emitted before the button handles the leave event.
    void SignalMouseLeave();

protected:
    bool event(QEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void leaveEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QString m_strCustomToolTip;
};

} // namespace vorel
