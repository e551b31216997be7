#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Export.h>

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <memory>

namespace vorel {

class LayoutElementConfig;
class LayoutElementMgr;

/// Arranges the host's video panes in one container by split type.
///
/// The host creates the panes as children of the container and hands them over in a fixed order together
/// with its layout files; the manager then rebuilds the container's grid layout for each split type shown,
/// swaps panes, maximises one and finds a pane's neighbours. It neither creates nor deletes panes and owns
/// neither them nor the container: it only replaces the container's layout object.
///
/// Panes have positions, at first their indexes in the host's list; an element with id k shows the pane at
/// position k. Swaps exchange the panes of two positions and last until ResetSwitch() or ResetWidgets().
/// Panes and the container are watched: one the host deletes is simply missing from then on.
class HALVEX_EXPORT WidgetLayoutMgr
{
public:
    using SplitType = struSplitTypeData::SplitType;

    enum Direction {
        Previous = 0,
        Above = 1,
        Next = 2,
        Below = 3,
    };

    WidgetLayoutMgr();
    virtual ~WidgetLayoutMgr();

    bool Init(const QString &strFile, QWidget *pContainer, QList<QWidget *> panes, SplitType type);
    /// Loads the layout files in order (a later file's layout replaces an earlier one of its type), takes the
    /// panes and shows the type. A null container changes nothing; a file that cannot be opened leaves the
    /// manager empty. Both give false. A file that opens but is malformed adds no layouts and logs a warning.
    bool Init(const QStringList &files, QWidget *pContainer, QList<QWidget *> panes, SplitType type);
    /// Takes a new list of panes, forgetting all swaps, and shows the type.
    bool ResetWidgets(QList<QWidget *> panes, SplitType type);
    /// Appends one pane at the next position; the grid is not rebuilt.
    void AddWidget(QWidget *pPane);
    /// Replaces the custom layouts 201 to 205 by those of the file. They are dropped first, so a file that
    /// cannot be opened leaves none of them (and gives false).
    bool ReLoadCustomLayout(const QString &strFile);
    /// Writes the layout of the source type into the split-layout file as the custom layout of the target type,
    /// replacing every entry of that type there and naming it by its number. False without a layout of the
    /// source type, or when the file cannot be read or written (it is then left as it was). The manager's own
    /// layouts don't change; the saved one reaches them through ReLoadCustomLayout().
    bool CustomLayoutConfigSaveAs(SplitType source, SplitType target, const QString &strFile);

    /// Shows the type. A custom type is rebuilt every time; any other type is left alone only while it is shown
    /// from its layout and no pane is maximised. False when there is no layout of the type: the grid then
    /// stays, but the type counts as shown.
    bool ReDisplay(SplitType type);
    /// Shows a layout the host built, as type 400 named "400". The manager takes it over; when it already owns
    /// the object under another type it takes a copy instead. Null gives false.
    bool ReDisplay(LayoutElementConfig *pConfig);
    SplitType GetSplitType();
    LayoutElementConfig *GetLayoutElementConfig(SplitType type) const;
    /// 0 without a layout of the type.
    int GetWndCountByType(SplitType type);
    QString GetLayoutNameByType(SplitType type);
    int GetVirtualWndCountByType(SplitType type);
    /// Empties the vector, then appends the configurable custom types held, in the layouts' order.
    void GetCustomLayoutType(QVector<SplitType> &types) const;
    /// The layout with the fewest windows that holds between iMinimum and iMaximum panes; the earlier one on a
    /// tie, 0 when none does. The candidates are all layouts, in their order.
    SplitType GetSuitableLayoutType(int iMinimum, int iMaximum);
    SplitType GetSuitableLayoutType(int iMinimum, int iMaximum, QVector<SplitType> candidates);

    /// Exchanges the panes of two positions and shows the current type again. False without panes or when a
    /// position holds none; equal positions give true and change nothing.
    bool SwitchDisplay(int iPosition, int iOther);
    /// The same by pane; a widget the manager does not hold counts as position 0.
    bool SwitchDisplay(QWidget *pPane, QWidget *pOther);
    /// Puts every pane back at its index in the host's list.
    void ResetSwitch();
    QWidget *GetWidget(int iPosition) const;
    /// The pane's position; 0 for a widget the manager does not hold.
    int IndexOf(QWidget *pPane) const;
    /// Every pane by ascending position.
    void GetAllWidgets(QList<QWidget *> &panes);
    /// The first window-count panes of the host's list, swaps not counted; empty (and a warning) when the
    /// current type has no layout.
    void GetLayoutWidgets(QList<QWidget *> &panes);
    /// The pane's neighbour in the current layout. Previous and Next step through the positions, wrapping at
    /// the layout's element count (spacers included); Above and Below find the element that touches the pane's
    /// edge at its left column, or give the pane itself. Null when the pane is not in the layout.
    QWidget *GetWidget(QWidget *pPane, Direction direction) const;
    /// The spans of the pane's element in the current layout; -1 and -1 when it has none.
    void GetWidgetSpan(QWidget *pPane, int &iRowSpan, int &iColumnSpan);
    void GetWidgetSpanByIndex(SplitType type, int iId, int &iRowSpan, int &iColumnSpan);

    /// Shows the pane alone in the container. Does nothing for a pane not handed over or while type 1 is shown.
    void ShowMaximized(QWidget *pPane);
    void ShowMaximized(int iPosition);
    /// Leaves the maximised view; nothing while type 1 is shown.
    void ShowNormal();
    /// Whether a pane is maximised and this one is visible.
    bool Maximized(QWidget *pPane) const;
    bool GetMaxState();

private:
    Q_DISABLE_COPY(WidgetLayoutMgr)

    bool Load(const QString &strFile);
    bool ReLayout(SplitType type);
    bool ReLayout(LayoutElementConfig *pConfig);
    void SetHideByWndCount(int iCount);
    void SetHideExWidget(QWidget *pPane);
    void SetHideByName(const QString &strName);
    bool CheckWidgetValid(QWidget *pPane) const;
    void Clear();

    QMap<int, QPointer<QWidget>> m_panes;
    QList<QPointer<QWidget>> m_hostPanes;
    SplitType m_type = struSplitTypeData::NoSplitType;
    QPointer<QWidget> m_pContainer;
    std::unique_ptr<LayoutElementMgr> m_pConfigs;
    bool m_bMaximized = false;
    QVector<SplitType> m_configurableTypes;
};

} // namespace vorel
