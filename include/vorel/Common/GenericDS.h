#pragma once

#include <vorel/Export.h>

#include <QString>

#include <memory>

class QDomElement;

namespace vorel {

namespace detail {
struct GenericDocument;
struct GenericElement;
} // namespace detail

/// A value handle on one element of an XML document held in memory, for reading and writing configuration
/// files.
///
/// Copies share the element and the document: a change made through one handle is seen through all of them,
/// and handles found with GetChild() or GetChildByName() edit the same tree as the handle they came from.
/// Nothing is ever deep-copied. SaveXML() and toString() always act on the whole document, whichever of its
/// handles they are called through.
///
/// An empty handle stands on a null element: it counts no children, its navigation gives empty handles, and
/// GetName() gives a null string. isNodeEmpty() does not tell it apart (see there).
///
/// Names are taken as written, without namespace processing: a prefix is part of the name ("l:Item",
/// "l:Row"), namespace declarations are attributes like any other, and a prefix needs no declaration.
///
/// A document begun with CreateASRoot() declares GB2312. Files are written in the encoding that the document's
/// declaration names (UTF-8 without one), with CR LF line ends and no indentation.
class HALVEX_EXPORT GenericDS
{
public:
    /// An empty handle on a new, empty document of its own.
    GenericDS();
    GenericDS(const GenericDS &other);
    GenericDS &operator=(const GenericDS &other);
    virtual ~GenericDS();

    /// Reads a whole file into the handle's document and stands on its root element. Returns false for a null
    /// name, a file that cannot be opened or one that is not well-formed XML; the handle is then unchanged.
    bool loadXML(const QString &strFile);
    /// Parses the text into the handle's document and stands on its root element. On a parse error returns
    /// false and changes neither the element nor the document.
    bool loadXmlString(const QString &strXml);
    /// Appends the declaration `<?xml version="1.0" encoding="GB2312"?>` and a root element of that name to the
    /// document, and stands on that element. Meant for a new handle: the document is not cleared first.
    bool CreateASRoot(const QString &strRootName);

    /// The number of direct children that are elements; text and comments don't count.
    int GetChildrenCount() const;
    /// The i-th direct element child (from 0), or an empty handle on a document of its own.
    GenericDS GetChild(int iIndex) const;
    /// The first element of that tag name among ALL descendants, in document order, or an empty handle.
    GenericDS GetChildByName(const QString &strName) const;
    /// Whether a DIRECT child element has that tag name; unlike GetChildByName(), deeper ones don't count.
    bool hasChild(const QString &strName) const;
    /// The tag name; a null string for an empty handle.
    QString GetName() const;
    /// Copies the data of the first text child into strValue. Without a text child returns false and leaves
    /// strValue alone.
    bool GetValue(QString &strValue) const;
    /// The data of the first text child; a null string without one.
    QString GetValue() const;
    /// The attribute's value, or strDefault when the element lacks it.
    QString GetAttribute(const QString &strName, const QString &strDefault) const;
    /// True only for a handle that holds no element object at all, which this class never makes: an empty
    /// handle answers false too. Test GetName() for emptiness.
    bool isNodeEmpty() const;

    /// Appends a new element as the last child and returns a handle on it. On an empty handle nothing is
    /// created and the result is an empty handle on this handle's document.
    GenericDS CreateChild(const QString &strName);
    /// Removes the first direct child element of that tag name, if there is one. Always returns true.
    bool RemoveChild(const QString &strName);
    /// Removes the i-th direct element child; false when there is none.
    bool RemoveChild(int iIndex);
    /// Replaces the data of the first text child, or appends a text child after the existing children when
    /// there is none. False for an empty handle.
    bool SetValue(const QString &strValue);
    /// Adds or replaces an attribute. False for an empty handle.
    bool SetAttribute(const QString &strName, const QString &strValue);

    /// Writes the whole document to the file in one step. On any error (no rights, a full disk) returns false
    /// and leaves the old file as it was.
    bool SaveXML(const QString &strFile);
    /// The whole document as text, with the declaration as held, iIndent spaces per level and LF line ends.
    QString toString(int iIndent) const;
    QString toString() const;
    /// The element and its subtree on one line, without declaration: every element with a start and an end
    /// tag, text and attribute values escaped, comments and processing instructions left out.
    QString elemToString() const;
    /// Appends the form of elemToString() for the given element to strXml.
    void elemToString(QDomElement element, QString &strXml) const;

private:
    GenericDS(std::shared_ptr<detail::GenericElement> pElement, std::shared_ptr<detail::GenericDocument> pDocument);

    void standOnRoot();
    void noteEdit();
    QDomElement childAt(int iIndex) const;

    std::shared_ptr<detail::GenericElement> m_pElement;
    std::shared_ptr<detail::GenericDocument> m_pDocument;
};

} // namespace vorel
