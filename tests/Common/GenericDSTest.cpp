#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/Common/GenericDS.h>

#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using vorel::GenericDS;

namespace {

GenericDS fromXml(const QString &strXml)
{
    GenericDS handle;
    if (!handle.loadXmlString(strXml))
        qWarning("Not well-formed: %s", qPrintable(strXml));
    return handle;
}

/// The names of the handle's children, read by position.
QString childNames(const GenericDS &handle)
{
    QStringList names;
    for (int i = 0; i < handle.GetChildrenCount(); ++i)
        names << handle.GetChild(i).GetName();
    return names.join(' ');
}

/// A new document as the split-layout editor writes one.
GenericDS newDocument()
{
    GenericDS root;
    root.CreateASRoot("Root");
    return root;
}

} // namespace

class GenericDSTest : public QObject
{
    Q_OBJECT

private slots:
    void walksChildrenByPositionAndName();
    void followsEditsMadeThroughOtherHandles();
    void readsAndWritesValuesAndAttributes();
    void emptyHandleRefusesQuietly();
    void rendersAnElementOnOneLine();
    void rendersDeepElementsWithoutRecursion();
    void rendersTheDocument();
    void savesTheWholeDocumentWithCrLf();
    void savedTextSurvivesAnotherParser_data();
    void savedTextSurvivesAnotherParser();
    void loadsFilesWrittenByEarlierVersions();
    void keepsNamesAsWritten();
    void keepsVerbatimMarkupAsItWas();
    void refusesMalformedXmlAndChangesNothing_data();
    void refusesMalformedXmlAndChangesNothing();
    void keepsTheOldFileWhenAWriteFails();

private:
    QTemporaryDir m_dir;
};

void GenericDSTest::walksChildrenByPositionAndName()
{
    const GenericDS root = fromXml("<Root>t<A><B>deep</B></A><!--c--><C/><B>direct</B></Root>");

    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(childNames(root), "A C B");
    QCOMPARE(root.GetChild(2).GetName(), "B");
    for (int iIndex : {-1, 3}) {
        const GenericDS missing = root.GetChild(iIndex);
        QVERIFY(missing.GetName().isNull());
        QVERIFY(!missing.isNodeEmpty()); // kept: it only tells a handle without an element object
    }

    // By name the search reaches descendants, hasChild looks at direct children only.
    QCOMPARE(root.GetChildByName("B").GetValue(), "deep");
    QVERIFY(root.GetChildByName("D").GetName().isNull());
    QVERIFY(root.hasChild("B"));
    QVERIFY(!fromXml("<Root><A><B/></A></Root>").hasChild("B"));

    // Removing by name takes the first direct child, even when a deeper one comes first.
    GenericDS edited = root;
    QVERIFY(edited.RemoveChild("B"));
    QCOMPARE(childNames(root), "A C");
    QCOMPARE(root.GetChildByName("B").GetValue(), "deep");
    QVERIFY(edited.RemoveChild("B")); // only a deeper one is left: nothing goes, still true
    QVERIFY(edited.RemoveChild(1));
    QVERIFY(!edited.RemoveChild(1));
    QCOMPARE(root.elemToString(), "<Root>t<A><B>deep</B></A></Root>");
}

void GenericDSTest::followsEditsMadeThroughOtherHandles()
{
    GenericDS root = fromXml("<Root><Items><I>0</I><I>1</I><I>2</I><I>3</I></Items></Root>");
    const GenericDS reader = root.GetChild(0);
    GenericDS writer = root.GetChildByName("Items"); // a second handle on the same element

    const auto values = [&reader] {
        QStringList list;
        for (int i = 0; i < reader.GetChildrenCount(); ++i)
            list << reader.GetChild(i).GetValue();
        for (int i = reader.GetChildrenCount() - 1; i >= 0; --i)
            list << reader.GetChild(i).GetValue();
        return list.join(' ');
    };
    QCOMPARE(values(), "0 1 2 3 3 2 1 0");

    QVERIFY(writer.RemoveChild(1));
    QCOMPARE(values(), "0 2 3 3 2 0");
    writer.CreateChild("I").SetValue("4");
    QCOMPARE(values(), "0 2 3 4 4 3 2 0");
    QVERIFY(!writer.GetChild(3).RemoveChild(0));
    writer.GetChild(0).SetValue("zero");
    QCOMPARE(reader.GetChild(0).GetValue(), "zero");

    QVERIFY(root.loadXmlString("<Other><X/></Other>"));
    QCOMPARE(childNames(root), "X");
}

