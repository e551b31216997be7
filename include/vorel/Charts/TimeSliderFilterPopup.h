#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QList>

#include <utility>
#include <vector>

class QCheckBox;
class QFormLayout;
class QIcon;

namespace vorel {

class CheckBox;

/// The popup in which the operator picks the recording levels that the multi-channel time line shows.
///
/// It lists an "All" box and one check box per level, two to a row, above OK and Cancel. A new level arrives
/// ticked and confirmed. OK confirms the ticks and emits their level ids in the order the levels were added;
/// Cancel, Escape or a click outside the popup put back the ticks last confirmed and emit nothing. Each of them
/// hides the popup, which is never deleted by itself: the time line owns it as its child.
///
/// Clicking "All" while it shows a partial choice ticks every level; clicking it again clears them all.
/// The look comes from the style sheet; the popup's object names are "widget" (the box area) and
/// "horizontalLayout" (the button row). A slot connected to SignalFilter() may delete the popup.
class HALVEX_EXPORT TimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit TimeSliderFilterPopup(QWidget *parent);
    ~TimeSliderFilterPopup() override;

    /// Adds a ticked, confirmed box for the level. A level that already has a box is ignored. Every "&" of the
    /// text is shown as it stands, never taken as a mnemonic.
    void AddTimeLevel(const QIcon &icon, const QString &text, int level);
    /// Deletes every level box and forgets the confirmed choice; the "All" box keeps its state.
    void ClearTimeLevel();
    /// True while no level has a box.
    bool IsEmpty();

Q_SIGNALS:
    /// The confirmed level ids, on OK.
    void SignalFilter(QList<int> levels);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    /// The "All" box changed: tick or clear every level box.
    void OnStateChanged(int state);
    /// A level box changed: "All" shows whether all, some or none are ticked.
    void OnFilterStateChanged();

protected:
    /// A press outside the popup cancels it and is not replayed to the widget under it.
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFormLayout *m_pFormLayout = nullptr;
    CheckBox *m_pAllBox = nullptr;
    /// Each level box with its level id, in the order of adding.
    std::vector<std::pair<QCheckBox *, int>> m_listLevelBoxes;
    QList<int> m_listAccepted;
};

} // namespace vorel
