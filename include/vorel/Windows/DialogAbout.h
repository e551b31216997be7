#pragma once

#include <vorel/Export.h>

#include <QPointer>
#include <QWidgetAction>

#include <memory>

class QFocusEvent;
class QLabel;

namespace Ui {
class AboutClass;
}

namespace vorel {

class Widget;

/// The About panel, as a menu entry: an icon, a name line, a version line, a corner button and two bottom
/// buttons with separator lines.
///
/// Add the action to a menu to show the panel there. Its content widget, named
/// "AboutDialog_ID_TARV_CANNOT_BE_MULTI", is 288 by 134 pixels; style it through the object names "SoftIcon",
/// "m_labNameValue", "m_labVersionValue", "m_conerBtn", "aboutbtn1", "aboutbtn2", "aboutLine1" and "aboutLine2".
/// The action owns the content widget.
///
/// Until SetVersionValue() is called, the version line reads " v2.0.0.3 Build" and the date on which the library
/// was compiled as yyyymmdd. The compiler takes that date from SOURCE_DATE_EPOCH when it is set, so builds can be
/// reproduced.
class HALVEX_EXPORT DialogAbout : public QWidgetAction
{
    Q_OBJECT

public:
    explicit DialogAbout(QObject *parent = nullptr);
    ~DialogAbout() override;

    /// Shows "Name: " and the text. Both lines hold the host's own texts and show them as a QLabel does by
    /// default: a text that looks like rich text is drawn as rich text.
    void SetNameValue(const QString &strName);
    /// Shows "Version: " and the text in place of the build line.
    void SetVersionValue(const QString &strVersion);
    /// The whole version line as shown.
    QString version();

    void SetBtn1Text(const QString &strText);
    void SetBtn2Text(const QString &strText);
    void setConerText(const QString &strText);

    /// Shows or hides "aboutbtn1". The horizontal line stays if the button is visible now or will be; the line
    /// between the buttons shows only if the button is visible now and stays so. A panel never shown has no
    /// visible button, so its line between the buttons hides.
    void setBtn1Visible(bool visible);
    /// As setBtn1Visible(), for "aboutbtn2".
    void setBtn2Visible(bool visible);
    void setConerBtnVisible(bool visible);
    /// Shows or hides both bottom buttons and both lines together.
    void setBottomBtnsVisible(bool visible);

    QWidget *getContentWidget() const;
    /// Where the host puts the application icon.
    QLabel *getIconLabel() const;

Q_SIGNALS:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    virtual void focusOutEvent(QFocusEvent *pEvent);
    void setBottomButtonVisible(QWidget *pButton, bool visible);

    QPointer<Widget> m_pContentWidget;
    std::unique_ptr<Ui::AboutClass> m_pUi;
};

} // namespace vorel