void GenericDSTest::readsAndWritesValuesAndAttributes()
{
    GenericDS root = fromXml(R"(<Root a="1"><Name/><Mixed>x<!--c-->y</Mixed><Parent><Child/></Parent></Root>)");

    QString strValue = "kept";
    QVERIFY(!root.GetChild(0).GetValue(strValue));
    QCOMPARE(strValue, "kept");
    QVERIFY(root.GetChild(0).GetValue().isNull());
    QVERIFY(root.GetChild(1).GetValue(strValue));
    QCOMPARE(strValue, "x");

    QVERIFY(root.GetChild(1).SetValue("first")); // the later text stays
    QVERIFY(root.GetChild(2).SetValue("after")); // behind the element children
    QVERIFY(root.SetAttribute("a", "2"));
    QVERIFY(root.SetAttribute("b", "new"));
    QCOMPARE(root.GetAttribute("a", "none"), "2");
    QCOMPARE(root.GetAttribute("missing", "none"), "none");

    const GenericDS reread = fromXml(root.toString(-1));
    QCOMPARE(reread.GetChild(1).elemToString(), "<Mixed>firsty</Mixed>");
    QCOMPARE(reread.GetChild(2).elemToString(), "<Parent><Child></Child>after</Parent>");
    QCOMPARE(reread.GetAttribute("b", ""), "new");
}

void GenericDSTest::emptyHandleRefusesQuietly()
{
    GenericDS root = newDocument();
    GenericDS empty = root.GetChild(0);

    QCOMPARE(empty.GetChildrenCount(), 0);
    QVERIFY(empty.GetChildByName("Root").GetName().isNull());
    QVERIFY(empty.GetValue().isNull());
    QCOMPARE(empty.GetAttribute("a", "default"), "default");
    QVERIFY(!empty.SetValue("x"));
    QVERIFY(!empty.SetAttribute("a", "1"));
    QVERIFY(!empty.RemoveChild(0));
    QVERIFY(!empty.hasChild("Root"));
    QVERIFY(empty.RemoveChild("Root"));
    QVERIFY(empty.CreateChild("Item").GetName().isNull());
    QCOMPARE(empty.elemToString(), "<></>");

    // A child created on nothing shares the document of the handle it came from.
    GenericDS rootless;
    GenericDS orphan = rootless.CreateChild("Item");
    QVERIFY(orphan.CreateASRoot("Late"));
    QVERIFY(rootless.toString(-1).contains("<Late/>"));
}

void GenericDSTest::rendersAnElementOnOneLine()
{
    const GenericDS root = fromXml("<a x=\"1\"><b>t</b></a>");
    QCOMPARE(root.elemToString(), R"(<a x="1"><b>t</b></a>)");

    // Outside text, read in escaped, goes out escaped: no markup can be injected through a value.
    const GenericDS escaped =
        fromXml(R"(<a q="a&quot;b&lt;c">x&lt;y &amp; %2 &gt;<![CDATA[<z>]]><!--c--><?pi d?></a>)");
    QCOMPARE(escaped.elemToString(), R"(<a q="a&quot;b&lt;c">x&lt;y &amp; %2 &gt;&lt;z&gt;</a>)");

    // The public step appends.
    QDomDocument document;
    QVERIFY(document.setContent(QByteArray("<p k='1'>v</p>")));
    QString strXml = "prefix:";
    root.elemToString(document.documentElement(), strXml);
    QCOMPARE(strXml, R"(prefix:<p k="1">v</p>)");
}

void GenericDSTest::rendersDeepElementsWithoutRecursion()
{
    // Qt's own tree takes long to build deep, so the depth stays modest and the stack is made small instead: one
    // call a level would overflow it many times over.
    constexpr int kDepth = 10000;
    const GenericDS root = fromXml(QString("<e>").repeated(kDepth) + "x" + QString("</e>").repeated(kDepth));
    QString strXml;
    const std::unique_ptr<QThread> pThread(QThread::create([&] { strXml = root.elemToString(); }));
    pThread->setStackSize(256 * 1024);
    pThread->start();
    QVERIFY(pThread->wait(60000));
    QCOMPARE(strXml.size(), 7 * kDepth + 1);
    QCOMPARE(strXml.mid(3 * kDepth - 3, 8), "<e>x</e>");
    QVERIFY(strXml.endsWith("</e></e>"));

    // After a subtree, its siblings and the parent's later text follow.
    QCOMPARE(fromXml("<r><a><b/>t<c>u</c></a><d/>v</r>").elemToString(), "<r><a><b></b>t<c>u</c></a><d></d>v</r>");
}

