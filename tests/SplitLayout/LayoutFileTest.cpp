/*
 * Checks how the grid editor and the layout manager read and write layout files: encoding, line
 * ends, duplicate and misplaced entries, files that cannot be parsed, and writes that fail. A
 * typical test writes a file, opens it with the Editor helper, edits and saves, then reads the
 * file back as bytes or through a new reader. The editor works on a copy held in memory, so many
 * tests compare its names() with what is on disk. The tests share one temporary directory, and
 * each uses its own file names in it.
 */
#include "LayoutFixture.h"

#include "Support/System.h"
#include "Support/TestMain.h"

#include <vorel/SplitLayout/ConfigurableLayoutWidget.h>
#include <vorel/SplitLayout/LayoutElementConfig.h>
#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QTextCodec>

#include <optional>

using vorel::ConfigurableLayoutWidget;
using vorel::WidgetLayoutMgr;
using SplitType = vorel::struSplitTypeData::SplitType;

namespace {

constexpr auto kLobby = SplitType(201);

/// A grid editor on a file, with the layout of that type loaded.
struct Editor
{
    explicit Editor(const QString &strFile, SplitType type = kLobby)
    {
        // The size comes first because the drags are given in pixels and land in cells worked out
        // from it.
        widget.setFixedSize(676, 450);
        widget.Init(strFile);
        widget.LoadLayoutElementConfig(type);
    }

    /// Merges the top-left 2 x 2 cells of a 3 x 3 grid.
    void mergeTopLeft()
    {
        // A third of 676 x 450 is about 225 x 150, so the drag starts in cell 0,0 and ends in cell
        // 1,1, and the merge takes the four cells it covered.
        fixture::drag(&widget, QPoint(100, 70), {QPoint(300, 200)});
        widget.ExecOpeartion(ConfigurableLayoutWidget::Merge);
    }

    // Lists the layouts as the editor holds them, such as 201:Lobby 202:Gate, even when the file
    // has since been damaged or removed.
    QString names()
    {
        QVector<vorel::LayoutConfigStruct> configs;
        widget.GetCustomLayoutConfigs(configs);
        QStringList parts;
        for (const vorel::LayoutConfigStruct &config : configs)
            parts << QString::number(config.type) + ":" + config.name;
        return parts.join(' ');
    }

    ConfigurableLayoutWidget widget;
};

QString loadedTypes(WidgetLayoutMgr &manager, const QString &strFile)
{
    // A missing file gives this text, while a malformed one counts as read and leaves an empty
    // list.
    if (!manager.ReLoadCustomLayout(strFile))
        return "not read";
    QStringList types;
    // Only these types are probed; one outside the list would go unnoticed.
    for (int type : {0, 2, 201, 202, 203, 204, 205, 206})
        if (manager.GetLayoutElementConfig(SplitType(type)))
            types << QString::number(type);
    return types.join(' ');
}

} // namespace

class LayoutFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    void badFilesAreLeftAsTheyWere_data();
    void badFilesAreLeftAsTheyWere();
    void savedFileIsGb2312WithCrLf();
    void saveKeepsTheLastEntryOfItsType();
    void saveCreatesMissingFields();
    void saveReplacesTheGridThatIsRead_data();
    void saveReplacesTheGridThatIsRead();
    void removeDropsEveryEntryOfItsType();
    void saveAsReplacesEveryEntryOfTheTarget();
    void readersTakeTheirTypes();
    void malformedFileReadsAsEmpty();
    void hostileFilesAreNotExpanded_data();
    void hostileFilesAreNotExpanded();

private:
    QString path(const QString &strName) const { return m_dir.filePath(strName); }

    QTemporaryDir m_dir;
};

void LayoutFileTest::badFilesAreLeftAsTheyWere_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("damage");

    // These strings also pick the branches in the test, so a new writer or kind of damage needs a
    // change in both places.
    for (const char *szWriter : {"Save", "Remove", "SaveAs"}) {
        for (const char *szDamage : {"missing", "stray ampersand", "no root", "disk full"})
            QTest::addRow("%s, %s", szWriter, szDamage) << szWriter << szDamage;
    }
}

