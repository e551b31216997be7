/*
 * Checks how the table delegates place, draw and report the pixmaps in a cell, along with tool
 * tips, cursor shapes and backgrounds. Tests of mouse behaviour use Fixture, a shown view with a
 * first column 100 pixels wide, and send events to its viewport at an x within the cell. Tests of
 * drawing need no view: paintCell renders one cell into an image whose pixels are compared. In
 * both cases makeDelegate picks the delegate from a word in the data row.
 */
#include "Support/TestMain.h"

#include <vorel/ItemViews/MoreRightPixmapDelegate.h>
#include <vorel/ItemViews/NoCheckDelegate.h>
#include <vorel/ItemViews/TableView.h>
#include <vorel/ItemViews/TreeViewWithLeftPixmapDelegate.h>
#include <vorel/ItemViews/TreeViewWithRightPixmapDelegate.h>

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QToolTip>

#include <memory>

using namespace vorel;

namespace {

constexpr int kCellWidth = 100;
constexpr int kPixmapSize = 16;

QPixmap square(const QColor &color)
{
    QPixmap pixmap(kPixmapSize, kPixmapSize);
    pixmap.fill(color);
    return pixmap;
}

// Short names for the data rows, used in both directions: Fixture looks up the role of a name,
// roleName the name of a role. at() throws for a name that is not listed.
const std::map<QString, int> kPixmapRoles = {
    {"1", FirstPixmapRole},           {"2", SecondPixmapRole},           {"3", ThirdPixmapRole},
    {"m1", FirstMoreRightPixmapRole}, {"m2", SecondMoreRightPixmapRole},
};

QString roleName(int iRole)
{
    for (const auto &[strName, iPixmapRole] : kPixmapRoles) {
        if (iPixmapRole == iRole)
            return strName;
    }
    return iRole == NoneRole ? "none" : QString::number(iRole);
}

// "table", "right", "left", "nocheck" or "more".
TableDelegate *makeDelegate(const QString &strKind, AbstractItemView *pView)
{
    // The view becomes the parent and deletes the delegate, since setItemDelegate does not take
    // ownership. With a null view the caller owns it.
    if (strKind == "right")
        return new TreeViewWithRightPixmapDelegate(pView);
    if (strKind == "left")
        return new TreeViewWithLeftPixmapDelegate(pView);
    if (strKind == "nocheck")
        return new NoCheckDelegate(pView);
    if (strKind == "more")
        return new MoreRightPixmapDelegate(pView);
    return new TableDelegate(pView);
}

// A shown table whose first cell spans x 0 to 99 of the viewport, with the pixmaps named ("1 2 m1").
struct Fixture
{
    explicit Fixture(const QString &strDelegate, const QString &strPixmaps = {},
                     Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        // Needed before the calls through cell() below, as item() returns null for a cell without
        // an item.
        model.setItem(0, 0, new QStandardItem);
        view.setLayoutDirection(direction);
        view.setItemDelegate(makeDelegate(strDelegate, &view));
        view.setModel(&model);
        // The header gets its sections from the model, so this has to follow setModel. The x
        // values in the data rows count on this width.
        view.header()->resizeSection(0, kCellWidth);
        view.resize(320, 120);
        for (const QString &strName : strPixmaps.split(' ', Qt::SkipEmptyParts))
            cell()->setData(square(Qt::red), kPixmapRoles.at(strName));
        cell()->setText("Lobby");
        view.show();
        // Clicks and hovers are sent to positions in the laid-out view, so wait until its window
        // is up.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    QStandardItem *cell() { return model.item(0, 0); }
    QRect cellRect() { return view.visualRect(model.index(0, 0)); }
    // A point at the cell's vertical centre, x pixels right of its left edge.
    QPoint at(int iX) { return QPoint(cellRect().left() + iX, cellRect().center().y()); }

    // Declared before the view and therefore destroyed after it.
    QStandardItemModel model{1, 2};
    TableView view;
};

// Paints one 100 x 24 cell of the model with the delegate in the given state.
QImage paintCell(const TableDelegate &delegate, const QModelIndex &index, QStyle::State state)
{
    // There is no view to fill in the style option, so rectangle, palette, font metrics and state
    // are set by hand.
    QImage image(kCellWidth, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    // Enabled and active apply to each picture; the caller adds the hover or selection under test.
    option.state = QStyle::State_Enabled | QStyle::State_Active | state;
    option.palette = QApplication::palette();
    option.fontMetrics = QApplication::fontMetrics();
    delegate.paint(&painter, option, index);
    return image;
}

} // namespace

class TableDelegateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsTheClickedPixmap_data();
    void reportsTheClickedPixmap();
    void showsThePixmapTipsOverTheirSpan();
    void pointsAtWhatCanBeClicked_data();
    void pointsAtWhatCanBeClicked();
    void drawsPixmapsInTheirStates_data();
    void drawsPixmapsInTheirStates();
    void paintsSelectedCellsAsHovered_data();
    void paintsSelectedCellsAsHovered();
    void backgroundColourCoversTheCell();
};

// The x values probe the edges of the pixmaps. A single one on the left covers 4 to 19, 16 pixels
// after a margin of 4, so 20 misses it. On the right they are 16 + 3 = 19 apart, and three start
// at 100 - 4 - 3 * 19 = 39: they cover 39 to 54, 58 to 73 and 77 to 92.
void TableDelegateTest::reportsTheClickedPixmap_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QString>("pixmaps");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("expected");

