#pragma once

#include <vorel/Export.h>

#include <QWidget>

namespace vorel {

/// A plain widget that paints its style-sheet background and reports clicks, hovering and collapsing as signals.
///
/// The signals only observe: every event still goes on to QWidget.
class HALVEX_EXPORT Widget : public QWidget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

Q_SIGNALS:
    /// The second press of a double click. The first one was reported by signalMouseClicked().
    void signalDoubleClicked();
    /// Any button was pressed. The release is not reported.
    void signalMouseClicked();
    void signalMouseEnter();
    void signalMouseLeave();
    /// A resize left the height at 0. Comes before signalWidthIsZero() when both are.
    void signalHeightIsZero();
    /// A resize left the width at 0.
    void signalWidthIsZero();

protected:
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void reportCollapse(QSize size);
};

} // namespace vorel
