#pragma once

#include <vorel/Common/GenericDS.h>
#include <vorel/Common/SplitTypeData.h>

#include <QString>
#include <QVector>

#include <functional>

namespace vorel {

class LayoutElementConfig;
class LayoutElementMgr;
struct struLayoutElementData;

namespace detail {

/// Whether an element may be placed: no negative row or column, and neither end past the 256th row or column.
/// Files give any numbers, and Qt's grid and the editor's per-cell loops take them as they are.
bool isElementInRange(const struLayoutElementData &element);

/// A stretch text split at ",", empty items kept, each item as its integer value (0 when it is none). The
/// item count is the grid's row or column count, so an empty text gives one item.
QVector<int> stretchFactors(const QString &strStretch);

/// "1,1,1" for three rows or columns.
QString evenStretch(int iCount);

/// Reads every layout of the file that the filter accepts into the manager, in document order, each replacing
/// one of its type. False when the file cannot be opened. A file that opens but is not well-formed adds
/// nothing, gives true, and is named in a warning that begins with szReader.
bool readLayoutFile(const QString &strFile, LayoutElementMgr &configs,
                    const std::function<bool(struSplitTypeData::SplitType)> &accepts, const char *szReader);

/// A layout file opened for a change and written back whole, in the encoding that it declares.
///
/// Only a well-formed file with a root element opens: written back, anything else would lose the entries
/// that Qt could not read.
class LayoutFileEdit
{
public:
    using SplitType = struSplitTypeData::SplitType;

    /// False when the file cannot be opened, is not well-formed or has no root element.
    bool open(const QString &strFile);
    /// Removes every entry of the type and returns how many there were.
    int removeEntries(SplitType type);
    /// Writes the layout over the last entry of its type, where it keeps its place and any children the
    /// library does not know, and removes the other entries of the type. Every element list of the entry, also
    /// one nested in an unknown child, gives way to the new one, and a type that went with an old list is
    /// written again. Without an entry the layout is appended.
    void replaceEntry(LayoutElementConfig &config);
    /// Appends the layout as a new entry at the end of the root.
    void appendEntry(LayoutElementConfig &config);
    /// Writes the document over the file; false when that fails, and the file is then as it was.
    bool commit();

private:
    QVector<int> entriesOf(SplitType type) const;

    QString m_strFile;
    GenericDS m_root;
};

} // namespace detail
} // namespace vorel
