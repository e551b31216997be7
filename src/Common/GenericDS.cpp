#include <vorel/Common/GenericDS.h>

#include "Common/DomText.h"
#include "Common/SafeFile.h"
#include "Common/XmlEscape.h"

#include <QDomDocument>
#include <QFile>

namespace vorel {
namespace detail {

struct GenericDocument
{
    QDomDocument document;
    /// Counts the changes to the element children of any tree reached through this document's handles. A cached
    /// child position is good while the count is what it was when the position was found.
    quint64 uEdits = 0;
};

struct GenericElement
{
    explicit GenericElement(const QDomElement &elementOn = {})
        : element(elementOn)
    {}

    /// Forgets the cached positions when the tree changed since they were found.
    void refresh(quint64 uEdits)
    {
        if (uStamp == uEdits)
            return;
        uStamp = uEdits;
        iCount = -1;
        iCachedIndex = -1;
        cachedChild = {};
    }

    QDomElement element;
    // The last child found by position, so that a loop over the children steps from one to the next.
    quint64 uStamp = 0;
    int iCount = -1;
    int iCachedIndex = -1;
    QDomElement cachedChild;
};

} // namespace detail

namespace {

constexpr int kDefaultIndent = 1;

QDomText firstTextChild(const QDomElement &element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            return node.toText();
    }
    return {};
}

QDomElement firstChildNamed(const QDomElement &element, const QString &strName)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == strName)
            return child;
    }
    return {};
}

/// The first element of that name below root in document order; the walk stops at the first match.
QDomElement firstDescendantNamed(const QDomElement &root, const QString &strName)
{
    QDomElement node = root.firstChildElement();
    while (!node.isNull()) {
        if (node.tagName() == strName)
            return node;
        QDomElement next = node.firstChildElement();
        while (next.isNull()) {
            next = node.nextSiblingElement();
            if (!next.isNull())
                break;
            node = node.parentNode().toElement();
            if (node == root)
                return {};
        }
        node = next;
    }
    return {};
}

void appendStartTag(QString &strXml, const QDomElement &element)
{
    strXml += QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        strXml += QLatin1Char(' ') + attribute.name() + QLatin1String("=\"");
        detail::appendXmlEscaped(strXml, attribute.value());
        strXml += QLatin1Char('"');
    }
    strXml += QLatin1Char('>');
}

} // namespace

GenericDS::GenericDS()
    : GenericDS(std::make_shared<detail::GenericElement>(), std::make_shared<detail::GenericDocument>())
{}

GenericDS::GenericDS(std::shared_ptr<detail::GenericElement> pElement,
                     std::shared_ptr<detail::GenericDocument> pDocument)
    : m_pElement(std::move(pElement))
    , m_pDocument(std::move(pDocument))
{}

GenericDS::GenericDS(const GenericDS &other) = default;
GenericDS &GenericDS::operator=(const GenericDS &other) = default;
GenericDS::~GenericDS() = default;

bool GenericDS::loadXML(const QString &strFile)
{
    if (strFile.isNull())
        return false;
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // A file that is not well-formed must not take the document's place: the next save would write it back.
    if (!detail::parseDom(file.readAll(), &m_pDocument->document))
        return false;
    standOnRoot();
    return true;
}

bool GenericDS::loadXmlString(const QString &strXml)
{
    if (!detail::parseDom(strXml, &m_pDocument->document))
        return false;
    standOnRoot();
    return true;
}

bool GenericDS::CreateASRoot(const QString &strRootName)
{
    QDomDocument &document = m_pDocument->document;
    document.appendChild(document.createProcessingInstruction("xml", R"(version="1.0" encoding="GB2312")"));
    m_pElement->element = document.createElement(strRootName);
    document.appendChild(m_pElement->element);
    noteEdit();
    return true;
}

