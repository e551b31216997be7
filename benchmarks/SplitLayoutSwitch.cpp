/*
 * Switches 64 panes back and forth between an 8 x 8 and a 4 x 16 grid, once through
 * WidgetLayoutMgr and once by rebuilding a QGridLayout by hand. The manager reads both grids from
 * a layout file written for the run, under the types 17 and 109. Each side works on its own Wall
 * and makes 20 switches, ending on 8 x 8, which Wall::shows then verifies pane by pane.
 */
#include "Bench.h"

#include <vorel/SplitLayout/WidgetLayoutMgr.h>

#include <QFile>
#include <QGridLayout>
#include <QTemporaryDir>

namespace {

constexpr int kPanes = 64;
constexpr int kSwitches = 20;

/// One layout of 64 panes in rows x columns cells, as a layout file entry.
QByteArray gridEntry(int iType, int iRows, int iColumns)
{
    QByteArray xml = "<ElementConfig><Name>" + QByteArray::number(iType) + "</Name><Type>" + QByteArray::number(iType)
                     + "</Type><WndSize>64</WndSize>";
    // One equal stretch for each row, without the last comma: 4 rows give "1,1,1,1".
    xml += "<RowStretch>" + QByteArray("1,").repeated(iRows).chopped(1) + "</RowStretch>";
    xml += "<ColumnStretch>" + QByteArray("1,").repeated(iColumns).chopped(1) + "</ColumnStretch><ElementItems>";
    // Panes fill the grid row by row: with 16 columns, pane 37 lands in row 2, column 5.
    for (int i = 0; i < kPanes; ++i)
        xml += QString(R"(<Element row="%1" column="%2" type="QWidget" id="%3" columnSpan="1" rowSpan="1"/>)")
                   .arg(i / iColumns)
                   .arg(i % iColumns)
                   .arg(i)
                   .toUtf8();
    return xml + "</ElementItems></ElementConfig>";
}

// The container with its panes. The panes are children of the container, which deletes them, and
// are created before it is shown so that they appear with it.
struct Wall
{
    Wall()
    {
        container.resize(1280, 720);
        for (int i = 0; i < kPanes; ++i)
            panes << new QWidget(&container);
        container.show();
    }

    /// Whether the grid shows pane i at its place in a grid of that many columns.
    bool shows(int iColumns) const
    {
        auto *pGrid = qobject_cast<QGridLayout *>(container.layout());
        // The count also rules out items left over from the previous grid, which the look at each
        // cell would miss.
        if (!pGrid || pGrid->count() != kPanes)
            return false;
        for (int i = 0; i < kPanes; ++i) {
            QLayoutItem *pItem = pGrid->itemAtPosition(i / iColumns, i % iColumns);
            if (!pItem || pItem->widget() != panes.at(i))
                return false;
        }
        return true;
    }

    QWidget container;
    QList<QWidget *> panes;
};

const bench::Comparison switchTypes(
    "SplitLayout/change the split type of 64 panes", 2.0,
    [](bench::Run &run) {
        QTemporaryDir dir;
        QFile file(dir.filePath("layouts.xml"));
        file.open(QIODevice::WriteOnly);
        file.write("<WidgetLayout>" + gridEntry(17, 8, 8) + gridEntry(109, 4, 16) + "</WidgetLayout>");
        // Closing writes out what is still buffered, so that the manager can read the whole file.
        file.close();
        Wall wall;
        vorel::WidgetLayoutMgr manager;
        // Starts on type 17, so the first switch, to 109, is a real change.
        manager.Init(file.fileName(), &wall.container, wall.panes, vorel::struSplitTypeData::SplitType(17));
        bench::flushEvents();
        run.time([&] {
            for (int i = 0; i < kSwitches; ++i)
                manager.ReDisplay(vorel::struSplitTypeData::SplitType(i % 2 ? 17 : 109));
        });
        // The last switch has i = 19, which is odd and so picks type 17.
        run.check(wall.shows(8), "the 8 x 8 grid was not shown");
    },
    [](bench::Run &run) {
        Wall wall;
        bench::flushEvents();
        run.time([&] {
            for (int i = 0; i < kSwitches; ++i) {
                const int iColumns = i % 2 ? 8 : 16;
                // A widget holds one layout at a time, so the old one must go before the new one
                // can be installed. Deleting it leaves the panes alone, as they belong to the
                // container.
                delete wall.container.layout();
                auto *pGrid = new QGridLayout(&wall.container);
                pGrid->setContentsMargins(0, 0, 0, 0);
                pGrid->setSpacing(0);
                for (int j = 0; j < kPanes; ++j)
                    pGrid->addWidget(wall.panes.at(j), j / iColumns, j % iColumns);
            }
        });
        run.check(wall.shows(8), "the 8 x 8 grid was not filled");
    });

} // namespace
