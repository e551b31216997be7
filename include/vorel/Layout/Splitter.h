#pragma once

#include <vorel/Export.h>

#include <QSplitter>

namespace vorel {

/// A two-pane splitter whose handle carries a fold button (see SplitterHandle): a click collapses the second
/// pane to nothing, the next one gives it back its former share of the space.
///
/// Laid out for panes above each other, the second at the bottom. Until a first fold the first pane's share is
/// 0.618. With more or fewer than two panes the button does nothing to the sizes.
class HALVEX_EXPORT Splitter : public QSplitter
{
    Q_OBJECT

public:
    explicit Splitter(QWidget *parent = nullptr);
    explicit Splitter(Qt::Orientation orientation, QWidget *parent = nullptr);

public Q_SLOTS:
    /// true folds the second pane and remembers the first pane's share; false restores that share. Folding a
    /// second pane that is already empty keeps the share remembered before.
    void onShowUpChanged(bool value);
    /// For the host to call when the bottom pane's height becomes zero or stops being zero (a dragged handle),
    /// so that the button shows the state. The first call after a fold by the button is ignored. Emits nothing.
    void onBottomHeightZero(bool isZero);

protected:
    QSplitterHandle *createHandle() override;

private:
    int m_iHandleCount = 0;
    bool m_bFoldedByButton = false;
    double m_dRatio = 0.618;
};

} // namespace vorel