// One stray character must not cost the user the layouts after it, nor a full disk all of them.
void LayoutFileTest::badFilesAreLeftAsTheyWere()
{
    QFETCH(QString, writer);
    QFETCH(QString, damage);

    const QString strFile = path("layouts.xml");
    // The editor works on entry 201 and the manager's save-as on entry 2, so one file serves all
    // three writers; the Type between them belongs to no entry.
    support::writeFile(strFile, fixture::file(fixture::plainEntry(201, "Lobby", 3, 3) + "<Type>2</Type>"
                                              + fixture::plainEntry(2, "Quad", 2, 2)));
    // The editor and the manager both load the good file before the damage is done, so a refusal
    // comes from the write and not from an empty layout.
    Editor editor(strFile);
    editor.mergeTopLeft();
    WidgetLayoutMgr manager;
    QWidget container;
    QVERIFY(manager.Init(strFile, &container, {}, SplitType(2)));

    // Stays empty for a missing file, which is also what reading it back is expected to give.
    QByteArray before;
    if (damage == "stray ampersand")
        before = fixture::file(fixture::plainEntry(201, "Lobby", 3, 3) + "&" + fixture::plainEntry(202, "Gate", 2, 2));
    else if (damage == "no root")
        before = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n";
    else if (damage == "disk full")
        before = support::readFile(strFile);
    QFile::remove(strFile);
    if (damage != "missing")
        support::writeFile(strFile, before);

    bool bWritten = true;
    {
        // Held only inside this block, so the full disk is gone again before the checks read the
        // file.
        std::optional<support::FullDisk> full;
        if (damage == "disk full")
            full.emplace();
        if (writer == "Save")
            bWritten = editor.widget.Save("Renamed");
        else if (writer == "Remove")
            bWritten = editor.widget.RemoveLayoutElementConfig(kLobby);
        else
            bWritten = manager.CustomLayoutConfigSaveAs(SplitType(2), SplitType(203), strFile);
    }

    QVERIFY(!bWritten);
    QCOMPARE(QFile::exists(strFile), damage != "missing");
    QCOMPARE(support::readFile(strFile), before);
    // Nothing counts as saved: the edit is still pending and the layout keeps its name.
    QVERIFY(editor.widget.IsChanged());
    QCOMPARE(editor.names(), QString("201:Lobby"));
}

void LayoutFileTest::savedFileIsGb2312WithCrLf()
{
    const QString strFile = path("custom.xml");
    support::writeFile(strFile, fixture::file(fixture::plainEntry(201, "Lobby", 3, 3)));
    const QString strName = QString::fromUtf8("大厅东门");
    Editor editor(strFile);
    editor.mergeTopLeft();
    QVERIFY(editor.widget.Save(strName));
    QVERIFY(!editor.widget.IsChanged());

    const QByteArray bytes = support::readFile(strFile);
    // The dots stand for either kind of quote around the attribute values.
    QVERIFY(QRegularExpression("^<\\?xml version=.1\\.0. encoding=.GB2312.\\?>\r\n").match(bytes).hasMatch());
    QVERIFY(bytes.contains(QTextCodec::codecForName("GB2312")->fromUnicode(strName)));
    // Equal counts mean that no line feed stands without a carriage return.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    const support::ToolResult lint = support::runTool("xmllint", {"--noout", strFile});
    QCOMPARE(lint.iExitCode, 0);

    // Nine cells less the four merged plus the one new window make 6; each cell is written as row,
    // column, row span, column span.
    QCOMPARE(fixture::savedCells(bytes, 201),
             QString("6 | 1,1,1 | 1,1,1 | 0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1"));
    // A second editor reads from disk, so the name is checked as decoded from the file, not as
    // held by the first.
    Editor reader(strFile);
    QCOMPARE(reader.names(), "201:" + strName);
    QVERIFY(!reader.widget.IsChanged());
}

