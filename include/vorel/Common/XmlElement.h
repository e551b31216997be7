#pragma once

#include <vorel/Export.h>

#include <QList>
#include <QObject>

class XmlAttribute;

/// One element of an XmlTree: its tag name, its text, its attributes and its child elements.
///
/// An element refers to its attributes and children but owns none of them; elements and attributes that
/// XmlParser makes belong to the parser and live as long as it does.
class HALVEX_EXPORT XmlElement : public QObject
{
    Q_OBJECT

public:
    XmlElement(XmlElement *pParentElement, const QString &strName, QObject *parent = nullptr);
    ~XmlElement() override;

    QString name() const;
    QString valueStr() const;
    /// The element given to the constructor. XmlParser gives none, so it is null for every element it reads.
    XmlElement *parentElement() const;
    QList<XmlElement *> children() const;
    QList<XmlAttribute *> attributes() const;

    void setValue(const QString &strValue);
    /// Replaces the list. The attributes listed before are not deleted.
    void setAttributes(const QList<XmlAttribute *> &attributes);
    /// Appends to the children. The child's parentElement() is left as it is.
    void addChild(XmlElement *pChild);

    /// The element and its subtree as XML on one line: the value first, then the children, every element with a
    /// start and an end tag. Values and attributes are escaped, tag names are written as they are.
    QString toString() const;

private:
    void appendXml(QString &strXml) const;

    XmlElement *m_pParentElement = nullptr;
    QString m_strName;
    QString m_strValue;
    QList<XmlAttribute *> m_attributes;
    QList<XmlElement *> m_children;
};
