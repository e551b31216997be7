#pragma once

#include <vorel/Export.h>

#include <QObject>

#include <memory>
#include <vector>

class QXmlStreamReader;
class XmlTree;

/// Reads XML into an XmlTree of XmlElement objects, for a host that wants plain objects in place of a DOM.
///
/// Every read fills the same tree and replaces its root. The parser owns every element and attribute that it
/// made and deletes them, and its tree, when it is destroyed; until then all of them stay valid, through later
/// reads too. Namespace prefixes are dropped from names. Each element keeps the last non-blank text met while it
/// was the element most recently started: in `<a><b>x</b>y</a>` the element b ends up with "y". A read that
/// fails reports at debug level and returns null, but what it built before the error stays in the tree.
class HALVEX_EXPORT XmlParser : public QObject
{
    Q_OBJECT

public:
    explicit XmlParser(QObject *parent = nullptr);
    ~XmlParser() override;

    XmlTree *xmlTree() const;
    /// Parses the file; returns the tree, or null when the file cannot be opened or is not well-formed.
    XmlTree *read(const QString &strFile);
    /// Parses the text; returns the tree, or null when it is not well-formed (or empty).
    XmlTree *readContent(const QString &strXml);

private:
    XmlTree *parse(QXmlStreamReader &reader);
    template <typename Made, typename... Arguments>
    Made *make(Arguments &&...arguments);

    XmlTree *m_pTree = nullptr;
    std::vector<std::unique_ptr<QObject>> m_made;
};
