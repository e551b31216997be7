/*
 * Times reading and writing XML through the library: children fetched by position, a deeply nested
 * element rendered as text, and a document saved with a long comment. Each workload builds and
 * parses its input first and times one operation. The reading case runs twice, once against a
 * QDomDocument walk over the same text and once for growth with the number of children, and both
 * share layoutXml and expectedLength.
 */
#include "Bench.h"

#include <vorel/Common/GenericDS.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlParser.h>
#include <vorel/Common/XmlTree.h>

#include <QDomDocument>

namespace {

constexpr int kChildren = 5000;
// The growth is read where both sizes are past the processor's caches: from 5,000 children to 10,000 the time of
// a child nearly doubles as the walk leaves them, which says nothing of the work.
constexpr int kGrowthChildren = 50000;
constexpr int kDepth = 2000;
constexpr int kUnfinishedReferences = 40000;

QString layoutXml(int iChildren)
{
    QString strXml = "<Layouts>";
    for (int i = 0; i < iChildren; ++i)
        strXml += QString("<Element Row=\"%1\">Camera %1</Element>").arg(i);
    return strXml + "</Layouts>";
}

/// The total length of the children's values, read by position.
qsizetype readByIndex(const vorel::GenericDS &root)
{
    qsizetype iLength = 0;
    // Count and child are asked of the handle anew on every pass, so the cost of finding a
    // position is part of what is timed.
    for (int i = 0; i < root.GetChildrenCount(); ++i)
        iLength += root.GetChild(i).GetValue().size();
    return iLength;
}

// Works out the sum from the same pattern that layoutXml writes, without parsing: 12 children give
// 10 * 8 + 2 * 9 = 98 characters.
qsizetype expectedLength(int iChildren)
{
    qsizetype iLength = 0;
    for (int i = 0; i < iChildren; ++i)
        iLength += QString("Camera %1").arg(i).size();
    return iLength;
}

void loopOverChildren(bench::Run &run, int iChildren)
{
    vorel::GenericDS root;
    root.loadXmlString(layoutXml(iChildren));
    qsizetype iLength = 0;
    run.time([&] { iLength = readByIndex(root); });
    run.check(iLength == expectedLength(iChildren), "the values were not all read");
}

/// A comment that another tool wrote, in which nothing is a character reference.
void saveUnfinishedReferences(bench::Run &run, int iCount)
{
    vorel::GenericDS root;
    // Every "&#" starts like a numeric character reference but has neither digits nor a semicolon,
    // so the text must come back unchanged.
    const QString strComment = QString("&#").repeated(iCount);
    root.loadXmlString("<Root><!--" + strComment + "--><Item>x</Item></Root>");
    QString strXml;
    run.time([&] { strXml = root.toString(0); });
    run.check(strXml.contains(strComment), "the comment was not written");
}

const bench::Comparison indexLoop(
    "Common/read 5,000 children of an XML handle by index", 3.0,
    [](bench::Run &run) { loopOverChildren(run, kChildren); },
    [](bench::Run &run) {
        QDomDocument document;
        document.setContent(layoutXml(kChildren));
        qsizetype iLength = 0;
        run.time([&] {
            const QDomElement root = document.documentElement();
            // Goes from sibling to sibling and never looks a child up by position, which makes it
            // the measure for the index loop.
            for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                iLength += child.firstChild().toText().data().size();
        });
        run.check(iLength == expectedLength(kChildren), "the values were not all read");
    });

const bench::Linear indexLoopGrowth("Common/read the children of an XML handle by index", kGrowthChildren,
                                    loopOverChildren);

const bench::Linear
    deepElementText("Common/render a deep XML element as text", kDepth, [](bench::Run &run, int iDepth) {
        XmlParser parser;
        parser.readContent(QString("<e>").repeated(iDepth) + "x" + QString("</e>").repeated(iDepth));
        QString strXml;
        run.time([&] { strXml = parser.xmlTree()->root()->toString(); });
        // Each level adds "<e>" and "</e>", 7 characters, and the text adds one: depth 2,000 gives
        // 14,001. The sum holds only if no indentation or line break is written.
        run.check(strXml.size() == 7 * iDepth + 1, "the element was not rendered whole");
    });

const bench::Linear commentSaving("Common/save an XML document whose comment is full of unfinished references",
                                  kUnfinishedReferences, saveUnfinishedReferences);

} // namespace