void LayoutFileTest::saveKeepsTheLastEntryOfItsType()
{
    const QString strFile = path("twice.xml");
    support::writeFile(strFile, fixture::file(fixture::plainEntry(202, "Old", 2, 2) + "<Extra>kept</Extra>"
                                              + fixture::plainEntry(201, "Lobby", 3, 3)
                                              + fixture::plainEntry(202, "Gate", 3, 3)));
    Editor editor(strFile, SplitType(202));
    // Type 202 is there twice and the later entry wins: Gate shows, Old does not.
    QCOMPARE(editor.names(), QString("201:Lobby 202:Gate"));

    QVERIFY(editor.widget.Save("Gate east"));
    // The save drops the overridden entry Old as well, while the unknown Extra element stays.
    QCOMPARE(fixture::entries(support::readFile(strFile)), QString("[Extra] 201:Lobby 202:Gate east"));
    // The held copy follows the file, so the editor's list and its name check see the new name at once.
    QCOMPARE(editor.names(), QString("201:Lobby 202:Gate east"));
}

void LayoutFileTest::saveCreatesMissingFields()
{
    const QString strFile = path("sparse.xml");
    // The entry has a type and a single cell but no name, size or stretches, so the save has to
    // add them.
    support::writeFile(strFile, fixture::file("<ElementConfig><Type>203</Type><ElementItems>"
                                              + fixture::elements(fixture::grid(1, 1)) + "</ElementItems>"
                                              + "</ElementConfig>"));
    Editor editor(strFile, SplitType(203));
    editor.widget.SetRowColParam(4, 4);
    QVERIFY(editor.widget.Save("Yard"));

    Editor reader(strFile, SplitType(203));
    QCOMPARE(reader.names(), QString("203:Yard"));
    // Sections 0 to 2 are the count and the two stretch lists; a 4 x 4 grid gives 16 and four ones
    // in each.
    QCOMPARE(fixture::savedCells(support::readFile(strFile), 203).section(" | ", 0, 2),
             QString("16 | 1,1,1,1 | 1,1,1,1"));
}

void LayoutFileTest::saveReplacesTheGridThatIsRead_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kept");

    const QString strFields = "<Name>Lobby</Name><Type>201</Type><WndSize>9</WndSize>"
                              "<RowStretch>1,1,1</RowStretch><ColumnStretch>1,1,1</ColumnStretch>";
    const QString strGrid = fixture::elements(fixture::grid(3, 3));
    const QString strQuad = fixture::elements(fixture::grid(2, 2));
    // The first list is the one read; taking the 2 x 2 list instead would leave no 3 x 3 grid and
    // fail the comparison of cells.
    QTest::newRow("a second list") << strFields + "<ElementItems>" + strGrid + "</ElementItems><ElementItems>" + strQuad
                                          + "</ElementItems>"
                                   << "";
    // The nested list has to go while the note beside it stays.
    QTest::newRow("a list inside an unknown element")
        << strFields + "<Extra><Note>kept</Note><ElementItems>" + strGrid + "</ElementItems></Extra>"
        << "<Extra><Note>kept</Note></Extra>";
    // A field inside an element of the list, where the readers find it first.
    const auto holding = [&strGrid](const QString &strField) {
        // Opens up the first self-closed element and puts the field inside. A save replaces the
        // list and the field with it, so the field must be written anew or the entry loses its
        // name or type.
        return "<ElementItems>" + QString(strGrid).replace(strGrid.indexOf("/>"), 2, ">" + strField + "</Element>")
               + "</ElementItems>";
    };
    QTest::newRow("the name inside the list")
        << "<Type>201</Type><RowStretch>1,1,1</RowStretch><ColumnStretch>1,1,1</ColumnStretch>"
               + holding("<Name>Lobby</Name>")
        << "";
    QTest::newRow("the type inside the list")
        << "<Name>Lobby</Name><RowStretch>1,1,1</RowStretch><ColumnStretch>1,1,1</ColumnStretch>"
               + holding("<Type>201</Type>")
        << "";
}

