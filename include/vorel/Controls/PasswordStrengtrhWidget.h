#pragma once

#include <vorel/Common/Widget.h>

#include <QColor>

namespace vorel {

/// A flat bar in three equal thirds that shows a password strength: one third filled for weak, two for medium,
/// three for strong. It judges nothing itself; the host computes the strength and sets it.
///
/// Colours, strength and display mode are properties, so that style sheets can set them
/// (`qproperty-strongColor: #2e7d32;`). Every setter emits its change signal, even when the value stays, and none
/// of them repaints: the new value shows at the next paint, after the caller's update() or a resize. A resize
/// repaints at once. The style-sheet background of the base widget is not painted; the low-level colour is the
/// background.
///
/// The enums are registered under their bare names too, so that the change signals also work across queued
/// connections made by name.
class HALVEX_EXPORT PasswordStrengtrhWidget : public Widget
{
    Q_OBJECT
    Q_PROPERTY(QColor lowLevelColor READ lowLevelColor WRITE setLowLevelColor NOTIFY lowLevelColorChanged)
    Q_PROPERTY(QColor weakColor READ weakColor WRITE setWeakColor NOTIFY weakColorChanged)
    Q_PROPERTY(QColor mediumColor READ mediumColor WRITE setMediumColor NOTIFY mediumColorChanged)
    Q_PROPERTY(QColor strongColor READ strongColor WRITE setStrongColor NOTIFY strongColorChanged)
    Q_PROPERTY(PasswordStrength passwordStrength READ passwordStrength WRITE setPasswordStrength NOTIFY
                   passwordStrengthChanged)
    Q_PROPERTY(DisplayMode displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)

public:
    /// Any value other than the three strengths shows nothing but the background.
    enum PasswordStrength : int {
        Weak = 0x110,
        Medium = 0x10,
        Strong = 0x100,
        NoStrength = 0x111,
    };
    Q_ENUM(PasswordStrength)

    /// Flags, combined by the caller as plain integers: `DisplayMode(UnknownAsWeak | ColourPerThird)`.
    enum DisplayMode : int {
        /// NoStrength shows as weak: the strength is masked with 0x110 before it is drawn.
        UnknownAsWeak = 0x1,
        /// Each filled third takes its own colour (weak, medium, strong) instead of that of the strength shown.
        ColourPerThird = 0x100,
        /// Neither of the above.
        PlainDisplay = 0x1000,
    };
    Q_ENUM(DisplayMode)

    /// Transparent background, red, yellow and green thirds, no strength, plain display.
    explicit PasswordStrengtrhWidget(QWidget *parent = nullptr);
    PasswordStrengtrhWidget(QColor lowLevel, QColor weak, QColor medium, QColor strong, PasswordStrength strength,
                            DisplayMode mode, QWidget *parent = nullptr);
    ~PasswordStrengtrhWidget() override;

    QColor lowLevelColor() const { return m_colorLowLevel; }
    QColor weakColor() const { return m_colorWeak; }
    QColor mediumColor() const { return m_colorMedium; }
    QColor strongColor() const { return m_colorStrong; }
    PasswordStrength passwordStrength() const { return m_passwordStrength; }
    DisplayMode displayMode() const { return m_displayMode; }

Q_SIGNALS:
    void lowLevelColorChanged(QColor color);
    void weakColorChanged(QColor color);
    void mediumColorChanged(QColor color);
    void strongColorChanged(QColor color);
    void passwordStrengthChanged(PasswordStrength strength);
    void displayModeChanged(DisplayMode strength);

public Q_SLOTS:
    /// The colour of the whole bar beneath the thirds.
    void setLowLevelColor(QColor color);
    void setWeakColor(QColor color);
    void setMediumColor(QColor color);
    void setStrongColor(QColor color);
    void setPasswordStrength(PasswordStrength strength);
    void setDisplayMode(DisplayMode displayModeValue);

protected:
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QColor m_colorLowLevel = Qt::transparent;
    QColor m_colorWeak = Qt::red;
    QColor m_colorMedium = Qt::yellow;
    QColor m_colorStrong = Qt::green;
    PasswordStrength m_passwordStrength = NoStrength;
    DisplayMode m_displayMode = PlainDisplay;
};

} // namespace vorel
