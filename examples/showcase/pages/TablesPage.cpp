/*
 * Fills a page with a table of seven sample recordings, whose columns are edited in different
 * ways, and with three camera lists that show buttons through different delegates. The table cells
 * carry their behaviour as item data: addRecording stores editor choices, icons, tips and flags
 * under roles, and the table's signals write what was clicked or changed into a status label. The
 * camera lists share one model builder, which adds more button roles for the last of them. The
 * scenes drive editors, tips and hovering through calls and events sent to the views, and the
 * archive scene first closes what the site scene left open.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Calendar/TimeEdit.h>
#include <vorel/Common/MultiPairData.h>
#include <vorel/ItemViews/ComboBox.h>
#include <vorel/ItemViews/ItemDataRole.h>
#include <vorel/ItemViews/MoreRightPixmapDelegate.h>
#include <vorel/ItemViews/TableWidget.h>
#include <vorel/ItemViews/TreeViewWithLeftPixmapDelegate.h>
#include <vorel/ItemViews/TreeViewWithRightPixmapDelegate.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

namespace showcase {
namespace {

// The header labels and the width list in makeRecordings follow this order, so a new column has to
// be added in all three places. Actions must stay the last real column, because the width loop
// stops at it.
enum Column { Camera, Site, Stream, Day, Start, Archived, Status, Actions, ColumnCount };

constexpr int kRecordings = 7;
// The special rows have to lie below kRecordings, or no row shows their state. With seven
// recordings, row 6 is the last.
constexpr int kFailedRow = 3;
constexpr int kDisabledRow = 6;

// A name without a matching resource gives a null pixmap, not an error.
QPixmap image(const char *szName)
{
    return QPixmap(QString(":/images/tables/%1.png").arg(szName));
}

// Works from a cell in any column, because it reads the Camera cell of the same row. A camera
// renamed in the table is therefore reported by its new name.
QString recordingTitle(const QModelIndex &index)
{
    return index.sibling(index.row(), Camera).data().toString();
}

/// The stream choices carry a value and an icon each, so a pick writes both into the cell.
QVariant streamChoices()
{
    QList<vorel::MultiPairData> choices;
    const std::pair<const char *, int> streams[] = {{"Main stream", 1}, {"Sub stream", 2}, {"Event stream", 3}};
    for (const auto &[szText, iValue] : streams) {
        vorel::MultiPairData choice;
        choice.InsertPairData(int(Qt::DisplayRole), QObject::tr(szText));
        choice.InsertPairData(int(vorel::ComboValueRole), iValue);
        choices << choice;
    }
    return QVariant::fromValue(choices);
}

// Adds the flag to those the cell already has, so it stays selectable or checkable if it was.
void setEditable(vorel::TableWidget *pTable, int iRow, int iColumn)
{
    pTable->SetFlags(iRow, iColumn, pTable->GetFlags(iRow, iColumn) | Qt::ItemIsEditable);
}

void addRecording(vorel::TableWidget *pTable, int iRow)
{
    // Each row starts five hours before the one above it: row 0 two hours before the sample time,
    // row 3 seventeen hours and row 6 thirty-two.
    const QDateTime begin = sampleNow().addSecs(-3600 * (5 * iRow + 2));
    const QStringList sites = siteNames();
    // The new row has to exist before the setters below can address it. Callers pass rows from 0
    // upwards without gaps, so that iRow is the row just added.
    pTable->AddBottomLevelItem();
    pTable->SetText(iRow, Camera, cameraName(iRow));
    // Passes false for rows 1 and 4, so the table starts with a mix of ticked and unticked
    // recordings.
    pTable->SetCheckState(iRow, Camera, iRow % 3 != 1);
    pTable->SetMaxLength(iRow, Camera, 32);
    // The pattern matches any one of the characters that Windows does not allow in file names.
    pTable->SetUserDefineData(iRow, Camera, QRegExp(R"([\\/:*?"<>|])"), vorel::RegExpRole);

    // The sites repeat when there are more rows than names. The list must not be empty, since the
    // remainder by its size would then be undefined.
    pTable->SetText(iRow, Site, sites.value(iRow % sites.size()));
    pTable->SetUserDefineData(iRow, Site, sites, vorel::ComboItemsRole);

    pTable->SetText(iRow, Stream, iRow % 2 ? QObject::tr("Sub stream") : QObject::tr("Main stream"));
    pTable->SetUserDefineData(iRow, Stream, streamChoices(), vorel::ComboItemsRole);

    pTable->SetText(iRow, Day, begin.date().toString("yyyy-MM-dd"));
    // The cell shows the text while the role holds the real date. Both come from begin, so they
    // agree at the start.
    pTable->SetUserDefineData(iRow, Day, begin.date(), vorel::YearMonthDayEditorRole);

    // This column holds a live widget in each row instead of opening an editor on demand. That is
    // why it is missing from the editable columns below and has to be disabled separately.
    auto *pStart = new vorel::TimeEdit(begin.time());
    pStart->setObjectName("recordingStart");
    pStart->setFrame(false);
    pTable->SetItemWidget(iRow, Start, pStart);

    const QDateTime archived = begin.addDays(30);
    pTable->SetText(iRow, Archived, archived.toString("yyyy-MM-dd"));
    // The role keeps the time of day as well, although the cell text shows only the date thirty
    // days after the start.
    pTable->SetUserDefineData(iRow, Archived, archived, vorel::DateEditorRole);

    const bool bFailed = iRow == kFailedRow;
    pTable->SetText(iRow, Status, bFailed ? QObject::tr("Disk full") : QObject::tr("Complete"));
    if (bFailed)
        pTable->SetUserDefineData(iRow, Status, QColor(96, 36, 38), vorel::BackgroundColorRole);

    pTable->SetText(iRow, Actions, QString());
    pTable->SetButtonState(iRow, Actions, image("play"));
    pTable->SetUserDefineData(iRow, Actions, QObject::tr("Play back"), vorel::FirstPixmapToolTipRole);
    pTable->SetUserDefineData(iRow, Actions, image("export"), vorel::SecondPixmapRole);
    pTable->SetUserDefineData(iRow, Actions, QObject::tr("Export to a file"), vorel::SecondPixmapToolTipRole);
    // Rows 0, 2, 4 and 6 get a third button; in the odd rows its roles stay unset.
    if (iRow % 2 == 0) {
        pTable->SetUserDefineData(iRow, Actions, image("lock"), vorel::ThirdPixmapRole);
        pTable->SetUserDefineData(iRow, Actions, QObject::tr("Locked against overwriting"),
                                  vorel::ThirdPixmapToolTipRole);
    }
    pTable->SetUserDefineData(iRow, Actions, true, vorel::HandCursorRole);

    for (int iColumn : {Camera, Site, Stream, Day, Archived})
        setEditable(pTable, iRow, iColumn);
    // This must come after the loop above. SetFlags replaces the flags here, which takes away both
    // the editable flag just added and the enabled one, while the time widget has an enabled state
    // of its own.
    if (iRow == kDisabledRow) {
        for (int iColumn = 0; iColumn < ColumnCount; ++iColumn)
            pTable->SetFlags(iRow, iColumn, Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        pStart->setEnabled(false);
    }
}

vorel::TableWidget *makeRecordings()
{
    auto *pTable = new vorel::TableWidget;
    pTable->setObjectName("recordingTable");
    pTable->SetHeaderLabels({QObject::tr("Camera"), QObject::tr("Site"), QObject::tr("Stream"), QObject::tr("Day"),
                             QObject::tr("Start"), QObject::tr("Archived until"), QObject::tr("Status"),
                             QObject::tr("Actions")});
    pTable->SetHeaderCheckState(Camera, false);
    pTable->SetHeaderCheckable(Camera, true);
    for (int iRow = 0; iRow < kRecordings; ++iRow)
        addRecording(pTable, iRow);
    // One width for each of the seven columns before Actions. The loop runs up to Actions, so a
    // shorter list would be read past its end.
    const int widths[] = {150, 120, 110, 100, 90, 110, 90};
    for (int iColumn = 0; iColumn < Actions; ++iColumn)
        pTable->header()->resizeSection(iColumn, widths[iColumn]);
    pTable->setAlternatingRowColors(true);
    pTable->setMinimumSize(880, 330);
    return pTable;
}

void addRecordingsCard(Page *pPage)
{
    QWidget *pBody = pPage->addCard(QObject::tr("Recordings"), 0, 0, 1, 3);
    auto *pLayout = new QVBoxLayout(pBody);
    vorel::TableWidget *pTable = makeRecordings();
    auto *pStatus = new QLabel(QObject::tr("Click an editable cell to edit it, or an action button."));
    pStatus->setObjectName("recordingStatus");

    QObject::connect(pTable, qOverload<const QModelIndex &, vorel::ItemDataRole>(&vorel::TableWidget::SignalClicked),
                     pStatus, [pStatus](const QModelIndex &index, vorel::ItemDataRole role) {
                         // The clicked button's role is shifted to its tip role by the distance
                         // between the first pair, so a click on the second pixmap reads the
                         // second tip. This holds only while the pixmap and tip roles keep the
                         // same distance for each button in the table.
                         const QString strTip =
                             index.data(role + (vorel::FirstPixmapToolTipRole - vorel::FirstPixmapRole)).toString();
                         pStatus->setText(strTip + QObject::tr(": ") + recordingTitle(index));
                     });
    // Finished edits and picks from a list both end here, and the new value is read back from the
    // cell.
    const auto reportEdit = [pStatus](const QModelIndex &index) {
        pStatus->setText(QObject::tr("Changed %1 of %2").arg(index.data().toString(), recordingTitle(index)));
    };
    QObject::connect(pTable, &vorel::TableWidget::SignalEditingFinished, pStatus, reportEdit);
    QObject::connect(pTable, &vorel::TableWidget::SignalComboBoxTextChanged, pStatus, reportEdit);
    QObject::connect(
        pTable, &vorel::TableWidget::SignalHeaderCheckStateChanged, pStatus, [pStatus](Qt::CheckState state) {
            pStatus->setText(state == Qt::Checked     ? QObject::tr("Every recording is selected for export.")
                             : state == Qt::Unchecked ? QObject::tr("No recording is selected for export.")
                                                      : QObject::tr("Some recordings are selected for export."));
        });
    // The stripes below the rows continue them, so they take the height the rows got.
    QTimer::singleShot(0, pTable, [pTable] {
        // Runs once the event loop has control again. With the table as context, the call is
        // dropped if the table is destroyed before that.
        const QPalette palette = pTable->palette();
        pTable->setAlternativeParams(pTable->GetRowHeight(4, 4), palette.color(QPalette::AlternateBase),
                                     palette.color(QPalette::Base));
    });

    pLayout->addWidget(makeHint(QObject::tr("Each column is edited its own way: text, site and stream lists, day, "
                                            "time, date and time. Actions show their tips; the header box ticks "
                                            "every recording.")));
    pLayout->addWidget(pTable, 1);
    pLayout->addWidget(pStatus);

    pPage->addScene("site-editor", [pTable] {
        // The combo box is looked up only after edit() has had the chance to create it in the
        // viewport; if there is none, no popup is opened.
        pTable->edit(pTable->GetIndex(1, Site));
        if (auto *pCombo = pTable->viewport()->findChild<vorel::ComboBox *>())
            pCombo->showPopup();
    });
    pPage->addScene("archive-editor", [pTable] {
        // The site editor of the scene before is still open, and a view edits one cell at a time.
        for (vorel::ComboBox *pCombo : pTable->viewport()->findChildren<vorel::ComboBox *>()) {
            // sendEvent delivers at once, so the open editor has handled Escape before the next
            // edit starts.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(pCombo, &escape);
        }
        pTable->edit(pTable->GetIndex(2, Archived));
    });
    pPage->addScene("action-tip", [pTable] {
        // The point lies 4 + 16 + 4 + 8 = 32 pixels into the Actions cell of row 0, at half its
        // height. The tip that appears depends on what the delegate has at that spot.
        const QRect cell = pTable->visualRect(pTable->GetIndex(0, Actions));
        const QPoint pos(cell.left() + 4 + 16 + 4 + 8, cell.center().y());
        // A help event carries the same point twice, in the coordinates of the viewport and of the
        // screen.
        QHelpEvent help(QEvent::ToolTip, pos, pTable->viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(pTable->viewport(), &help);
    });
}

/// Cameras with their action buttons, as the host's smaller lists show them.
QStandardItemModel *makeCameraList(QObject *pParent, bool bMoreRight)
{
    auto *pModel = new QStandardItemModel(pParent);
    pModel->setHorizontalHeaderLabels({QObject::tr("Camera")});
    for (int iCamera = 0; iCamera < 4; ++iCamera) {
        auto *pItem = new QStandardItem(cameraName(iCamera + 8));
        // Standard items are editable by default, so without this a double-click could open a text
        // editor over the row.
        pItem->setEditable(false);
        pItem->setData(image("play"), vorel::FirstPixmapRole);
        pItem->setData(QObject::tr("Play live video"), vorel::FirstPixmapToolTipRole);
        pItem->setData(image("snapshot"), vorel::SecondPixmapRole);
        pItem->setData(QObject::tr("Take a snapshot"), vorel::SecondPixmapToolTipRole);
        // The first two buttons are common to the three lists. This branch adds three more, which
        // makes the five of the last card.
        if (bMoreRight) {
            pItem->setData(unsigned(Qt::AlignRight), vorel::PixmapAlignmentRole);
            pItem->setData(image("export"), vorel::ThirdPixmapRole);
            pItem->setData(image("lock"), vorel::FirstMoreRightPixmapRole);
            pItem->setData(QObject::tr("Lock the recordings"), vorel::FirstMoreRightPixmapToolTipRole);
            pItem->setData(image("delete"), vorel::SecondMoreRightPixmapRole);
            pItem->setData(QObject::tr("Remove the camera"), vorel::SecondMoreRightPixmapToolTipRole);
        }
        pModel->appendRow(pItem);
    }
    return pModel;
}

// The delegate comes in as a function because it needs the view, which is created only in here. A
// plain function pointer accepts only lambdas without captures.
vorel::TableView *addDelegateCard(Page *pPage, int iColumn, const QString &strName, const QString &strTitle,
                                  const QString &strHint,
                                  vorel::TableDelegate *(*makeDelegate)(vorel::AbstractItemView *), bool bMoreRight)
{
    QWidget *pBody = pPage->addCard(strTitle, 1, iColumn);
    auto *pLayout = new QVBoxLayout(pBody);
    auto *pView = new vorel::TableView;
    pView->setObjectName(strName);
    pView->setItemDelegate(makeDelegate(pView));
    // setModel does not take ownership, so the view is made the model's parent to have both
    // destroyed together.
    pView->setModel(makeCameraList(pView, bMoreRight));
    // The index comes from the model, so the model must be set first. A current row lets the
    // delegates show how they treat it without any clicking.
    pView->setCurrentIndex(pView->model()->index(1, 0));
    pView->setMinimumSize(260, 150);
    pLayout->addWidget(makeHint(strHint));
    pLayout->addWidget(pView, 1);
    return pView;
}

void addDelegateCards(Page *pPage)
{
    // The lambdas name their return type because one returning the derived delegate pointer would
    // not convert to the function pointer parameter. Only this view is kept, for the hover scene.
    vorel::TableView *pRight = addDelegateCard(
        pPage, 0, "rightActions", QObject::tr("Actions on the right"),
        QObject::tr("The buttons appear on the right of the row under the pointer."),
        [](vorel::AbstractItemView *pView) -> vorel::TableDelegate * {
            return new vorel::TreeViewWithRightPixmapDelegate(pView);
        },
        false);
    addDelegateCard(
        pPage, 1, "leftActions", QObject::tr("Actions on the left"),
        QObject::tr("Under the pointer and on the selected row, which looks hovered."),
        [](vorel::AbstractItemView *pView) -> vorel::TableDelegate * {
            return new vorel::TreeViewWithLeftPixmapDelegate(pView);
        },
        false);
    addDelegateCard(
        pPage, 2, "moreActions", QObject::tr("Five actions"),
        QObject::tr("Two more buttons follow the usual three, each with its own tip."),
        [](vorel::AbstractItemView *pView) -> vorel::TableDelegate * {
            return new vorel::MoreRightPixmapDelegate(pView);
        },
        true);

    pPage->addScene("hover-actions", [pRight] {
        // Row 2 is not the current row, which is row 1, so whatever appears there comes from the
        // hovering alone.
        const QPoint pos = pRight->visualRect(pRight->model()->index(2, 0)).center();
        QHoverEvent move(QEvent::HoverMove, pos, pos);
        QCoreApplication::sendEvent(pRight->viewport(), &move);
    });
}

} // namespace

// The recordings take the top row across three columns, and the delegate cards share the row
// below, one column each.
void fillTablesPage(Page *pPage)
{
    addRecordingsCard(pPage);
    addDelegateCards(pPage);
}

} // namespace showcase
