#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/XmlAttribute.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlParser.h>
#include <vorel/Common/XmlTree.h>

#include <QPointer>
#include <QTemporaryDir>

namespace {

/// Name, value and attributes of each element, depth first: "r[a(k=1)=v b]".
QString outline(const XmlElement *pElement)
{
    QString strOutline = pElement->name();
    QStringList attributes;
    for (const XmlAttribute *pAttribute : pElement->attributes())
        attributes << pAttribute->name() + '=' + pAttribute->valueStr();
    if (!attributes.isEmpty())
        strOutline += '(' + attributes.join(' ') + ')';
    if (!pElement->valueStr().isEmpty())
        strOutline += '=' + pElement->valueStr();
    QStringList children;
    for (const XmlElement *pChild : pElement->children())
        children << outline(pChild);
    if (!children.isEmpty())
        strOutline += '[' + children.join(' ') + ']';
    return strOutline;
}

} // namespace

class XmlParserTest : public QObject
{
    Q_OBJECT

private slots:
    void readsElementsValuesAndAttributes_data();
    void readsElementsValuesAndAttributes();
    void rendersElementsEscaped();
    void rendersDocumentsDeeperThanTheStack();
    void fillsTheSameTreeOnEveryRead();
    void reportsWhatItCannotRead();
    void ownsWhatItMade();
};

void XmlParserTest::readsElementsValuesAndAttributes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nested") << R"(<r><a k="1">v</a><b/></r>)"
                            << "r[a(k=1)=v b]";
    QTest::newRow("blank text is no value") << "<r>\n  <a>\n  </a>\n</r>"
                                            << "r[a]";
    QTest::newRow("prefixes dropped") << R"(<r xmlns:p="urn:x"><p:item p:k="2"/></r>)"
                                      << "r[item(k=2)]";
    QTest::newRow("tail text goes to the last started") << "<a><b>x</b>y</a>"
                                                        << "a[b=y]";
    QTest::newRow("last text piece stays") << "<a>x<![CDATA[<y>]]></a>"
                                           << "a=<y>";
    QTest::newRow("references resolved") << "<a t=\"&lt;&quot;\">&amp;&#x1f600;</a>"
                                         << QString::fromUtf8("a(t=<\")=&\xf0\x9f\x98\x80");
    QTest::newRow("deeper than 64") << QString("<e>").repeated(100) + "x" + QString("</e>").repeated(100)
                                    << QString("e[").repeated(99) + "e=x" + QString("]").repeated(99);
}

void XmlParserTest::readsElementsValuesAndAttributes()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    XmlParser parser;
    XmlTree *pTree = parser.readContent(xml);
    QCOMPARE(pTree, parser.xmlTree());
    QCOMPARE(outline(pTree->root()), expected);
    QCOMPARE(pTree->elements(), pTree->root()->children());
    for (const XmlElement *pChild : pTree->elements()) {
        QCOMPARE(pChild->parentElement(), nullptr);
        QCOMPARE(pChild->parent(), nullptr);
    }
}

void XmlParserTest::rendersElementsEscaped()
{
    XmlParser parser;
    QVERIFY(parser.readContent(R"(<r><a k="1">v</a><b/></r>)"));
    QCOMPARE(parser.xmlTree()->root()->toString(), R"(<r><a k="1">v</a><b></b></r>)");

    // What was read escaped goes out escaped, and a %2 in a value stays as it is.
    QVERIFY(parser.readContent(R"(<r q="x&lt;&quot;y&quot;">a&lt;b &amp; %2<c>%1</c></r>)"));
    QCOMPARE(parser.xmlTree()->root()->toString(), R"(<r q="x&lt;&quot;y&quot;">a&lt;b &amp; %2<c>%1</c></r>)");

    // Built by hand: children are listed, not adopted.
    XmlElement root(nullptr, "site");
    XmlElement camera(&root, "camera");
    XmlAttribute name(&camera, "name", "Gate > 1");
    camera.setAttributes({&name});
    camera.setValue("on");
    root.addChild(&camera);
    root.addChild(&camera);
    QCOMPARE(camera.parentElement(), &root);
    QCOMPARE(root.toString(),
             R"(<site><camera name="Gate &gt; 1">on</camera><camera name="Gate &gt; 1">on</camera></site>)");
    camera.setAttributes({});
    QCOMPARE(camera.toString(), "<camera>on</camera>");
}

void XmlParserTest::rendersDocumentsDeeperThanTheStack()
{
    // 700 kB that the parser accepts, nested far beyond what one call a level could render.
    constexpr int kDepth = 100000;
    XmlParser parser;
    QVERIFY(parser.readContent(QString("<e>").repeated(kDepth) + "x" + QString("</e>").repeated(kDepth)));
    const QString strXml = parser.xmlTree()->root()->toString();
    QCOMPARE(strXml.size(), 7 * kDepth + 1);
    QVERIFY(strXml.startsWith("<e><e>") && strXml.endsWith("</e></e>"));
    QCOMPARE(strXml.mid(3 * kDepth - 3, 8), "<e>x</e>");

    // Siblings follow each other after the deepest one is closed.
    QVERIFY(parser.readContent("<r><a><b/><c>t</c></a><d/></r>"));
    QCOMPARE(parser.xmlTree()->root()->toString(), "<r><a><b></b><c>t</c></a><d></d></r>");
}

void XmlParserTest::fillsTheSameTreeOnEveryRead()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath("cameras.xml");
    support::writeFile(
        strPath,
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<cameras>\r\n<c>\xb1\xb1\xc3\xc5</c>\r\n</cameras>\r\n");

    XmlParser parser;
    QVERIFY(parser.readContent("<first><x/></first>"));
    XmlElement *pFirst = parser.xmlTree()->root();
    QCOMPARE(parser.read(strPath), parser.xmlTree());
    QCOMPARE(outline(parser.xmlTree()->root()), QString::fromUtf8("cameras[c=\xe5\x8c\x97\xe9\x97\xa8]"));
    QCOMPARE(pFirst->name(), "first"); // still valid after the next read

    // A failing read returns null but keeps what it built before the error.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^XML error: "));
    QCOMPARE(parser.readContent("<partial><y/><z>"), nullptr);
    QCOMPARE(outline(parser.xmlTree()->root()), "partial[y z]");
}

void XmlParserTest::reportsWhatItCannotRead()
{
    XmlParser parser;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Unable to read XML file: .+"));
    QCOMPARE(parser.read("no-such-file.xml"), nullptr);
    QCOMPARE(parser.xmlTree()->root(), nullptr);
    QCOMPARE(parser.xmlTree()->elements(), QList<XmlElement *>());

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^XML error: .+"));
    QCOMPARE(parser.readContent(""), nullptr);
}

void XmlParserTest::ownsWhatItMade()
{
    QPointer<XmlTree> pTree;
    QPointer<XmlElement> pRoot;
    QPointer<XmlAttribute> pAttribute;
    {
        XmlParser parser;
        QVERIFY(parser.readContent(R"(<r><a k="1"/></r>)"));
        pTree = parser.xmlTree();
        pRoot = pTree->root();
        pAttribute = pRoot->children().first()->attributes().first();
        QVERIFY(parser.readContent("<s/>"));
        QVERIFY(pRoot && pAttribute);
    }
    QVERIFY(!pTree);
    QVERIFY(!pRoot);
    QVERIFY(!pAttribute);
}

HALVEX_TEST_MAIN(XmlParserTest)
#include "XmlParserTest.moc"
