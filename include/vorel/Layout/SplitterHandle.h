#pragma once

#include <vorel/Export.h>

#include <QRectF>
#include <QSplitterHandle>

namespace vorel {

/// The handle of Splitter: a thin line with a fold button in its middle.
///
/// The button shows ":/CommonSkin/Quenby/Images/Quenby/Fold/" "fold_nor.png" while the second pane is folded and
/// "unfold_nor.png" otherwise, and their "_hov" forms while hovered; the line is "#B3B3B3" while hovered and
/// "#EAEAEA" otherwise. The images are the host's resources; without them the button cannot be hit. A release on
/// the button after a press on the handle toggles the state, unless the mouse moved in between (a drag). A double
/// click on the button toggles once more, so it leaves the pane as it was and reports the change twice.
class HALVEX_EXPORT SplitterHandle : public QSplitterHandle
{
    Q_OBJECT

public:
    SplitterHandle(Qt::Orientation orientation, QSplitter *parent);

Q_SIGNALS:
    void signalDoubleClicked();
    void signalMouseClicked();
    void signalMouseEnter();
    void signalMouseLeave();
    /// After every toggle by the mouse, with the new state: true = the second pane is folded.
    void signalSpreadChanged(bool spread);

public Q_SLOTS:
    /// Shows the state without emitting anything.
    void setShowUp(bool value);
    void setID(int id);

protected:
    bool event(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    bool onButton(const QPointF &pos) const;
    /// Returns false when a receiver deleted the handle.
    bool toggleByMouse(void (SplitterHandle::*clickSignal)());
    void setHover(bool bHover);

    bool m_bShowUp = false;
    bool m_bHover = false;
    bool m_bPressed = false;
    int m_iID = -1;
    QRectF m_rectButton;
};

} // namespace vorel