// What the readers take from an entry is what the editor's save replaces, wherever the file keeps it.
void LayoutFileTest::saveReplacesTheGridThatIsRead()
{
    QFETCH(QString, entry);
    QFETCH(QString, kept);

    const QString strFile = path("odd.xml");
    support::writeFile(strFile, fixture::file("<ElementConfig>" + entry + "</ElementConfig>"));
    Editor editor(strFile);
    QCOMPARE(editor.names(), QString("201:Lobby"));
    editor.mergeTopLeft();
    QVERIFY(editor.widget.Save("Renamed"));

    WidgetLayoutMgr manager;
    QVERIFY(manager.ReLoadCustomLayout(strFile));
    // Finds the entry only if its type survived the save, which matters when the type stood inside
    // the replaced list.
    vorel::LayoutElementConfig *pRead = manager.GetLayoutElementConfig(kLobby);
    QVERIFY(pRead);
    QStringList cells;
    for (const vorel::struLayoutElementData &element : qAsConst(*pRead->GetElementItems()))
        cells
            << QString("%1,%2,%3,%4").arg(element.row).arg(element.column).arg(element.rowSpan).arg(element.columnSpan);
    QCOMPARE(pRead->GetLayoutName(), QString("Renamed"));
    QCOMPARE(cells.join(' '), QString("0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1"));
    // The manager's reading is checked above; a new editor reads the same file to show that both
    // readers agree.
    QCOMPARE(Editor(strFile).names(), QString("201:Renamed"));
    // The line ends come out first because the expected text is written in one piece.
    QVERIFY(support::readFile(strFile).replace("\r\n", "").contains(kept.toUtf8()));
}

void LayoutFileTest::removeDropsEveryEntryOfItsType()
{
    const QString strFile = path("remove.xml");
    support::writeFile(strFile,
                       fixture::file(fixture::plainEntry(203, "Old", 2, 2) + fixture::plainEntry(201, "Lobby", 3, 3)
                                     + fixture::plainEntry(203, "Dock", 3, 3)));
    Editor editor(strFile, SplitType(203));
    QVERIFY(editor.widget.RemoveLayoutElementConfig(SplitType(203)));
    // Both entries of type 203 go, not just the later one that was shown.
    QCOMPARE(fixture::entries(support::readFile(strFile)), QString("201:Lobby"));
    QCOMPARE(editor.names(), QString("201:Lobby"));
    QVERIFY(!editor.widget.Save("Dock")); // its layout went with it

    // A type the file does not hold leaves the file untouched.
    const QByteArray before = support::readFile(strFile);
    QVERIFY(editor.widget.RemoveLayoutElementConfig(SplitType(205)));
    QCOMPARE(support::readFile(strFile), before);
}

void LayoutFileTest::saveAsReplacesEveryEntryOfTheTarget()
{
    const QString strSource = path("standard.xml");
    // The s: prefix makes the cell a spacer, which the check for QSpacerItem below relies on.
    support::writeFile(strSource, fixture::file(fixture::entry(3, "Big", 2, 3, {"0,0,2,2", "s:0,2,1,1", "1,2,1,1"})));
    const QString strTarget = path("saveas.xml");
    support::writeFile(strTarget,
                       fixture::file(fixture::plainEntry(201, "Lobby", 3, 3) + fixture::plainEntry(204, "A", 2, 2)
                                     + fixture::plainEntry(204, "B", 2, 2) + fixture::plainEntry(202, "Gate", 2, 2)));
    WidgetLayoutMgr manager;
    QWidget container;
    QVERIFY(manager.Init(strSource, &container, {}, SplitType(3)));

    QVERIFY(manager.CustomLayoutConfigSaveAs(SplitType(3), SplitType(204), strTarget));
    const QByteArray bytes = support::readFile(strTarget);
    // Both old 204 entries are gone and the new one stands last, named after its type and not Big.
    QCOMPARE(fixture::entries(bytes), QString("201:Lobby 202:Gate 204:204"));
    QVERIFY(bytes.contains(R"(type="QSpacerItem")"));
    QVERIFY(!manager.GetLayoutElementConfig(SplitType(204))); // only a reload brings it in
    // The manager holds no type 8, so there is nothing to save.
    QVERIFY(!manager.CustomLayoutConfigSaveAs(SplitType(8), SplitType(205), strTarget));
}

