#pragma once

#include <vorel/Export.h>

#include <QObject>

class XmlElement;

/// One attribute of an XmlElement: its name and its value as read.
///
/// The element given to the constructor is only referred to, not owned. Attributes that XmlParser makes belong to the
/// parser.
class HALVEX_EXPORT XmlAttribute : public QObject
{
    Q_OBJECT

public:
    XmlAttribute(XmlElement *pElement, const QString &strName, const QString &strValue, QObject *parent = nullptr);
    ~XmlAttribute() override;

    QString name() const;
    QString valueStr() const;

private:
    XmlElement *m_pElement = nullptr;
    QString m_strName;
    QString m_strValue;
};
