#include <vorel/Common/XmlAttribute.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlTree.h>

#include "Common/XmlEscape.h"

#include <utility>
#include <vector>

namespace {

/// The start tag and the value, which come before the children.
void appendStartTag(QString &strXml, const XmlElement &element)
{
    strXml += QLatin1Char('<') + element.name();
    for (const XmlAttribute *pAttribute : element.attributes()) {
        strXml += QLatin1Char(' ');
        vorel::detail::appendXmlEscaped(strXml, pAttribute->name());
        strXml += QLatin1String("=\"");
        vorel::detail::appendXmlEscaped(strXml, pAttribute->valueStr());
        strXml += QLatin1Char('"');
    }
    strXml += QLatin1Char('>');
    vorel::detail::appendXmlEscaped(strXml, element.valueStr());
}

} // namespace

XmlAttribute::XmlAttribute(XmlElement *pElement, const QString &strName, const QString &strValue, QObject *parent)
    : QObject(parent)
    , m_pElement(pElement)
    , m_strName(strName)
    , m_strValue(strValue)
{}

XmlAttribute::~XmlAttribute() = default;

QString XmlAttribute::name() const
{
    return m_strName;
}

QString XmlAttribute::valueStr() const
{
    return m_strValue;
}

XmlElement::XmlElement(XmlElement *pParentElement, const QString &strName, QObject *parent)
    : QObject(parent)
    , m_pParentElement(pParentElement)
    , m_strName(strName)
{}

XmlElement::~XmlElement() = default;

QString XmlElement::name() const
{
    return m_strName;
}

QString XmlElement::valueStr() const
{
    return m_strValue;
}

XmlElement *XmlElement::parentElement() const
{
    return m_pParentElement;
}

QList<XmlElement *> XmlElement::children() const
{
    return m_children;
}

QList<XmlAttribute *> XmlElement::attributes() const
{
    return m_attributes;
}

void XmlElement::setValue(const QString &strValue)
{
    m_strValue = strValue;
}

void XmlElement::setAttributes(const QList<XmlAttribute *> &attributes)
{
    m_attributes = attributes;
}

void XmlElement::addChild(XmlElement *pChild)
{
    m_children.append(pChild);
}

QString XmlElement::toString() const
{
    QString strXml;
    appendXml(strXml);
    return strXml;
}

void XmlElement::appendXml(QString &strXml) const
{
    // A document may nest deeper than the call stack reaches, so the open elements are kept here, each with the
    // position of the next child to write.
    std::vector<std::pair<const XmlElement *, int>> open{{this, 0}};
    appendStartTag(strXml, *this);
    while (!open.empty()) {
        auto &[pElement, iNext] = open.back();
        if (iNext == pElement->m_children.size()) {
            strXml += QLatin1String("</") + pElement->m_strName + QLatin1Char('>');
            open.pop_back();
            continue;
        }
        const XmlElement *pChild = pElement->m_children.at(iNext++);
        appendStartTag(strXml, *pChild);
        open.emplace_back(pChild, 0);
    }
}

XmlTree::XmlTree(QObject *parent)
    : QObject(parent)
{}

XmlTree::~XmlTree() = default;

XmlElement *XmlTree::root() const
{
    return m_pRoot;
}

void XmlTree::setRoot(XmlElement *pRoot)
{
    m_pRoot = pRoot;
}

QList<XmlElement *> XmlTree::elements() const
{
    return m_pRoot ? m_pRoot->children() : QList<XmlElement *>();
}
