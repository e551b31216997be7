#pragma once

#include <vorel/Export.h>

#include <QCheckBox>

namespace vorel {

/// A check box whose tool tip can be replaced by a text of its own.
///
/// The custom tool tip is shown through Qt's tool tip, so QToolTip rules of the style sheet apply to it. While it
/// is empty, the ordinary toolTip() shows.
class HALVEX_EXPORT CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);
    ~CheckBox() override;

    /// Shown instead of toolTip() when the pointer rests on the check box; an empty text switches it off.
    void setCustomToolTip(const QString &strToolTip);

protected:
    bool event(QEvent *pEvent) override;

private:
    QString m_strCustomToolTip;
};

} // namespace vorel
