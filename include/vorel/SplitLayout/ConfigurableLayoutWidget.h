#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Export.h>

#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class QRubberBand;

namespace vorel {

class LayoutElementConfig;
class LayoutElementMgr;

/// One window of the grid editor: its pixel rectangle, whether it covers more than one cell, its top-left cell
/// and its spans. Two windows are equal when all six fields are.
struct RectData
{
    QRect rect;
    bool merged = false;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;

    friend bool operator==(const RectData &a, const RectData &b)
    {
        return a.rect == b.rect && a.merged == b.merged && a.row == b.row && a.column == b.column
               && a.rowSpan == b.rowSpan && a.columnSpan == b.columnSpan;
    }
    friend bool operator!=(const RectData &a, const RectData &b) { return !(a == b); }
};

/// A custom layout as the editor's list shows it.
struct LayoutConfigStruct
{
    QString name;
    struSplitTypeData::SplitType type = struSplitTypeData::NoSplitType;
};

/// The grid on which users draw their own split layouts, and the reader and writer of the custom layouts
/// (types 201 to 205) in the split-layout file.
///
/// A grid of single cells comes from SetRowColParam() or from a stored layout (LoadLayoutElementConfig()).
/// Dragging across cells selects them; ExecOpeartion() merges the selection into one window or splits the
/// merged windows in it again; Save() writes the windows under a name as the current layout's type.
///
/// Cell sizes are worked out from the widget's size when a grid is set and not again on a resize, so give the
/// widget a fixed size. The file is never created here: it must exist with a root element before layouts can
/// be saved. A writer refuses a file that is not well-formed and leaves it as it was.
class HALVEX_EXPORT ConfigurableLayoutWidget : public QWidget
{
    Q_OBJECT

public:
    using SplitType = struSplitTypeData::SplitType;

    enum OpeartionType {
        Merge = 0,
        UndoMerge = 1,
    };

    explicit ConfigurableLayoutWidget(QWidget *parent = nullptr);
    ~ConfigurableLayoutWidget() override;

    /// Names the split-layout file and reads its custom layouts. An empty path, or a file that cannot be
    /// opened, gives false; a file that opens but is malformed counts as read, with no layouts.
    bool Init(const QString &strFile);
    /// Reads the file again, makes the layout of that type current and shows it. When the file cannot be read
    /// the grid stays; when it holds no such layout the grid stays but there is no current layout.
    void LoadLayoutElementConfig(SplitType type);
    /// Appends {name, type} of every custom layout held, in the order read. The vector is not emptied first.
    void GetCustomLayoutConfigs(QVector<LayoutConfigStruct> &configs);
    /// Replaces the windows by a plain grid of single cells; the current layout stays. Sizes below 1 do nothing.
    void SetRowColParam(int iRows, int iColumns);
    /// Merges the selected cells, or splits the merged windows in the selection, by the type given.
    void ExecOpeartion(OpeartionType type);
    /// Whether the windows differ from those last loaded, set or saved.
    bool IsChanged();
    /// Starts a new custom layout of the first free type on a plain grid and makes it current; it reaches the
    /// file only when saved. Returns that type, or 0 when all five are taken (nothing then changes).
    SplitType AddLayoutElementConfig(int iRows, int iColumns);
    /// Removes every entry of that type from the file and, once the file is written, the layout itself. False
    /// when the file cannot be read or written; a file without such an entry is left alone and gives true.
    bool RemoveLayoutElementConfig(SplitType type);
    /// Writes the windows under the name as the current layout's type. False without a current layout, or when
    /// the file cannot be read or written; the file, the layout and the saved windows then stay as they were.
    bool Save(const QString &strName);

Q_SIGNALS:
    /// The grid is about to become iRow rows by iCol columns.
    void SignalRowColChanged(int iRow, int iCol);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    bool LoadConfig();
    bool SaveConfig(const QString &strName, SplitType type);
    SplitType GetNewCustomLayoutType();
    void ProcessDrawLogic();
    RectData OrgRectContainPoint(const QPoint &point);
    QRect ConfigedRectContainPoint(const QPoint &point);

    /// False when a slot of SignalRowColChanged deleted the widget.
    bool setGridSize(int iRows, int iColumns);
    void resetDrag();
    void keepAsSaved();

    OpeartionType m_operation = Merge;
    int m_iRows = 0;
    int m_iColumns = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    QVector<RectData> m_windows;
    QVector<RectData> m_savedWindows;
    QPoint m_dragStart;
    QPoint m_dragEnd;
    bool m_bDragging = false;
    QRect m_selection;
    QRubberBand *m_pRubberBand = nullptr;
    std::unique_ptr<LayoutElementMgr> m_pConfigs;
    LayoutElementConfig *m_pCurrentConfig = nullptr;
    QString m_strFile;
};

} // namespace vorel
