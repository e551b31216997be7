/*
 * Shows recording hours as stacked bars, the same chart without data, and storage per site as a
 * pie. The bar charts get their colours and fonts through their axis and bar data, filled from the
 * theme by name. The pie reads a small model that holds a value and a colour for each site.
 * Figures come from fixed lists or from arithmetic on the camera index, so they are the same in
 * every run.
 */
#include "Page.h"
#include "SampleData.h"
#include "Theme.h"

#include <vorel/Charts/BarWidget.h>
#include <vorel/Charts/PieChartView.h>
#include <vorel/ItemViews/ItemDataRole.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace showcase {
namespace {

using Bar = vorel::BarWidget::BarDataStruct;
using Axis = vorel::BarWidget::AxisData;

constexpr int kCameras = 8;

// Both axes share this look and differ only in thickness, position and title. The font is a copy
// of the application's, so the theme must have been applied before the page is built.
Axis chartAxis(double dThickness, int iPosition, const QString &strTitle)
{
    Axis axis;
    axis.thickness = dThickness;
    axis.position = iPosition;
    axis.lineColor = themeColor("muted");
    axis.gridColor = themeColor("border");
    axis.textColor = themeColor("text");
    axis.titleColor = themeColor("muted");
    axis.font = QApplication::font();
    axis.font.setPointSize(8);
    axis.title = strTitle;
    return axis;
}

/// Hours of continuous, motion and alarm recording of each camera over the last day.
QList<Bar> recordingHours()
{
    QList<Bar> bars;
    for (int i = 0; i < kCameras; ++i) {
        Bar bar;
        bar.name = cameraName(i);
        // One slot is 22 + 26 + 18 = 66 wide, so eight cameras take 528 of the chart's minimum
        // width of 600.
        bar.width = 26;
        bar.gapBefore = 22;
        bar.gapAfter = 18;
        bar.labelAngle = 0;
        // The remainders scatter the values without a random generator: motion lies between 1.5
        // and 6.9 hours, alarm between 0 and 1. Camera 1 gets 1.5 + 4 * 0.6 = 3.9 of motion, 0.75
        // of alarm and 12 - 1.95 = 10.05 of continuous recording, 14.7 in all. Every total stays
        // below 24 hours.
        const double dMotion = 1.5 + (i * 37 % 11) * 0.6;
        const double dAlarm = (i * 13 % 5) * 0.25;
        // Cameras 2 and 5 record on events only, which shows bars whose first part is zero.
        const double dContinuous = i % 3 == 2 ? 0 : 12 - dMotion / 2;
        bar.values = {{themeColor("good"), "Continuous", dContinuous},
                      {themeColor("warning"), "Motion", dMotion},
                      {themeColor("error"), "Alarm", dAlarm}};
        bars << bar;
    }
    return bars;
}

/// Replaces one drawing step, as a host may: camera names are written filled and centred under their bars.
class CameraBarChart : public vorel::BarWidget
{
protected:
    void drawXAxis(const QRectF &strip, const Axis &axis, const QList<Bar> &listBars, QPainter *pPainter) override
    {
        // The empty list keeps the base class from writing the names itself, which would put them
        // there twice.
        vorel::BarWidget::drawXAxis(strip, axis, {}, pPainter); // the axis line and the title
        // Saved and restored so that the font and pen set here do not leak into the drawing steps
        // that follow.
        pPainter->save();
        pPainter->setFont(axis.font);
        pPainter->setPen(axis.textColor);
        const QFontMetrics metrics(axis.font);
        double dLeft = strip.left();
        for (const Bar &bar : listBars) {
            const double dSlot = bar.gapBefore + bar.width + bar.gapAfter;
            // Centred on the bar, not on its slot, since the gaps differ: the bar's middle is at
            // 22 + 13 = 35, so the label runs from 2 to 68. It is one slot wide, so neighbouring
            // names cannot overlap, and longer ones are cut with an ellipsis.
            const QRectF label(dLeft + bar.gapBefore + bar.width / 2 - dSlot / 2, strip.top() + 2, dSlot,
                               metrics.height());
            pPainter->drawText(label, Qt::AlignCenter, metrics.elidedText(bar.name, Qt::ElideRight, int(dSlot)));
            // Must add up the same widths as the bars do, or the names drift away from them.
            dLeft += dSlot;
        }
        pPainter->restore();
    }
};

vorel::BarWidget *makeBarChart(const QList<Bar> &bars)
{
    auto *pChart = new CameraBarChart;
    pChart->setObjectName("recordingChart");
    pChart->setAxisData(chartAxis(34, 3, "Camera"), chartAxis(70, 0, "Hours"));
    pChart->setYAxisValue(false, 0, 4);
    pChart->setMinimumSize(600, 260);
    pChart->setData(bars);
    return pChart;
}

void addRecordingHours(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Recording hours per camera, last 24 hours"), 0, 0);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 4);
    pColumn->addWidget(makeBarChart(recordingHours()), 1);
    pColumn->addWidget(makeHint(QObject::tr("Green: continuous, amber: motion, red: alarm. Hover a bar for its "
                                            "total.")));
}

void addEmptyChart(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("A new site, nothing recorded yet"), 1, 0);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 4);
    vorel::BarWidget *pChart = makeBarChart({});
    // Replaces the minimum that makeBarChart() set, because an empty chart needs less height.
    pChart->setMinimumSize(600, 160);
    pColumn->addWidget(pChart, 1);
}