    const int L = Qt::AlignLeft;
    const int R = Qt::AlignRight;
    QTest::newRow("first, left edge") << "table"
                                      << "1" << 0 << 4 << "clicked clicked:1";
    QTest::newRow("first, right edge") << "table"
                                       << "1" << L << 19 << "clicked clicked:1";
    QTest::newRow("beside the pixmap") << "table"
                                       << "1" << L << 20 << "clicked";
    // A missing first pixmap leaves no gap; the second takes its place at 4.
    QTest::newRow("lone second starts left") << "table"
                                             << "2" << L << 4 << "clicked clicked:2";
    QTest::newRow("right, first") << "table"
                                  << "1 2 3" << R << 39 << "clicked clicked:1";
    QTest::newRow("right, second after width + 3") << "table"
                                                   << "1 2 3" << R << 58 << "clicked clicked:2";
    QTest::newRow("right, third ends at 92") << "table"
                                             << "1 2 3" << R << 92 << "clicked clicked:3";
    QTest::newRow("right, past the third") << "table"
                                           << "1 2 3" << R << 93 << "clicked";
    // The role asks for the left, but this delegate keeps its pixmap on the right, at 77 to 92.
    QTest::newRow("right delegate ignores the role") << "right"
                                                     << "1" << L << 79 << "clicked clicked:1";
    // In a right-to-left view the same delegate has its pixmap at the left edge of the cell.
    QTest::newRow("right delegate, right to left") << "right rtl"
                                                   << "1" << L << 4 << "clicked clicked:1";
    // Five pixmaps take 5 * 16 + 4 * 3 = 92 pixels and fill 4 to 95. The first therefore moves
    // from 39 to 4, the third covers 42 to 57, and the two more-right ones start at 61 and 80.
    QTest::newRow("more, shifted first") << "more"
                                         << "1 2 3 m1 m2" << R << 4 << "clicked clicked:1";
    QTest::newRow("more, third") << "more"
                                 << "1 2 3 m1 m2" << R << 57 << "clicked clicked:3";
    QTest::newRow("more, first more-right") << "more"
                                            << "1 2 3 m1 m2" << R << 61 << "clicked clicked:m1";
    QTest::newRow("more, second more-right") << "more"
                                             << "1 2 3 m1 m2" << R << 95 << "clicked clicked:m2";
    QTest::newRow("more, past the last") << "more"
                                         << "1 2 3 m1 m2" << R << 96 << "clicked";
    QTest::newRow("more-right alone starts left") << "more"
                                                  << "m1" << 0 << 4 << "clicked clicked:m1";
}

