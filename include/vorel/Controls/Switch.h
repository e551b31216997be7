#pragma once

#include <vorel/Common/Widget.h>

class QHBoxLayout;
class QIcon;
class QPushButton;

namespace vorel {

/// An on/off switch: two adjacent checkable buttons, "m_btnON" and "m_btnOFF", of which exactly one is
/// checked.
///
/// The state is the string property "checked", "ON" or "OFF", for style sheets: setSwitch() re-polishes the
/// switch and both buttons, so rules such as `#Switcher[checked="OFF"] #m_btnOFF` apply. Writing the property
/// directly changes the state and emits the signals, but neither moves the buttons nor re-polishes; only
/// setSwitch() does. Any text other than "on" in any case counts as off.
///
/// A change of state emits checkedChanged(), signalSwitch() and then signalON() or signalOFF(). The object
/// name is "Switcher" unless one was set before.
class HALVEX_EXPORT Switch : public Widget
{
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)

public:
    /// On, with the ON button checked; the property has not been written and nothing re-polished yet.
    explicit Switch(QWidget *parent);
    explicit Switch(bool on = true, QWidget *parent = nullptr);
    ~Switch() override;

    bool isChecked() const { return m_bOn; }

    /// The button texts, "ON" and "OFF" at first.
    void setOnText(const QString &strText);
    void setOffText(const QString &strText);
    /// Icons shown at size by size pixels.
    void setOnIcon(const QIcon &icon, int size);
    void setOffIcon(const QIcon &icon, int size);

Q_SIGNALS:
    void signalSwitch(bool on);
    void checkedChanged(QString _state);
    void signalON();
    void signalOFF();

public Q_SLOTS:
    /// Checks the matching button, writes the property and re-polishes, even when the state stays.
    void setSwitch(bool on);
    void switchOn();
    void switchOff();

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private Q_SLOTS:
    void onBtnsToggled(bool check);

private:
    void initUI();
    void retranslateUi();
    QString checked() const;
    void setChecked(QString strChecked);

    QHBoxLayout *m_pLayout = nullptr;
    QPushButton *m_pBtnOn = nullptr;
    QPushButton *m_pBtnOff = nullptr;
    bool m_bOn = true;
};

} // namespace vorel