void GenericDSTest::rendersTheDocument()
{
    GenericDS root = newDocument();
    root.CreateChild("Item").SetValue("x");
    QCOMPARE(root.toString(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n <Item>x</Item>\n</Root>\n");
    QCOMPARE(root.GetChild(0).toString(0),
             "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Root>\n<Item>x</Item>\n</Root>\n");
}

void GenericDSTest::savesTheWholeDocumentWithCrLf()
{
    GenericDS root = newDocument();
    GenericDS item = root.CreateChild("Item");
    QVERIFY(item.SetValue("x"));
    const QString strPath = m_dir.filePath("layout.xml");

    QVERIFY(item.SaveXML(strPath));
    QCOMPARE(support::readFile(strPath),
             "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Root>\r\n<Item>x</Item>\r\n</Root>\r\n");

    // Read and written again, the layout stays; the declaration as the parser recorded it.
    GenericDS reread;
    QVERIFY(reread.loadXML(strPath));
    QVERIFY(reread.SaveXML(strPath));
    QCOMPARE(support::readFile(strPath),
             "<?xml version='1.0' encoding='GB2312'?>\r\n<Root>\r\n<Item>x</Item>\r\n</Root>\r\n");

    // Without a declaration the file is UTF-8 and has none.
    QVERIFY(fromXml("<r>\u00e9</r>").SaveXML(strPath));
    QCOMPARE(support::readFile(strPath), "<r>\xc3\xa9</r>\r\n");
}

void GenericDSTest::savedTextSurvivesAnotherParser_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("markup characters") << "<b>\"x\" & 'y'</b> ]]>";
    QTest::newRow("in GB2312") << QString::fromUtf8("\xe5\x8c\x97\xe9\x97\xa8\xe6\x91\x84\xe5\x83\x8f\xe6\x9c\xba");
    QTest::newRow("outside GB2312") << QString::fromUtf8("\xe0\xa4\x95\xe0\xa4\xbe\xe0\xa4\xae");
    QTest::newRow("beyond U+FFFF") << QString::fromUtf8("cam \xf0\x9f\x98\x80 \xf0\x9f\x93\xb9!");
    QTest::newRow("placeholders") << "%1 %2";
}

void GenericDSTest::savedTextSurvivesAnotherParser()
{
    QFETCH(QString, text);
    const QString strXmllint = QStandardPaths::findExecutable("xmllint");
    if (strXmllint.isEmpty())
        QSKIP("xmllint is not installed");

    GenericDS root = newDocument();
    GenericDS camera = root.CreateChild("Camera");
    camera.SetValue(text);
    camera.SetAttribute("name", text);
    const QString strPath = m_dir.filePath("round-trip.xml");
    QVERIFY(root.SaveXML(strPath));

    for (const char *szPath : {"string(/Root/Camera)", "string(/Root/Camera/@name)"}) {
        const support::ToolResult result = support::runTool(strXmllint, {"--xpath", szPath, strPath});
        QCOMPARE(result.iExitCode, 0);
        QCOMPARE(QString::fromUtf8(result.output).chopped(1), text);
    }

    GenericDS reread;
    QVERIFY(reread.loadXML(strPath));
    QCOMPARE(reread.GetChild(0).GetValue(), text);
    QCOMPARE(reread.GetChild(0).GetAttribute("name", ""), text);
    QCOMPARE(fromXml(root.toString()).GetChild(0).GetValue(), text);
}

void GenericDSTest::loadsFilesWrittenByEarlierVersions()
{
    // Earlier versions wrote half of a character beyond U+FFFF as a reference, after a question mark.
    const QString strPath = m_dir.filePath("stored.xml");
    support::writeFile(strPath, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<Root>\r\n"
                                "<Name>cam ?&#xde00;</Name>\r\n<Type>3</Type>\r\n</Root>\r\n");

    GenericDS root;
    QVERIFY(root.loadXML(strPath));
    QCOMPARE(childNames(root), "Name Type");
    QVERIFY(root.GetChild(0).GetValue().startsWith("cam ?"));

    // Written again, the file is well-formed.
    QVERIFY(root.SaveXML(strPath));
    QVERIFY(support::readFile(strPath).contains("<Name>cam ?&#xfffd;</Name>"));
}

void GenericDSTest::keepsNamesAsWritten()
{
    // A file from another tool: a default namespace, a prefix, and a character beyond U+FFFF.
    const QString strPath = m_dir.filePath("namespaced.xml");
    support::writeFile(strPath, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n"
                                "<l:Layouts xmlns=\"urn:site\" xmlns:l=\"urn:layouts\">\r\n"
                                "<l:Item l:Row=\"1\">cam &#x1f600;</l:Item>\r\n</l:Layouts>\r\n");

    GenericDS root;
    QVERIFY(root.loadXML(strPath));
    QCOMPARE(root.GetName(), "l:Layouts");
    QCOMPARE(root.GetAttribute("xmlns:l", ""), "urn:layouts");
    QCOMPARE(root.GetAttribute("xmlns", ""), "urn:site");
    QCOMPARE(root.GetChildByName("l:Item").GetAttribute("l:Row", ""), "1");
    QCOMPARE(root.GetChild(0).GetValue(), QString::fromUtf8("cam \xf0\x9f\x98\x80"));

    // Edited and saved, it loads again, and another parser finds its namespaces in order.
    root.CreateChild("l:Item").SetAttribute("l:Row", "2");
    QVERIFY(root.SaveXML(strPath));
    GenericDS reread;
    QVERIFY(reread.loadXML(strPath));
    QCOMPARE(childNames(reread), "l:Item l:Item");
    QCOMPARE(reread.GetChild(1).GetAttribute("l:Row", ""), "2");
    const QString strXmllint = QStandardPaths::findExecutable("xmllint");
    if (!strXmllint.isEmpty()) {
        const support::ToolResult result = support::runTool(strXmllint, {"--noout", strPath});
        QCOMPARE(result.iExitCode, 0);
    }

    // Without namespace processing a prefix needs no declaration.
    QVERIFY(root.loadXmlString("<p:Root><q:Item/></p:Root>"));
    QCOMPARE(root.GetName() + ' ' + childNames(root), "p:Root q:Item");
}

void GenericDSTest::keepsVerbatimMarkupAsItWas()
{
    // References in a CDATA section, a comment or a processing instruction are data, not characters.
    const QStringList verbatim{"<![CDATA[x&#xd83d;&#xde00;y &#xde00; &#]]>", "<!--&#xd83d;&#xde00;-->",
                               "<?pi &#xde00;?>"};
    GenericDS root = fromXml("<?xml version=\"1.0\" encoding=\"GB2312\"?><Root><Item a=\"\xf0\x9f\x98\x80\">"
                             + verbatim.join("") + QString::fromUtf8("\xf0\x9f\x98\x80</Item></Root>"));
    const QString strPath = m_dir.filePath("verbatim.xml");
    QVERIFY(root.SaveXML(strPath));
    const QString strSaved = QString::fromLatin1(support::readFile(strPath));
    for (const QString &strMarkup : verbatim)
        QVERIFY2(strSaved.contains(strMarkup), qPrintable(strSaved));
    // Where the writer escaped, a character beyond U+FFFF is one reference.
    QVERIFY2(strSaved.contains("<Item a=\"&#x1f600;\">"), qPrintable(strSaved));
    QVERIFY2(strSaved.contains("?>\r\n&#x1f600;</Item>"), qPrintable(strSaved));
}

void GenericDSTest::refusesMalformedXmlAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("xml");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unclosed") << QByteArray("<Root><Item>");
    QTest::newRow("mismatched") << QByteArray("<Root></Item>");
    QTest::newRow("two roots") << QByteArray("<Root/><Root/>");
    QTest::newRow("unknown entity") << QByteArray("<Root>&bogus;</Root>");
    QTest::newRow("half character, unclosed") << QByteArray("<Root>&#xde00;<Item></Root>");
}

