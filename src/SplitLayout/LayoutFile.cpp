/*
 * Reads layouts from an XML file into a LayoutElementMgr and changes the entries of such a file.
 * readLayoutFile filters the entries by type and builds an object for each accepted one.
 * LayoutFileEdit works on the whole document: open loads it, the entry methods change it in
 * memory, and only commit writes it. The helpers take nodes by value and rely on such a copy still
 * standing for the same node of the document.
 */
#include "SplitLayout/LayoutFile.h"

#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/LayoutElementMgr.h>

#include <QFile>
#include <QStringList>

namespace vorel::detail {
namespace {

constexpr qint64 kGridLimit = 256;

const QString kEntry = QStringLiteral("ElementConfig");
const QString kName = QStringLiteral("Name");
const QString kType = QStringLiteral("Type");
const QString kWndSize = QStringLiteral("WndSize");
const QString kRowStretch = QStringLiteral("RowStretch");
const QString kColumnStretch = QStringLiteral("ColumnStretch");
const QString kItems = QStringLiteral("ElementItems");
const QString kElement = QStringLiteral("Element");

/// The text of the entry's first descendant of that name; empty when there is none.
QString textOf(const GenericDS &entry, const QString &strName)
{
    return entry.GetChildByName(strName).GetValue();
}

// A missing child, an empty text and a text that is no number all give 0, so they cannot be told
// apart from a written 0.
int numberOf(const GenericDS &entry, const QString &strName)
{
    return textOf(entry, strName).toInt();
}

int attributeOf(const GenericDS &element, const QString &strName)
{
    return element.GetAttribute(strName, QString()).toInt();
}

struSplitTypeData::SplitType typeOf(const GenericDS &entry)
{
    // An entry without a type reads as type 0, like any other unreadable number.
    return struSplitTypeData::SplitType(numberOf(entry, kType));
}

bool isEntry(const GenericDS &node)
{
    return node.GetName() == kEntry;
}

// The caller owns the new object; readLayoutFile passes it on to the manager. Numbers are stored
// as read, without a range check.
LayoutElementConfig *readEntry(const GenericDS &entry)
{
    auto *pConfig = new LayoutElementConfig;
    pConfig->SetLayoutName(textOf(entry, kName));
    pConfig->SetLayoutSplitType(typeOf(entry));
    pConfig->SetLayoutWndCount(numberOf(entry, kWndSize));
    pConfig->SetLayoutRowstretch(textOf(entry, kRowStretch));
    pConfig->SetLayoutColumnstretch(textOf(entry, kColumnStretch));

    const GenericDS items = entry.GetChildByName(kItems);
    // Every child of the list becomes an element, whatever its tag name.
    for (int i = 0; i < items.GetChildrenCount(); ++i) {
        const GenericDS item = items.GetChild(i);
        struLayoutElementData element;
        element.type = item.GetAttribute(QStringLiteral("type"), QString());
        element.id = attributeOf(item, QStringLiteral("id"));
        element.row = attributeOf(item, QStringLiteral("row"));
        element.column = attributeOf(item, QStringLiteral("column"));
        element.rowSpan = attributeOf(item, QStringLiteral("rowSpan"));
        element.columnSpan = attributeOf(item, QStringLiteral("columnSpan"));
        pConfig->AddElementItem(element);
    }
    return pConfig;
}

/// The entry's first descendant of that name, made as its last child when there is none.
GenericDS childOrNew(GenericDS entry, const QString &strName)
{
    // A node without a name stands for "not found", as no XML element can have an empty name.
    GenericDS child = entry.GetChildByName(strName);
    return child.GetName().isEmpty() ? entry.CreateChild(strName) : child;
}

// Always makes a new list, so replaceEntry has to remove the old ones beforehand.
void writeElements(GenericDS entry, LayoutElementConfig &config)
{
    GenericDS items = entry.CreateChild(kItems);
    for (const struLayoutElementData &element : qAsConst(*config.GetElementItems())) {
        GenericDS item = items.CreateChild(kElement);
        item.SetAttribute(QStringLiteral("row"), QString::number(element.row));
        item.SetAttribute(QStringLiteral("column"), QString::number(element.column));
        item.SetAttribute(QStringLiteral("type"), element.type);
        item.SetAttribute(QStringLiteral("id"), QString::number(element.id));
        item.SetAttribute(QStringLiteral("columnSpan"), QString::number(element.columnSpan));
        item.SetAttribute(QStringLiteral("rowSpan"), QString::number(element.rowSpan));
    }
}

/// Removes every element of that name below the node, however deep.
void removeDescendants(GenericDS node, const QString &strName)
{
    // Runs backwards because removing a child shifts the ones after it. A match goes with
    // everything below it, so only other children are searched further.
    for (int i = node.GetChildrenCount() - 1; i >= 0; --i) {
        GenericDS child = node.GetChild(i);
        if (child.GetName() == strName)
            node.RemoveChild(i);
        else
            removeDescendants(child, strName);
    }
}

// Leaves the type alone; replaceEntry decides whether that needs writing. A field nested deeper in
// the entry is overwritten where it stands, which is also where textOf finds it.
void writeFields(const GenericDS &entry, const LayoutElementConfig &config)
{
    childOrNew(entry, kName).SetValue(config.GetLayoutName());
    childOrNew(entry, kWndSize).SetValue(QString::number(config.GetLayoutWndCount()));
    childOrNew(entry, kRowStretch).SetValue(config.GetLayoutRowstretch());
    childOrNew(entry, kColumnStretch).SetValue(config.GetLayoutColumnstretch());
}

} // namespace

bool isElementInRange(const struLayoutElementData &element)
{
    // The sums are made in 64 bits, since a row near the int maximum plus its span would overflow
    // an int. Row 255 with span 1 ends at 256 and fits; span 2 gives 257 and does not. Spans below
    // 1 are not refused here.
    return element.row >= 0 && element.column >= 0 && qint64(element.row) + element.rowSpan <= kGridLimit
           && qint64(element.column) + element.columnSpan <= kGridLimit;
}

// "2,,x" gives 2, 0, 0. The split items refer to the text in strStretch instead of copying it.
QVector<int> stretchFactors(const QString &strStretch)
{
    const QVector<QStringRef> items = strStretch.splitRef(QLatin1Char(','));
    QVector<int> factors;
    factors.reserve(items.size());
    for (const QStringRef &item : items)
        factors.append(item.toInt());
    return factors;
}

// A count of 0 or less gives an empty text, which stretchFactors reads back as one item of 0.
QString evenStretch(int iCount)
{
    QStringList items;
    for (int i = 0; i < iCount; ++i)
        items.append(QStringLiteral("1"));
    return items.join(QLatin1Char(','));
}

bool readLayoutFile(const QString &strFile, LayoutElementMgr &configs,
                    const std::function<bool(struSplitTypeData::SplitType)> &accepts, const char *szReader)
{
    // Tried separately because loadXML reports only success or failure: this tells a file that
    // cannot be opened, which gives false, from a malformed one, which gives true. The temporary
    // QFile is closed again before loadXML runs.
    if (!QFile(strFile).open(QIODevice::ReadOnly))
        return false;
    GenericDS root;
    if (!root.loadXML(strFile)) {
        qWarning("%s: %s is not well-formed XML; it gives no layouts", szReader, qUtf8Printable(strFile));
        return true;
    }
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        const GenericDS entry = root.GetChild(i);
        // The filter is asked before anything is built. When a type occurs twice, the manager
        // deletes the earlier layout, so the last entry in the file wins.
        if (isEntry(entry) && accepts(typeOf(entry)))
            configs.AddLayoutElementConfig(readEntry(entry));
    }
    return true;
}

