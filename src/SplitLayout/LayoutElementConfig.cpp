/*
 * Holds one layout in memory: its name, type, window count, stretch texts and elements. The
 * setters store what they are given, unchecked, and do not keep the values in step with each
 * other; the window count, for one, is not derived from the elements.
 */
#include <vorel/SplitLayout/LayoutElementConfig.h>

#include <limits>

namespace vorel {

LayoutElementConfig::LayoutElementConfig() = default;
LayoutElementConfig::LayoutElementConfig(const LayoutElementConfig &other) = default;
LayoutElementConfig &LayoutElementConfig::operator=(const LayoutElementConfig &other) = default;
LayoutElementConfig::~LayoutElementConfig() = default;

const QString &LayoutElementConfig::GetLayoutName() const
{
    return m_strName;
}

void LayoutElementConfig::SetLayoutName(const QString &strName)
{
    m_strName = strName;
}

LayoutElementConfig::SplitType LayoutElementConfig::GetLayoutSplitType()
{
    return m_type;
}

void LayoutElementConfig::SetLayoutSplitType(SplitType type)
{
    m_type = type;
}

int LayoutElementConfig::GetLayoutWndCount() const
{
    return m_iWndCount;
}

void LayoutElementConfig::SetLayoutWndCount(int iCount)
{
    m_iWndCount = iCount;
}

const QString &LayoutElementConfig::GetLayoutRowstretch() const
{
    return m_strRowStretch;
}

void LayoutElementConfig::SetLayoutRowstretch(const QString &strStretch)
{
    m_strRowStretch = strStretch;
}

const QString &LayoutElementConfig::GetLayoutColumnstretch() const
{
    return m_strColumnStretch;
}

void LayoutElementConfig::SetLayoutColumnstretch(const QString &strStretch)
{
    m_strColumnStretch = strStretch;
}

int LayoutElementConfig::Size() const
{
    return m_elements.size();
}

void LayoutElementConfig::AddElementItem(struLayoutElementData element)
{
    m_elements.append(std::move(element));
}

// Gives null past the end. The pointer leads into the vector, so adding, removing or clearing
// elements can invalidate it.
struLayoutElementData *LayoutElementConfig::GetElementItem(unsigned int i)
{
    // Unsigned, so that 0xFFFFFFFF is past the end rather than element -1.
    if (i >= static_cast<unsigned int>(m_elements.size()))
        return nullptr;
    return &m_elements[static_cast<int>(i)];
}

void LayoutElementConfig::RemoveElementItem(unsigned int i)
{
    if (i < static_cast<unsigned int>(m_elements.size()))
        m_elements.remove(static_cast<int>(i));
}

// This is the live list: changes made through the pointer change the layout.
QVector<struLayoutElementData> *LayoutElementConfig::GetElementItems()
{
    return &m_elements;
}

// Only the elements go; name, type, window count and stretches stay.
void LayoutElementConfig::Clear()
{
    m_elements.clear();
}

// Counts the grid cells that the elements cover, not the elements: one of 2 x 2 and two of 1 x 1
// give 6.
int LayoutElementConfig::GetLayoutVirtualWndCount()
{
    // Spans come from files unchecked; the sum saturates rather than overflow.
    qint64 iCells = 0;
    for (const struLayoutElementData &element : qAsConst(m_elements)) {
        // Widened before multiplying, since the product of two ints can exceed an int.
        iCells += qint64(element.rowSpan) * element.columnSpan;
        // Bounding at each step keeps the running sum small enough that adding the next product
        // cannot overflow 64 bits.
        iCells = qBound<qint64>(std::numeric_limits<int>::min(), iCells, std::numeric_limits<int>::max());
    }
    return int(iCells);
}

} // namespace vorel