void GenericDSTest::refusesMalformedXmlAndChangesNothing()
{
    QFETCH(QByteArray, xml);
    GenericDS root = newDocument();
    root.CreateChild("Item").SetValue("kept");
    const GenericDS copy = root;
    const QString strBefore = root.toString();

    const QString strPath = m_dir.filePath("malformed.xml");
    support::writeFile(strPath, xml);
    QVERIFY(!root.loadXML(strPath));
    QVERIFY(!root.loadXmlString(QString::fromUtf8(xml)));
    QVERIFY(!root.loadXML(QString()));
    QVERIFY(!root.loadXML(m_dir.filePath("missing.xml")));

    QCOMPARE(root.toString(), strBefore);
    QCOMPARE(copy.GetName(), "Root");
    QCOMPARE(copy.GetChild(0).GetValue(), "kept");
}

void GenericDSTest::keepsTheOldFileWhenAWriteFails()
{
    const QString strPath = m_dir.filePath("kept.xml");
    const QByteArray old = "<Old/>\r\n";
    support::writeFile(strPath, old);
    GenericDS root = newDocument();
    root.CreateChild("Item").SetValue(QString(4096, 'x'));

    {
        const support::FullDisk fullDisk(64);
        QVERIFY(!root.SaveXML(strPath));
    }
    QCOMPARE(support::readFile(strPath), old);
    QVERIFY(!root.SaveXML(m_dir.filePath("no-such-folder/kept.xml")));
    QVERIFY(!root.SaveXML(QString()));
}

HALVEX_TEST_MAIN(GenericDSTest)
#include "GenericDSTest.moc"
