/*
 * Builds three cards with buttons that open toasts, a warning popup, and the panels of the main
 * window. Each card gets its layout from cardLayout and a row from buttonRow, and addButton puts
 * in the buttons that the page's addOpener returns. What a button does stands in the lambda given
 * with it and runs when it is triggered, not while the card is built. addNoticeCards installs a
 * translator before it adds the cards, because the wording must be there before the first toast.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Dialogs/InformationDlg.h>
#include <vorel/Dialogs/SnapShotDialog.h>
#include <vorel/Dialogs/SnapshotInfoWnd.h>
#include <vorel/Dialogs/WarningDialog.h>
#include <vorel/Windows/ToolMainWindow.h>
#include <vorel/Windows/WindowTitle.h>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <functional>

namespace showcase {
namespace {

const QStringList g_warningPictures = {":/images/main/warn-normal.png", ":/images/main/warn-tip.png",
                                       ":/images/main/warn-error.png"};

/// The wording that a host's translation gives the toast's check box.
class ToastWording : public QTranslator
{
public:
    // Answers for one context and source text only. The null string for everything else tells Qt
    // to go on to the other translators.
    QString translate(const char *szContext, const char *szSource, const char *, int) const override
    {
        if (QByteArray(szContext) == "UiSnapshotInfoWnd" && QByteArray(szSource) == "ChkPSWTipHide")
            return "Don't show again";
        return {};
    }
};

/// A saved snapshot of the camera, as the client writes one, in a folder that lives as long as the showcase.
QString snapshotFile(int iCamera, QSize size)
{
    // Created at the first call and shared by later ones; its destructor removes the folder with
    // the pictures at exit.
    static QTemporaryDir folder;
    const QString strPath = folder.filePath(QString("%1 %2.png").arg(cameraName(iCamera), "2024-03-18 09.41.07"));
    // Written once per camera. The size is not part of the name, so a later call with another size
    // gets the picture made first.
    if (!QFile::exists(strPath))
        cameraPicture(iCamera, size).save(strPath);
    return strPath;
}

QVBoxLayout *cardLayout(QWidget *pBody, const QString &strHint)
{
    auto *pLayout = new QVBoxLayout(pBody);
    pLayout->addWidget(makeHint(strHint));
    return pLayout;
}

// Ends the row with a stretch, which keeps the buttons at the left. addButton depends on that
// stretch being the last item.
QHBoxLayout *buttonRow(QVBoxLayout *pCard)
{
    auto *pRow = new QHBoxLayout;
    pCard->addLayout(pRow);
    pRow->addStretch();
    return pRow;
}

void addButton(QHBoxLayout *pRow, QPushButton *pButton)
{
    // Inserts before the stretch: with only the stretch the count is 1 and the first button goes
    // to index 0, the second to index 1, so buttons keep the order of the calls.
    pRow->insertWidget(pRow->count() - 1, pButton);
}

void addToastCard(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Toasts", iRow, 0);
    QVBoxLayout *pCard = cardLayout(pBody, "Messages in the corner of the screen that go after three seconds, or "
                                           "when the mouse leaves them. Later messages queue up as pages.");
    QHBoxLayout *pRow = buttonRow(pCard);
    pCard->addStretch();

    // Three calls in a row, so the later messages have to queue behind the first. The second
    // passes the path of a picture file instead of a sentence.
    addButton(pRow, pPage->addOpener("toast", "Three messages", [=] {
        vorel::InformationDlg::ShowInformationAtScreenRightBottom(
            "The password of \"admin\" on " + cameraName(0) + " is weak.", pBody, false, true, false);
        vorel::InformationDlg::ShowInformationAtScreenRightBottom(snapshotFile(1, {1280, 720}), pBody, true, false,
                                                                  false);
        vorel::InformationDlg::ShowInformationAtScreenRightBottom("The end time must come after the begin time.", pBody,
                                                                  false, false, false);
    }));
    addButton(pRow, pPage->addOpener("snapshot-toast", "Snapshot saved", [=] {
        vorel::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(snapshotFile(0, {1280, 720}), pBody);
    }));
    addButton(pRow, pPage->addOpener("snapshot-viewer", "Snapshot viewer...", [=] {
        vorel::SnapShotDialog dialog(pBody);
        dialog.SetSnapFile(snapshotFile(2, {1920, 1080}));
        // Blocks until the viewer is closed, so the dialog can live on the stack.
        dialog.exec();
    }));
}

void addWarningCard(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Warning popup", iRow, 1);
    QVBoxLayout *pCard = cardLayout(pBody, "A short popup that closes itself after two seconds and marks the field "
                                           "that it is about.");
    auto *pForm = new QFormLayout;
    pCard->addLayout(pForm);
    auto *pPort = new vorel::MultiStateLineEdit;
    // Outside 1 to 65535, so the error popup fits what the field shows.
    pPort->setText("70000");
    auto *pMark = new QLabel;
    pMark->setFixedSize(18, 18);
    auto *pField = new QHBoxLayout;
    pField->addWidget(pPort);
    pField->addWidget(pMark);
    pForm->addRow("RTSP port", pField);
    QHBoxLayout *pRow = buttonRow(pCard);
    pCard->addStretch();

    addButton(pRow, pPage->addOpener("warning-error", "Check the port", [=] {
        // Worked out at each click, since the window may have moved. The popup needs screen
        // coordinates, here 4 pixels below the field's lower left corner.
        const QPoint below = pPort->mapToGlobal(QPoint(0, pPort->height() + 4));
        vorel::WarningDialog::showWarningDialog(below, vorel::WarningDialog::PictureError,
                                                "The port must be a number from 1 to 65535.", pBody, pPort, pMark,
                                                g_warningPictures, QSize());
    }));
    addButton(pRow, pPage->addOpener("warning-tip", "Reset the field", [=] {
        // Field state and mark are put back by hand; the popup that follows gets null for both and
        // has no field to mark.
        pPort->setLineEditState(vorel::MultiStateLineEdit::NORMAL);
        pMark->clear();
        vorel::WarningDialog::showBigWarningDialog(vorel::WarningDialog::PictureNormal, "The port is back to 554.",
                                                   pBody, nullptr, nullptr, g_warningPictures);
        pPort->setText("554");
    }));
}

/// Runs a callback whenever the watched widget is hidden: a demonstration ends when its page goes.
class HideWatcher : public QObject
{
public:
    // The watched widget becomes the parent, so the watcher is deleted with it and the caller need
    // not keep the pointer.
    HideWatcher(QWidget *pWatched, std::function<void()> onHide)
        : QObject(pWatched)
        , m_onHide(std::move(onHide))
    {
        pWatched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Hide)
            m_onHide();
        // The event is only observed; returning true would keep it from the widget.
        return false;
    }

private:
    std::function<void()> m_onHide;
};

void addMainWindowCard(Page *pPage, int iRow)
{
    QWidget *pBody = pPage->addCard("Main window", iRow, 2);
    QVBoxLayout *pCard = cardLayout(pBody, "This window is the library's frameless main window. Its menu button "
                                           "drops down the About panel; a cover blocks the window while it is busy.");
    QHBoxLayout *pRow = buttonRow(pCard);
    pCard->addStretch();

    addButton(pRow, pPage->addOpener("about", "About...", [=] {
        // Presses the real title bar button, so the panel opens as it does for a user. In a window
        // of another type the cast gives null and nothing happens.
        if (auto *pWindow = qobject_cast<vorel::ToolMainWindow *>(pBody->window()))
            click(pWindow->winTitle()->windowTitleButton(vorel::WindowTitle::BtnSystemMenu));
    }));
    addButton(pRow, pPage->addOpener("cover", "Busy for a moment", [=] {
        if (auto *pWindow = qobject_cast<vorel::MainWindow *>(pBody->window())) {
            pWindow->enableCover();
            // With the window as context, the call is dropped if the window is destroyed within
            // the 1.5 seconds.
            QTimer::singleShot(1500, pWindow, &vorel::MainWindow::disableCover);
        }
    }));
    // Lifts the cover early if the page is left while it is up. It also runs when there is no
    // cover, and the timer may still fire afterwards, so disableCover must cope with being called
    // more than once.
    new HideWatcher(pPage, [=] {
        if (auto *pWindow = qobject_cast<vorel::MainWindow *>(pBody->window()))
            pWindow->disableCover();
    });
}

} // namespace

void addNoticeCards(Page *pPage, int iRow)
{
    // Before the first toast is made, which translates its form once.
    static const bool bWorded = QCoreApplication::installTranslator(new ToastWording);
    // The variable exists for its one-time initialisation, which keeps a second call from
    // installing another translator; its value is not read.
    Q_UNUSED(bWorded)
    addToastCard(pPage, iRow);
    addWarningCard(pPage, iRow);
    addMainWindowCard(pPage, iRow);
}

} // namespace showcase
