#include <vorel/Common/XmlAttribute.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlTree.h>

#include "Common/XmlEscape.h"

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
    strXml += QLatin1Char('<') + m_strName;
    for (const XmlAttribute *pAttribute : m_attributes) {
        strXml += QLatin1Char(' ');
        vorel::detail::appendXmlEscaped(strXml, pAttribute->name());
        strXml += QLatin1String("=\"");
        vorel::detail::appendXmlEscaped(strXml, pAttribute->valueStr());
        strXml += QLatin1Char('"');
    }
    strXml += QLatin1Char('>');
    vorel::detail::appendXmlEscaped(strXml, m_strValue);
    for (const XmlElement *pChild : m_children)
        pChild->appendXml(strXml);
    strXml += QLatin1String("</") + m_strName + QLatin1Char('>');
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
