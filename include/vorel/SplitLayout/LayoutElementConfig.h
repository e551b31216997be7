#pragma once

#include <vorel/Common/SplitTypeData.h>
#include <vorel/Export.h>

#include <QString>
#include <QVector>

namespace vorel {

/// One element of a split layout: a pane or an empty spacer at a place in the grid.
///
/// The field names are those of the element's attributes in layout files. A default element has an empty type
/// and -1 everywhere else.
struct struLayoutElementData
{
    /// "QWidget" for an element that shows a pane, "QSpacerItem" for an empty cell that takes up stretch; the
    /// layout manager skips any other text.
    QString type;
    /// For a "QWidget" element the position of the pane that fills it. Spacers carry one too.
    int id = -1;
    int row = -1; ///< Top-left grid cell, from 0.
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;
};

/// One split layout: its name, type, window count, row and column stretches and its elements.
///
/// The window count is kept as the layout file states it and never worked out from the elements. A stretch is
/// a comma-separated list of integers, one per grid row or column, so its item count is the grid's row or
/// column count.
class HALVEX_EXPORT LayoutElementConfig
{
public:
    using SplitType = struSplitTypeData::SplitType;

    LayoutElementConfig();
    LayoutElementConfig(const LayoutElementConfig &other);
    LayoutElementConfig &operator=(const LayoutElementConfig &other);
    virtual ~LayoutElementConfig();

    const QString &GetLayoutName() const;
    void SetLayoutName(const QString &strName);
    SplitType GetLayoutSplitType();
    void SetLayoutSplitType(SplitType type);
    int GetLayoutWndCount() const;
    void SetLayoutWndCount(int iCount);
    const QString &GetLayoutRowstretch() const;
    void SetLayoutRowstretch(const QString &strStretch);
    const QString &GetLayoutColumnstretch() const;
    void SetLayoutColumnstretch(const QString &strStretch);

    /// The number of elements.
    int Size() const;
    void AddElementItem(struLayoutElementData element);
    /// Element i inside this configuration, which the caller may change through the pointer; null when i is
    /// not below Size(). The pointer lasts until elements are added or removed.
    struLayoutElementData *GetElementItem(unsigned int i);
    /// Removes element i; an index not below Size() does nothing.
    void RemoveElementItem(unsigned int i);
    /// The configuration's own element vector.
    QVector<struLayoutElementData> *GetElementItems();
    /// Removes every element; name, type, window count and stretches stay.
    void Clear();
    /// The number of grid cells the elements cover, spacers included: the sum of rowSpan x columnSpan.
    int GetLayoutVirtualWndCount();

private:
    QString m_strName;
    SplitType m_type = struSplitTypeData::NoSplitType;
    int m_iWndCount = 0;
    QString m_strRowStretch;
    QString m_strColumnStretch;
    QVector<struLayoutElementData> m_elements;
};

} // namespace vorel
