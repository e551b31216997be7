/*
 * Tests a combo box whose popup shows one hosted widget in place of a list, and the delegate that
 * gives that row its height. Setting a widget replaces the items with a single row and passes
 * ownership to the view. Replaced widgets and delegates are deleted later, so the tests send the
 * pending deletions themselves before checking guarded pointers.
 */
#include "Support/TestMain.h"

#include <vorel/Controls/HeightItemDelegate.h>
#include <vorel/Controls/WidgetComboBox.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>

namespace {

// A model such as a host's read-only one: rows can be added but never removed.
class KeepingModel : public QStandardItemModel
{
public:
    // Returning false refuses the removal, so the combo box cannot empty this model before adding
    // its own row.
    bool removeRows(int, int, const QModelIndex &) override { return false; }
};

// deleteLater() only posts an event, and a test function has no event loop running that would
// carry it out.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int rowHeight(const vorel::WidgetComboBox &combo)
{
    return combo.view()->visualRect(combo.model()->index(0, 0)).height();
}

} // namespace

class WidgetComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void hostsOneWidgetInPlaceOfItems();
    void replacesTheHostedWidget();
    void survivesClearingAndStubbornModels();
    void delegateDrawsNothing();
};

void WidgetComboBoxTest::hostsOneWidgetInPlaceOfItems()
{
    vorel::WidgetComboBox combo;
    combo.addItems({"Main gate", "Loading dock", "Lobby"});
    auto *pTree = new QWidget;
    combo.setComboWidget(pTree);

    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.currentText(), "");
    // 28 is the height used when none is given; the widget, the view and the row must agree on it.
    QCOMPARE(pTree->height(), 28);
    QCOMPARE(combo.view()->height(), 28);
    QCOMPARE(rowHeight(combo), 28);

    combo.resize(240, 28);
    combo.show();
    combo.showPopup();
    QVERIFY(pTree->isVisible());
    QCOMPARE(pTree->width(), 240);
    combo.hidePopup();

    // The width is passed on even with the popup closed.
    combo.resize(180, 28);
    QCOMPARE(pTree->width(), 180);
}

void WidgetComboBoxTest::replacesTheHostedWidget()
{
    vorel::WidgetComboBox combo;
    const QPointer<QWidget> pFirst = new QWidget;
    combo.setComboWidget(pFirst, 40);
    // Guarded to show that the delegate for the old height is deleted when a new one takes its
    // place.
    const QPointer<QAbstractItemDelegate> pFirstDelegate = combo.view()->itemDelegateForRow(0);

    // The same widget again: only the heights change, and the widget survives.
    combo.setComboWidget(pFirst, 60);
    runDeferredDeletes();
    QVERIFY(pFirst);
    QCOMPARE(pFirst->height(), 60);
    QCOMPARE(combo.view()->height(), 60);
    QCOMPARE(rowHeight(combo), 60);
    QVERIFY(!pFirstDelegate);

    // Null is ignored, and the hosted widget stays.
    combo.setComboWidget(nullptr);
    QCOMPARE(combo.view()->indexWidget(combo.model()->index(0, 0)), pFirst.data());

    auto *pSecond = new QWidget;
    combo.setComboWidget(pSecond);
    runDeferredDeletes();
    QVERIFY(!pFirst);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.view()->indexWidget(combo.model()->index(0, 0)), pSecond);
    QCOMPARE(rowHeight(combo), 28);
    // As a child of the view, the delegate is deleted with it at the latest.
    QCOMPARE(combo.view()->itemDelegateForRow(0)->parent(), combo.view());
}

void WidgetComboBoxTest::survivesClearingAndStubbornModels()
{
    vorel::WidgetComboBox combo;
    const QPointer<QWidget> pWidget = new QWidget;
    combo.setComboWidget(pWidget);
    // Clearing removes the row, and the view deletes the widget that belonged to it.
    combo.clear();
    runDeferredDeletes();
    QVERIFY(!pWidget);
    combo.resize(300, 28); // must not touch the deleted widget

    KeepingModel model;
    model.appendRow(new QStandardItem("Parking deck"));
    combo.setModel(&model);
    auto *pCalendar = new QWidget;
    combo.setComboWidget(pCalendar);
    // The old row could not be removed, so there are two, and the widget must still be in the
    // first.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(combo.view()->indexWidget(model.index(0, 0)), pCalendar);
}

void WidgetComboBoxTest::delegateDrawsNothing()
{
    const vorel::HeightItemDelegate delegate(33);
    QStyleOptionViewItem option;
    option.rect = {0, 0, 20, 20};
    // A standard delegate would draw a highlight and a focus frame for these states, so an
    // untouched green pixel means something.
    option.state = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Enabled;
    QStandardItemModel model;
    model.appendRow(new QStandardItem("North fence"));

    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();

    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::green));
    // Only the height, 33 as passed in, matters to the row; the width is a token 1.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(1, 33));
}

HALVEX_TEST_MAIN(WidgetComboBoxTest)
#include "WidgetComboBoxTest.moc"
