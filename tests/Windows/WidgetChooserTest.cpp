#include "Support/TestMain.h"

#include <vorel/Controls/PushButton.h>
#include <vorel/Windows/WidgetChoosen.h>

#include <QLabel>
#include <QPointer>

namespace {

/// A chooser of camera tiles named by their number, driven through a short script.
class Chooser
{
public:
    Chooser()
    {
        const QList<vorel::PushButton *> arrows = m_chooser.findChildren<vorel::PushButton *>();
        m_pPrevious = arrows.value(0);
        m_pNext = arrows.value(1);
    }

    void run(const QString &strStep)
    {
        const QStringList words = strStep.split(' ');
        const int iNumber = words.value(1).toInt();
        if (words[0] == "add")
            for (int i = 0; i < iNumber; ++i)
                add();
        else if (words[0] == "next")
            QTest::mouseClick(m_pNext, Qt::LeftButton);
        else if (words[0] == "previous")
            QTest::mouseClick(m_pPrevious, Qt::LeftButton);
        else if (words[0] == "hide" || words[0] == "show")
            m_chooser.SetWidgetVisible(m_tiles.at(iNumber - 1), words[0] == "show");
        else if (words[0] == "delete")
            delete m_tiles.at(iNumber - 1);
        else
            QFAIL(qPrintable("unknown step " + strStep));
    }

    /// The shown tiles, then "+" or "-" for each enabled or disabled arrow: "1 2 3 4 5 -+".
    QString state() const
    {
        QStringList shown;
        for (const QPointer<QLabel> &pTile : m_tiles)
            if (pTile && !pTile->isHidden())
                shown << pTile->text();
        return shown.join(' ') + ' ' + (m_pPrevious->isEnabled() ? '+' : '-') + (m_pNext->isEnabled() ? '+' : '-');
    }

    void add()
    {
        auto *pTile = new QLabel(QString::number(m_tiles.size() + 1));
        m_tiles << pTile;
        m_chooser.AddWidget(pTile);
    }

    vorel::WidgetChoosen m_chooser;
    QList<QPointer<QLabel>> m_tiles;
    vorel::PushButton *m_pPrevious = nullptr;
    vorel::PushButton *m_pNext = nullptr;
};

} // namespace

class WidgetChooserTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesThroughAvailableWidgets_data();
    void pagesThroughAvailableWidgets();
    void marksTheHostWidgets();
    void ignoresNullAndRepeatedWidgets();
    void survivesItsWidgetsAndItself();
};

void WidgetChooserTest::pagesThroughAvailableWidgets_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QStringList{} << " --";
    QTest::newRow("three") << QStringList{"add 3"} << "1 2 3 --";
    QTest::newRow("five") << QStringList{"add 5"} << "1 2 3 4 5 --";
    QTest::newRow("seven") << QStringList{"add 7"} << "1 2 3 4 5 -+";
    QTest::newRow("seven, one on") << QStringList{"add 7", "next"} << "2 3 4 5 6 ++";
    QTest::newRow("seven, to the end") << QStringList{"add 7", "next", "next"} << "3 4 5 6 7 +-";
    QTest::newRow("seven, back") << QStringList{"add 7", "next", "next", "previous", "previous"} << "1 2 3 4 5 -+";
    QTest::newRow("a shown one hidden") << QStringList{"add 7", "hide 2"} << "1 3 4 5 6 -+";
    QTest::newRow("shown again") << QStringList{"add 7", "hide 2", "show 2"} << "1 2 3 4 5 -+";
    // Positions, not available widgets, are stepped over: the first step shows the same five.
    QTest::newRow("first hidden, stepped on") << QStringList{"add 7", "hide 1", "next"} << "2 3 4 5 6 ++";
    QTest::newRow("first hidden, the last reached") << QStringList{"add 7", "hide 1", "next", "next"} << "3 4 5 6 7 +-";
    QTest::newRow("shown from outside, paged out and back")
        << QStringList{"add 7", "show 1", "next", "previous"} << "1 2 3 4 5 -+";
    QTest::newRow("nothing left behind the strip") << QStringList{"add 7", "next", "hide 6", "hide 7"} << "2 3 4 5 +-";
    QTest::newRow("hidden behind the strip") << QStringList{"add 6", "hide 6"} << "1 2 3 4 5 --";
    QTest::newRow("a shown one deleted") << QStringList{"add 7", "delete 3", "next"} << "2 4 5 6 7 +-";
}

void WidgetChooserTest::pagesThroughAvailableWidgets()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    // Never shown: availability must not depend on the chooser being on screen.
    Chooser chooser;
    for (const QString &strStep : steps)
        chooser.run(strStep);
    QCOMPARE(chooser.state(), expected);
}

void WidgetChooserTest::marksTheHostWidgets()
{
    Chooser chooser;
    chooser.run("add 3");
    chooser.run("hide 2");
    QCOMPARE(chooser.m_tiles[2]->property("__tovrask_widgetIndex__"), QVariant(3));
    QCOMPARE(chooser.m_tiles[1]->property("__control_by_outside__"), QVariant(false));
    QVERIFY(!chooser.m_tiles[0]->property("__control_by_outside__").isValid());
    QCOMPARE(chooser.m_tiles[0]->parentWidget()->parentWidget(), &chooser.m_chooser);
    QCOMPARE(chooser.m_pPrevious->size(), QSize(15, 32));
}

void WidgetChooserTest::ignoresNullAndRepeatedWidgets()
{
    Chooser chooser;
    chooser.run("add 6");
    chooser.m_chooser.AddWidget(nullptr);
    chooser.m_chooser.AddWidget(chooser.m_tiles[0]);
    chooser.m_chooser.SetWidgetVisible(nullptr, false);
    QLabel stranger("stranger");
    chooser.m_chooser.SetWidgetVisible(&stranger, true);
    QVERIFY(stranger.isHidden());
    QCOMPARE(chooser.m_tiles[0]->property("__tovrask_widgetIndex__"), QVariant(1));
    QCOMPARE(chooser.state(), "1 2 3 4 5 -+");
}

void WidgetChooserTest::survivesItsWidgetsAndItself()
{
    auto *pChooser = new Chooser;
    pChooser->run("add 7");
    pChooser->m_chooser.show();
    delete pChooser->m_tiles[6];
    pChooser->run("next");
    QCOMPARE(pChooser->state(), "2 3 4 5 6 +-");
    const QPointer<QLabel> pTile = pChooser->m_tiles[0];
    delete pChooser;
    QVERIFY(!pTile);
}

HALVEX_TEST_MAIN(WidgetChooserTest)
#include "WidgetChooserTest.moc"