// A click sends the plain signal and, if it hits a pixmap, the overload with the role as well.
// Both write to one log, so their order is checked too.
void TableDelegateTest::reportsTheClickedPixmap()
{
    QFETCH(QString, delegate);
    QFETCH(QString, pixmaps);
    QFETCH(int, alignment);
    QFETCH(int, x);
    QFETCH(QString, expected);

    // The suffix is meant for the view and is cut off before makeDelegate gets the name.
    const bool bRightToLeft = delegate.endsWith(" rtl");
    Fixture fixture(delegate.section(' ', 0, 0), pixmaps, bRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // 0 in a data row leaves the role unset; the pixmaps then start on the left.
    if (alignment)
        fixture.cell()->setData(alignment, PixmapAlignmentRole);
    QStringList log;
    connect(&fixture.view, qOverload<const QModelIndex &>(&AbstractItemView::SignalClicked), this,
            [&](const QModelIndex &index) { log << (index.row() == 0 ? "clicked" : "clicked elsewhere"); });
    connect(&fixture.view, qOverload<const QModelIndex &, ItemDataRole>(&AbstractItemView::SignalClicked), this,
            [&](const QModelIndex &, ItemDataRole role) { log << "clicked:" + roleName(role); });

    QTest::mouseClick(fixture.view.viewport(), Qt::LeftButton, {}, fixture.at(x));
    QCOMPARE(log.join(' '), expected);
}

// The help event goes straight to the viewport, so there is no hover delay to wait for. The pixmap
// at x decides which tip appears.
void TableDelegateTest::showsThePixmapTipsOverTheirSpan()
{
    Fixture fixture("more", "1 2 m1");
    // The tags show whether the text is escaped: as rich text the tip would turn them into
    // formatting.
    fixture.cell()->setText("Lobby <b>east</b>");
    fixture.cell()->setData("Play back", FirstPixmapToolTipRole);
    fixture.cell()->setData("Snapshot", FirstMoreRightPixmapToolTipRole);
    const auto tipAt = [&](QPoint pos) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, pos, fixture.view.viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(fixture.view.viewport(), &help);
        return QToolTip::text();
    };

    QCOMPARE(tipAt(fixture.at(10)), QString("Play back"));
    // Only the horizontal span counts.
    QCOMPARE(tipAt(QPoint(fixture.at(10).x(), fixture.cellRect().top())), QString("Play back"));
    // The second pixmap (24-39) has no tip of its own: the cell's text is shown, as plain text.
    QVERIFY(tipAt(fixture.at(30)).contains("&lt;b&gt;east"));
    QCOMPARE(tipAt(fixture.at(45)), QString("Snapshot"));
    QToolTip::hideText();
}

// A row writes one role to the cell and probes x. The hand appears over a pixmap, on an editable
// cell, and where HandCursorRole is set, whatever its value. An x of -1 stands for a point below
// the rows, where there is no cell to ask.
void TableDelegateTest::pointsAtWhatCanBeClicked_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("expected");

    const int hand = Qt::PointingHandCursor;
    const int arrow = Qt::ArrowCursor;
    // The pixmap covers 4 to 19, so 10 is on it and 50 beside it.
    QTest::newRow("over a pixmap") << int(FirstPixmapRole) << QVariant(square(Qt::red)) << 10 << hand;
    QTest::newRow("beside a pixmap") << int(FirstPixmapRole) << QVariant(square(Qt::red)) << 50 << arrow;
    QTest::newRow("editable cell") << int(ItemFlagsRole) << QVariant(int(Qt::ItemIsEnabled | Qt::ItemIsEditable)) << 50
                                   << hand;
    QTest::newRow("not editable") << int(ItemFlagsRole) << QVariant(int(Qt::ItemIsEnabled)) << 50 << arrow;
    QTest::newRow("hand role, even false") << int(HandCursorRole) << QVariant(false) << 50 << hand;
    QTest::newRow("below the rows") << int(HandCursorRole) << QVariant(true) << -1 << arrow;
}

void TableDelegateTest::pointsAtWhatCanBeClicked()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(int, x);
    QFETCH(int, expected);

    Fixture fixture("table");
    fixture.cell()->setData(value, role);
    const QPoint pos = x < 0 ? QPoint(10, fixture.view.viewport()->height() - 2) : fixture.at(x);
    QHoverEvent move(QEvent::HoverMove, pos, pos);
    QCoreApplication::sendEvent(fixture.view.viewport(), &move);
    QCOMPARE(int(fixture.view.cursor().shape()), expected);

    // Leaving the viewport has to bring the arrow back after a hand.
    QHoverEvent leave(QEvent::HoverLeave, QPoint(-1, -1), pos);
    QCoreApplication::sendEvent(fixture.view.viewport(), &leave);
    QCOMPARE(fixture.view.cursor().shape(), Qt::ArrowCursor);
}

