#pragma once

#include <vorel/Export.h>

#include <QTimeEdit>

namespace vorel {

/// The library's time field, shown as "hh:mm:ss".
///
/// It reports every click into its text with signalClicked(), so that an owner can offer a grid of values for
/// the section under the cursor, and takes the value picked there with onChangeTime(). The click still reaches
/// the text and places the cursor; presses on the spin arrows are not reported.
class HALVEX_EXPORT TimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit TimeEdit(QWidget *parent = nullptr);
    explicit TimeEdit(const QTime &time, QWidget *parent = nullptr);
    ~TimeEdit() override;

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

Q_SIGNALS:
    /// A mouse button was released over the text.
    void signalClicked();

public Q_SLOTS:
    /// Puts the value into the hour, minute or second under the cursor; the other parts of the time, the
    /// milliseconds included, stay. A value out of that section's range, or a cursor in no such section, changes
    /// nothing.
    void onChangeTime(int iTime);

private:
    void init();
};

} // namespace vorel