/// Terabytes held by each site's recorders, coloured by the theme.
QStandardItemModel *makeStorage(QObject *pParent)
{
    // Both lists are matched to siteNames() by position: City store is fifth and gets 4 TB in
    // "muted". A further site needs an entry in each. The final 0 shows how a site without storage
    // is handled.
    static const QList<double> terabytes{42.5, 18, 27.25, 9.5, 4, 0};
    static const QStringList colours{"accent", "good", "warning", "error", "muted", "border"};
    const QStringList sites = siteNames();
    auto *pModel = new QStandardItemModel(sites.size(), 1, pParent);
    pModel->setHorizontalHeaderLabels({"Storage (TB)"});
    pModel->setVerticalHeaderLabels(sites);
    for (int i = 0; i < sites.size(); ++i) {
        const QModelIndex index = pModel->index(i, 0);
        pModel->setData(index, terabytes.at(i));
        // The colour is stored as text such as "#97a3b6", not as a QColor.
        pModel->setData(index, themeColor(colours.at(i)).name(), vorel::PageTagRole);
    }
    return pModel;
}

void addStoragePie(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Storage per site"), 0, 1, 2, 1);
    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->setContentsMargins(6, 4, 6, 4);

    auto *pView = new vorel::PieChartView;
    pView->setObjectName("storagePie");
    pView->setFixedSize(600, 240);
    // The view is the model's parent, so the model lives as long as the view that shows it.
    QStandardItemModel *pModel = makeStorage(pView);
    pView->setModel(pModel);
    QList<QModelIndex> indexes;
    for (int i = 0; i < pModel->rowCount(); ++i)
        indexes << pModel->index(i, 0);
    pView->reDrawChart(indexes, true);
    pColumn->addWidget(pView);

    auto *pStatus = makeHint(QObject::tr("Right-click to show values and percentages; click a slice to pick a "
                                         "site."));
    // Connected after setModel(), because a view gets a new selection model there and a connection
    // to the earlier one would stay silent.
    QObject::connect(pView->selectionModel(), &QItemSelectionModel::currentChanged, pStatus,
                     [=](const QModelIndex &current) {
                         const QString strSite = pModel->headerData(current.row(), Qt::Vertical).toString();
                         pStatus->setText(QObject::tr("%1 holds %2 TB.").arg(strSite).arg(current.data().toDouble()));
                     });
    pColumn->addWidget(pStatus);
    pColumn->addStretch(1);
}

} // namespace

// The pie spans both rows of the second column, beside the two bar charts.
void fillChartsPage(Page *pPage)
{
    addRecordingHours(pPage);
    addEmptyChart(pPage);
    addStoragePie(pPage);
}

} // namespace showcase