void LayoutFileTest::readersTakeTheirTypes()
{
    const QString strFile = path("mixed.xml");
    QString strBody = fixture::plainEntry(2, "Quad", 2, 2) + fixture::plainEntry(206, "Beyond", 2, 2)
                      + "<ElementConfig><Name>Untyped</Name></ElementConfig>";
    for (int type = 201; type <= 205; ++type)
        strBody += fixture::plainEntry(type, QString::number(type), 2, 2);
    support::writeFile(strFile, fixture::file(strBody));

    WidgetLayoutMgr manager;
    // The manager takes all the types in this file, with 0 for the untyped entry; the editor below
    // takes 201 to 205 only.
    QCOMPARE(loadedTypes(manager, strFile), QString("0 2 201 202 203 204 205 206"));
    QCOMPARE(manager.GetLayoutNameByType(SplitType(0)), QString("Untyped"));
    Editor editor(strFile);
    QCOMPARE(editor.names(), QString("201:201 202:202 203:203 204:204 205:205"));
}

void LayoutFileTest::malformedFileReadsAsEmpty()
{
    const QString strFile = path("broken.xml");
    support::writeFile(strFile, fixture::file(fixture::plainEntry(201, "Lobby", 3, 3) + "<unclosed>"));
    const QRegularExpression warning("broken\\.xml is not well-formed");

    WidgetLayoutMgr manager;
    // This is also an expectation: the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QCOMPARE(loadedTypes(manager, strFile), QString());
    QTest::ignoreMessage(QtWarningMsg, warning); // once on Init, once on loading a layout
    QTest::ignoreMessage(QtWarningMsg, warning);
    Editor editor(strFile);
    QCOMPARE(editor.names(), QString());

    WidgetLayoutMgr missing;
    QCOMPARE(loadedTypes(missing, path("absent.xml")), QString("not read"));
}

void LayoutFileTest::hostileFilesAreNotExpanded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("names");

    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE l [<!ENTITY a0 \"boom\">";
    // Each entity is eight of the one before, so a11 would expand to 8^11, about 8.6 billion,
    // copies of boom.
    for (int i = 1; i < 12; ++i)
        bomb += QString("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">").arg(i).arg(i - 1).toUtf8();
    bomb += "]>\n<l><ElementConfig><Name>&a11;</Name><Type>201</Type></ElementConfig></l>\n";
    // The word refused is a marker for the test, not a name to compare.
    QTest::newRow("entity bomb") << bomb << "refused";

    // The file must exist, or an expanded entity would look the same as one left alone; if it were
    // read, the name would be secret.
    support::writeFile(m_dir.filePath("secret.txt"), "secret");
    QTest::newRow("external entity") << QString(
                                            "<?xml version=\"1.0\"?>\n<!DOCTYPE l [<!ENTITY x SYSTEM \"file://%1\">]>\n"
                                            "<l><ElementConfig><Name>&x;</Name><Type>201</Type></ElementConfig></l>\n")
                                            .arg(m_dir.filePath("secret.txt"))
                                            .toUtf8()
                                     << "201:";
}

void LayoutFileTest::hostileFilesAreNotExpanded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, names);

    const QString strFile = path("hostile.xml");
    support::writeFile(strFile, bytes);
    const bool bRefused = names == "refused";
    // One warning for Init() and one for loading the layout, both made by the Editor constructor;
    // the external entity row expects none.
    for (int i = 0; bRefused && i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("hostile\\.xml is not well-formed"));
    Editor editor(strFile);
    QCOMPARE(editor.names(), bRefused ? QString() : names);
    if (bRefused) {
        // No layout was loaded, so there is nothing to save and the refused file keeps its bytes.
        QVERIFY(!editor.widget.Save("x"));
        QCOMPARE(support::readFile(strFile), bytes);
    }
}

HALVEX_TEST_MAIN(LayoutFileTest)
#include "LayoutFileTest.moc"
