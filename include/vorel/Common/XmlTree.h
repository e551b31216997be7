#pragma once

#include <vorel/Export.h>

#include <QList>
#include <QObject>

class XmlElement;

/// The elements that XmlParser read, reached from the root downwards. The tree does not own its root.
class HALVEX_EXPORT XmlTree : public QObject
{
    Q_OBJECT

public:
    explicit XmlTree(QObject *parent = nullptr);
    ~XmlTree() override;

    /// The document element; null until something was read.
    XmlElement *root() const;
    void setRoot(XmlElement *pRoot);
    /// The root's children; empty without a root.
    QList<XmlElement *> elements() const;

private:
    XmlElement *m_pRoot = nullptr;
};
