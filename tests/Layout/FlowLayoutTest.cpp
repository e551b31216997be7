/*
 * Checks vorel::FlowLayout, mostly with items of 50 x 20 so that the expected positions and
 * heights can be worked out by hand. The tests call heightForWidth() and setGeometry() directly,
 * with no shown window or event loop, and compare the widgets' positions as one string. Depending
 * on the test, the gaps come from the constructor, an enclosing layout or a style.
 */
#include "Support/TestMain.h"

#include <vorel/Layout/FlowLayout.h>

#include <QApplication>
#include <QProxyStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Leaves the spacing to the gap between two kinds of control, as some platform styles do.
class PairSpacingStyle : public QProxyStyle
{
public:
    PairSpacingStyle()
        : QProxyStyle("Fusion")
    {}

    int pixelMetric(PixelMetric metric, const QStyleOption *pOption, const QWidget *pWidget) const override
    {
        // With -1 a style says that it has no single spacing, and a layout then has to ask
        // layoutSpacing() for the gap.
        if (metric == PM_LayoutHorizontalSpacing || metric == PM_LayoutVerticalSpacing)
            return -1;
        return QProxyStyle::pixelMetric(metric, pOption, pWidget);
    }

    int layoutSpacing(QSizePolicy::ControlType, QSizePolicy::ControlType, Qt::Orientation orientation,
                      const QStyleOption *, const QWidget *) const override
    {
        return orientation == Qt::Horizontal ? 7 : 3;
    }
};

QString positions(const QList<QWidget *> &widgets)
{
    QStringList texts;
    for (const QWidget *pWidget : widgets)
        texts << QString("%1,%2").arg(pWidget->x()).arg(pWidget->y());
    return texts.join(' ');
}

QList<QWidget *> addChips(QLayout *pLayout, QWidget *pParent, int nChips)
{
    QList<QWidget *> chips;
    for (int i = 0; i < nChips; ++i) {
        auto *pChip = new QWidget(pParent);
        pChip->setFixedSize(50, 20);
        pLayout->addWidget(pChip);
        chips << pChip;
    }
    return chips;
}

} // namespace

class FlowLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void wrapsLikeWords_data();
    void wrapsLikeWords();
    void emptyLayoutIsItsMargins();
    void takesMissingSpacingFromTheParent();
    void gapsWithoutAParentComeFromTheApplicationStyle();
    void refusesIndicesOutsideTheItems();
};

void FlowLayoutTest::wrapsLikeWords_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("height");

    QTest::newRow("two lines") << 120 << "0,0 55,0 0,25" << 45;
    // Three chips and two gaps take 3 * 50 + 2 * 5 = 160, yet a width of 160 still wraps; 161 is
    // the first that fits.
    QTest::newRow("exact fit wraps") << 160 << "0,0 55,0 0,25" << 45;
    QTest::newRow("one pixel more") << 161 << "0,0 55,0 110,0" << 20;
    // Each chip gets its own line, with no empty line above the first: 3 * 20 + 2 * 5 = 70.
    QTest::newRow("narrower than a chip") << 30 << "0,0 0,25 0,50" << 70;
}

void FlowLayoutTest::wrapsLikeWords()
{
    QFETCH(int, width);
    QFETCH(QString, expected);
    QFETCH(int, height);

    QWidget parent;
    auto *pLayout = new vorel::FlowLayout(&parent, 0, 5, 5);
    const QList<QWidget *> chips = addChips(pLayout, &parent, 3);

    QCOMPARE(pLayout->heightForWidth(width), height);
    pLayout->setGeometry(QRect(0, 0, width, 300));
    QCOMPARE(positions(chips), expected);
    QCOMPARE(pLayout->minimumSize(), QSize(50, 20));
}

void FlowLayoutTest::emptyLayoutIsItsMargins()
{
    vorel::FlowLayout layout(7, 5, 5);
    // An invalid QSize() is -1 by -1, and two margins of 7 make that -1 + 14 = 13;
    // heightForWidth() gives the plain 14.
    QCOMPARE(layout.minimumSize(), QSize(13, 13));
    QCOMPARE(layout.sizeHint(), QSize(13, 13));
    QCOMPARE(layout.heightForWidth(100), 14);
    QCOMPARE(layout.expandingDirections(), Qt::Orientations());
}

void FlowLayoutTest::takesMissingSpacingFromTheParent()
{
    QWidget plain;
    auto *pPlain = new vorel::FlowLayout(&plain, 0);
    QCOMPARE(pPlain->horizontalSpacing(), plain.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));

    QWidget outer;
    auto *pOuter = new QVBoxLayout(&outer);
    pOuter->setSpacing(9);
    // Made without a parent widget, so its spacing has to come from the layout that it is added
    // to.
    auto *pInner = new vorel::FlowLayout(0);
    pOuter->addLayout(pInner);
    QCOMPARE(pInner->horizontalSpacing(), 9);
    QCOMPARE(pInner->verticalSpacing(), 9);

    // A style that names no layout spacing leaves the gap to its pair spacing, spacers included.
    PairSpacingStyle style;
    // Declared after the style because setStyle() takes no ownership: the widget must be destroyed
    // before the style it uses.
    QWidget parent;
    parent.setStyle(&style);
    auto *pLayout = new vorel::FlowLayout(&parent, 0);
    QList<QWidget *> chips = addChips(pLayout, &parent, 1);
    pLayout->addItem(new QSpacerItem(50, 20));
    chips += addChips(pLayout, &parent, 1);
    pLayout->setGeometry(QRect(0, 0, 120, 100));
    QCOMPARE(pLayout->horizontalSpacing(), -1);
    // The spacer covers 57 to 107; the second chip would end at 114 + 50 = 164, beyond 120, so it
    // wraps to 20 + 3 = 23.
    QCOMPARE(positions(chips), "0,0 0,23");
    QCOMPARE(pLayout->itemAt(1)->geometry(), QRect(57, 0, 50, 20));
}

void FlowLayoutTest::gapsWithoutAParentComeFromTheApplicationStyle()
{
    QApplication::setStyle(new PairSpacingStyle);
    vorel::FlowLayout layout(0);
    for (int i = 0; i < 3; ++i)
        layout.addItem(new QSpacerItem(50, 20));
    // Measured under the test style but compared after Fusion is back, since a failing QCOMPARE
    // returns at once and would leave the style to later tests.
    const int iHeight = layout.heightForWidth(120);
    QApplication::setStyle("Fusion");

    QCOMPARE(layout.horizontalSpacing(), -1);
    // Two spacers take 50 + 7 + 50 = 107 and the third wraps: 20 + 3 + 20 = 43.
    QCOMPARE(iHeight, 43);
}

void FlowLayoutTest::refusesIndicesOutsideTheItems()
{
    QWidget parent;
    auto *pLayout = new vorel::FlowLayout(&parent);
    addChips(pLayout, &parent, 2);

    QCOMPARE(pLayout->takeAt(-1), nullptr);
    QCOMPARE(pLayout->takeAt(2), nullptr);
    QCOMPARE(pLayout->itemAt(2), nullptr);
    QCOMPARE(pLayout->count(), 2);
}

HALVEX_TEST_MAIN(FlowLayoutTest)
#include "FlowLayoutTest.moc"