// PixmapShowStateRole holds the style states in which the pixmaps appear. For the table delegate,
// unset or 0 means no condition; the right delegate without the role waits for the hover. x 12
// lies within a pixmap on the left (4 to 19), x 87 within one on the right (77 to 92).
void TableDelegateTest::drawsPixmapsInTheirStates_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QVariant>("showState");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("drawn");

    const int idle = QStyle::State_None;
    const int hover = QStyle::State_MouseOver;
    const int selected = QStyle::State_Selected;
    QTest::newRow("unset: always") << "table" << QVariant() << idle << 12 << true;
    QTest::newRow("0: always") << "table" << QVariant(0u) << idle << 12 << true;
    QTest::newRow("hover only, idle") << "table" << QVariant(uint(hover)) << idle << 12 << false;
    QTest::newRow("hover only, hovered") << "table" << QVariant(uint(hover)) << hover << 12 << true;
    QTest::newRow("right delegate, idle") << "right" << QVariant() << idle << 87 << false;
    QTest::newRow("right delegate, hovered") << "right" << QVariant() << hover << 87 << true;
    QTest::newRow("left delegate, selected") << "left" << QVariant() << selected << 12 << true;
}

void TableDelegateTest::drawsPixmapsInTheirStates()
{
    QFETCH(QString, delegate);
    QFETCH(QVariant, showState);
    QFETCH(int, state);
    QFETCH(int, x);
    QFETCH(bool, drawn);

    QStandardItemModel model;
    model.setItem(0, 0, new QStandardItem);
    model.item(0, 0)->setData(square(Qt::red), FirstPixmapRole);
    model.item(0, 0)->setData(showState, PixmapShowStateRole);
    // Without a view there is no parent, so the test owns the delegate.
    const std::unique_ptr<TableDelegate> pDelegate(makeDelegate(delegate, nullptr));
    const QImage image = paintCell(*pDelegate, model.index(0, 0), QStyle::State(state));
    QCOMPARE(image.pixelColor(x, 12) == QColor(Qt::red), drawn);
}

// Compares a selected and a hovered picture of the same cell. The left delegate draws both alike,
// and so does the no-check delegate unless the cell has a first pixmap. The plain table delegate
// must tell them apart.
void TableDelegateTest::paintsSelectedCellsAsHovered_data()
{
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<bool>("firstPixmap");
    QTest::addColumn<bool>("looksHovered");

    QTest::newRow("no-check, no pixmap") << "nocheck" << false << true;
    QTest::newRow("no-check with a first pixmap") << "nocheck" << true << false;
    QTest::newRow("left pixmaps") << "left" << false << true;
    QTest::newRow("table") << "table" << false << false;
}

void TableDelegateTest::paintsSelectedCellsAsHovered()
{
    QFETCH(QString, delegate);
    QFETCH(bool, firstPixmap);
    QFETCH(bool, looksHovered);

    QStandardItemModel model;
    model.setItem(0, 0, new QStandardItem);
    model.item(0, 0)->setText("Gate 2");
    if (firstPixmap)
        model.item(0, 0)->setData(square(Qt::red), FirstPixmapRole);
    const std::unique_ptr<TableDelegate> pDelegate(makeDelegate(delegate, nullptr));
    const QImage selected = paintCell(*pDelegate, model.index(0, 0), QStyle::State_Selected);
    const QImage hovered = paintCell(*pDelegate, model.index(0, 0), QStyle::State_MouseOver);
    QCOMPARE(selected == hovered, looksHovered);
}

// The cell has a check box and a pixmap so that there is something to cover. (12, 12) would be red
// if the pixmap lay on top, and (2, 2) probes the margin beside it.
void TableDelegateTest::backgroundColourCoversTheCell()
{
    QStandardItemModel model;
    model.setItem(0, 0, new QStandardItem);
    QStandardItem *pCell = model.item(0, 0);
    pCell->setCheckable(true);
    pCell->setData(square(Qt::red), FirstPixmapRole);
    pCell->setData(QColor(Qt::blue), BackgroundColorRole);
    pCell->setText("Offline");
    TableDelegate delegate;
    const QImage image = paintCell(delegate, model.index(0, 0), QStyle::State_None);

    // The pixmap and the check box are painted over; the text is drawn on the colour.
    QCOMPARE(image.pixelColor(12, 12), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
    // Counts the pixels that differ from the background. With the pixmap and check box covered
    // they come from the text, and more than 20 of them show that it is drawn after the colour.
    int iText = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            iText += image.pixelColor(x, y) != QColor(Qt::blue);
    }
    QVERIFY(iText > 20);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output is included here, after the
// class.
HALVEX_TEST_MAIN(TableDelegateTest)
#include "TableDelegateTest.moc"
