/*
 * Times the first showing of the library's paged tree view over a model of recordings. The model
 * is built and handed to the view before the clock starts; the timed part shows the view and
 * handles the events that follow. Success is read from the page tag that the last row of the
 * source model carries afterwards.
 */
#include "Bench.h"

#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/MultiPageTreeView.h>

#include <QDateTime>
#include <QStandardItemModel>

#include <memory>

namespace {

constexpr int kRecordings = 100000;

// One recording a row: camera, start, duration.
std::unique_ptr<QStandardItemModel> recordings(int iRows)
{
    auto pModel = std::make_unique<QStandardItemModel>(0, 3);
    pModel->setHorizontalHeaderLabels({"Camera", "Start", "Duration"});
    const QDateTime first(QDate(2024, 3, 1), QTime(0, 0));
    // Row 400 is camera 1 again, starts 400 * 90 s = 10 hours after the first recording and lasts
    // 430 s.
    for (int i = 0; i < iRows; ++i) {
        pModel->appendRow({new QStandardItem(QString("Camera %1").arg(i % 400 + 1)),
                           new QStandardItem(first.addSecs(i * 90).toString("yyyy-MM-dd hh:mm:ss")),
                           new QStandardItem(QString("%1 s").arg(30 + i % 600))});
    }
    return pModel;
}

const bench::Linear firstShow("ItemViews/show a paged tree of recordings for the first time", kRecordings,
                              [](bench::Run &run, int iRows) {
                                  const auto pModel = recordings(iRows);
                                  vorel::MultiPageTreeView view;
                                  view.SetModel(pModel.get());
                                  view.resize(751, 431);
                                  run.time([&] {
                                      view.show();
                                      bench::flushEvents();
                                  });
                                  const QString strLastTag =
                                      pModel->index(iRows - 1, 0).data(vorel::PageTagRole).toString();
                                  // A last row on the first page would mean that all rows ended up
                                  // on one page, so the size must be large enough to need a
                                  // second.
                                  run.check(strLastTag.startsWith("Page") && strLastTag != "Page001",
                                            "the rows were not paged");
                              });

} // namespace