// The old document is dropped first, so that nothing of an earlier file is left to be written to
// the new path.
bool LayoutFileEdit::open(const QString &strFile)
{
    m_strFile = strFile;
    m_root = GenericDS();
    return m_root.loadXML(strFile) && !m_root.GetName().isEmpty();
}

int LayoutFileEdit::removeEntries(SplitType type)
{
    const QVector<int> entries = entriesOf(type);
    // From the back, so that the remaining indices stay right: with entries at 1 and 4, removing 1
    // first would move the other to 3.
    for (int i = entries.size() - 1; i >= 0; --i)
        m_root.RemoveChild(entries.at(i));
    return entries.size();
}

void LayoutFileEdit::replaceEntry(LayoutElementConfig &config)
{
    QVector<int> entries = entriesOf(config.GetLayoutSplitType());
    if (entries.isEmpty()) {
        appendEntry(config);
        return;
    }
    // The readers take the last entry of a type, so that is the one to keep.
    GenericDS entry = m_root.GetChild(entries.takeLast());
    // These entries stand before the kept one and shift its index, which is why its node was
    // fetched first and is not looked up by index again.
    for (int i = entries.size() - 1; i >= 0; --i)
        m_root.RemoveChild(entries.at(i));
    // The readers take the first element list anywhere in the entry, and the new one goes last: every old list
    // must go. The fields are looked up after that, so that none is written into a list that then goes with it.
    removeDescendants(entry, kItems);
    writeFields(entry, config);
    // The type is read again because it may have gone with an old element list. If it still
    // matches, its text in the file is left untouched.
    if (typeOf(entry) != config.GetLayoutSplitType())
        childOrNew(entry, kType).SetValue(QString::number(config.GetLayoutSplitType()));
    writeElements(entry, config);
}

// Does not look for an entry of the same type; if there is one, readers will take this later one.
// The fields are created directly, as a new entry has no children to reuse.
void LayoutFileEdit::appendEntry(LayoutElementConfig &config)
{
    GenericDS entry = m_root.CreateChild(kEntry);
    entry.CreateChild(kName).SetValue(config.GetLayoutName());
    entry.CreateChild(kType).SetValue(QString::number(config.GetLayoutSplitType()));
    entry.CreateChild(kWndSize).SetValue(QString::number(config.GetLayoutWndCount()));
    entry.CreateChild(kRowStretch).SetValue(config.GetLayoutRowstretch());
    entry.CreateChild(kColumnStretch).SetValue(config.GetLayoutColumnstretch());
    writeElements(entry, config);
}

// Until this call the file is unchanged, so the edits can be abandoned by not calling it.
bool LayoutFileEdit::commit()
{
    return m_root.SaveXML(m_strFile);
}

// Gives positions among the root's direct children in ascending order. Callers rely on that order
// to find the last entry and to remove from the back. Removing a child makes the positions after
// it stale.
QVector<int> LayoutFileEdit::entriesOf(SplitType type) const
{
    QVector<int> entries;
    for (int i = 0; i < m_root.GetChildrenCount(); ++i) {
        const GenericDS entry = m_root.GetChild(i);
        if (isEntry(entry) && typeOf(entry) == type)
            entries.append(i);
    }
    return entries;
}

} // namespace vorel::detail