int GenericDS::GetChildrenCount() const
{
    detail::GenericElement &state = *m_pElement;
    state.refresh(m_pDocument->uEdits);
    if (state.iCount < 0) {
        state.iCount = 0;
        for (QDomElement child = state.element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            ++state.iCount;
    }
    return state.iCount;
}

GenericDS GenericDS::GetChild(int iIndex) const
{
    const QDomElement child = childAt(iIndex);
    if (child.isNull())
        return GenericDS();
    return GenericDS(std::make_shared<detail::GenericElement>(child), m_pDocument);
}

GenericDS GenericDS::GetChildByName(const QString &strName) const
{
    const QDomElement found = firstDescendantNamed(m_pElement->element, strName);
    if (found.isNull())
        return GenericDS();
    return GenericDS(std::make_shared<detail::GenericElement>(found), m_pDocument);
}

bool GenericDS::hasChild(const QString &strName) const
{
    return !firstChildNamed(m_pElement->element, strName).isNull();
}

QString GenericDS::GetName() const
{
    return m_pElement->element.tagName();
}

bool GenericDS::GetValue(QString &strValue) const
{
    const QDomText text = firstTextChild(m_pElement->element);
    if (text.isNull())
        return false;
    strValue = text.data();
    return true;
}

QString GenericDS::GetValue() const
{
    const QDomText text = firstTextChild(m_pElement->element);
    return text.isNull() ? QString() : text.data();
}

QString GenericDS::GetAttribute(const QString &strName, const QString &strDefault) const
{
    return m_pElement->element.attribute(strName, strDefault);
}

bool GenericDS::isNodeEmpty() const
{
    return !m_pElement;
}

GenericDS GenericDS::CreateChild(const QString &strName)
{
    QDomElement &element = m_pElement->element;
    if (element.isNull())
        return GenericDS(std::make_shared<detail::GenericElement>(), m_pDocument);
    const QDomElement child = element.ownerDocument().createElement(strName);
    element.appendChild(child);
    noteEdit();
    return GenericDS(std::make_shared<detail::GenericElement>(child), m_pDocument);
}

bool GenericDS::RemoveChild(const QString &strName)
{
    const QDomElement child = firstChildNamed(m_pElement->element, strName);
    if (!child.isNull()) {
        m_pElement->element.removeChild(child);
        noteEdit();
    }
    return true;
}

bool GenericDS::RemoveChild(int iIndex)
{
    const QDomElement child = childAt(iIndex);
    if (child.isNull())
        return false;
    m_pElement->element.removeChild(child);
    noteEdit();
    return true;
}

// Text and attributes don't move element children, so neither setter counts as an edit: a loop that sets the
// values of children one by one keeps its cached position.
bool GenericDS::SetValue(const QString &strValue)
{
    QDomElement &element = m_pElement->element;
    if (element.isNull())
        return false;
    QDomText text = firstTextChild(element);
    if (text.isNull())
        element.appendChild(element.ownerDocument().createTextNode(strValue));
    else
        text.setData(strValue);
    return true;
}

bool GenericDS::SetAttribute(const QString &strName, const QString &strValue)
{
    QDomElement &element = m_pElement->element;
    if (element.isNull())
        return false;
    element.setAttribute(strName, strValue);
    return true;
}

bool GenericDS::SaveXML(const QString &strFile)
{
    return detail::replaceFileContents(strFile, detail::domFileBytes(m_pDocument->document));
}

QString GenericDS::toString(int iIndent) const
{
    return detail::domText(m_pDocument->document, iIndent);
}

QString GenericDS::toString() const
{
    return toString(kDefaultIndent);
}

QString GenericDS::elemToString() const
{
    QString strXml;
    elemToString(m_pElement->element, strXml);
    return strXml;
}

void GenericDS::elemToString(QDomElement element, QString &strXml) const
{
    // The walk follows the tree's own links instead of recursing: a file may nest deeper than the call stack.
    appendStartTag(strXml, element);
    QDomElement open = element; // the innermost element whose end tag is still to come
    QDomNode node = element.firstChild();
    for (;;) {
        if (node.isNull()) {
            strXml += QLatin1String("</") + open.tagName() + QLatin1Char('>');
            if (open == element)
                return;
            node = open.nextSibling();
            open = open.parentNode().toElement();
        } else if (node.isElement()) {
            open = node.toElement();
            appendStartTag(strXml, open);
            node = open.firstChild();
        } else {
            if (node.isText())
                detail::appendXmlEscaped(strXml, node.toText().data());
            node = node.nextSibling();
        }
    }
}

void GenericDS::standOnRoot()
{
    m_pElement->element = m_pDocument->document.documentElement();
    noteEdit();
}

void GenericDS::noteEdit()
{
    ++m_pDocument->uEdits;
}

QDomElement GenericDS::childAt(int iIndex) const
{
    detail::GenericElement &state = *m_pElement;
    state.refresh(m_pDocument->uEdits);
    if (iIndex < 0 || (state.iCount >= 0 && iIndex >= state.iCount))
        return {};

    // Step from the cached child when it is nearer than the first one.
    const bool bFromCache = state.iCachedIndex >= 0 && iIndex >= state.iCachedIndex / 2;
    int iPos = bFromCache ? state.iCachedIndex : 0;
    QDomElement node = bFromCache ? state.cachedChild : state.element.firstChildElement();
    for (; !node.isNull() && iPos < iIndex; ++iPos)
        node = node.nextSiblingElement();
    for (; !node.isNull() && iPos > iIndex; --iPos)
        node = node.previousSiblingElement();

    if (node.isNull()) {
        state.iCount = iPos; // only a forward walk runs off the end
        return {};
    }
    state.iCachedIndex = iIndex;
    state.cachedChild = node;
    return node;
}

} // namespace vorel
