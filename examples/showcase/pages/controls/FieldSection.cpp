/*
 * Fills a gallery section with line edits that carry buttons, search boxes, path combo boxes,
 * switches and a few container widgets, one helper for each card. The helpers share one pattern:
 * create the controls without a parent, set their sample state, then add them to the form from
 * makeForm, whose rows take them over. Some controls drive a status label or a stack through a
 * lambda that copies the pointers it needs. The last card also registers a scene on the outer
 * page, which brings this section to the front and opens a popup when it is run.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/PathComboBox.h>
#include <vorel/Controls/SearchEdit.h>
#include <vorel/Controls/SearchLineEdit.h>
#include <vorel/Controls/SpinBox.h>
#include <vorel/Controls/StackedWidget.h>
#include <vorel/Controls/Switch.h>
#include <vorel/Controls/WidgetComboBox.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace showcase {
namespace {

void addSideButtonFields(QWidget *pBody)
{
    auto *pCamera = new vorel::FancyLineEdit;
    pCamera->SetButtonPixmap(vorel::FancyLineEdit::Left, QIcon(":/images/base/camera.png").pixmap(16));
    // Setting a pixmap is followed by making that side visible; the two are separate steps for
    // each side.
    pCamera->SetButtonVisible(vorel::FancyLineEdit::Left, true);
    pCamera->SetButtonPixmap(vorel::FancyLineEdit::Right, QIcon(":/images/base/chevron-down.png").pixmap(16));
    pCamera->SetButtonVisible(vorel::FancyLineEdit::Right, true);
    pCamera->SetButtonToolTip(vorel::FancyLineEdit::Right, "Pick a camera");
    // The menu is a child of the line edit and so is deleted with it. The edit is also the context
    // object of the actions below.
    auto *pMenu = new QMenu(pCamera);
    // i is copied into each lambda, so every action keeps its own camera. A capture by reference
    // would point at a loop variable that no longer exists when the user picks an entry.
    for (int i = 0; i < 5; ++i)
        pMenu->addAction(cameraName(i), pCamera, [=] { pCamera->setText(cameraName(i)); });
    pCamera->SetButtonMenu(vorel::FancyLineEdit::Right, pMenu);
    pCamera->setText(cameraName(2));

    auto *pEmptyFilter = new vorel::FilterLineEdit;
    auto *pFilter = new vorel::FilterLineEdit;
    // The text goes in before the connection is made, so the status label below is given the
    // matching sentence by hand.
    pFilter->setText("Dock");
    auto *pStatus = makeHint("Filtering the camera list by \"Dock\"");
    // An empty filter gets its own sentence, since quoting it would read as a search for nothing.
    QObject::connect(pFilter, &vorel::FilterLineEdit::SignalFilterChanged, pStatus, [=](const QString &strFilter) {
        pStatus->setText(strFilter.isEmpty() ? "Showing every camera"
                                             : "Filtering the camera list by \"" + strFilter + '"');
    });
    auto *pDisabled = new vorel::FilterLineEdit;
    pDisabled->setText(siteNames().value(0));
    pDisabled->setEnabled(false);

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Camera", pCamera);
    pForm->addRow("Filter", pEmptyFilter);
    pForm->addRow("With text", pFilter);
    pForm->addRow("", pStatus);
    pForm->addRow("Disabled", pDisabled);
}

void addSearchBoxes(QWidget *pBody)
{
    auto *pLeft = new vorel::SearchEdit;
    pLeft->lineEdit()->setPlaceholderText("Find a recording");
    auto *pRight = new vorel::SearchEdit;
    // Mirrors the whole control, which moves its button to the other end. This is the only
    // difference in layout between the two boxes, as the row captions say.
    pRight->setLayoutDirection(Qt::RightToLeft);
    pRight->setText(cameraName(4));

    auto *pSearch = new vorel::SearchLineEdit;
    pSearch->SetPlaceholderText("Search cameras...");
    auto *pStatus = makeHint("Press Enter or the magnifier");
    // The text is read when the signal arrives, not when the connection is made, so the label
    // shows what was in the box at that moment.
    QObject::connect(pSearch, &vorel::SearchLineEdit::SignalSearch, pStatus,
                     [=] { pStatus->setText("Searching for \"" + pSearch->GetCurrentFilterText() + '"'); });
    auto *pFilled = new vorel::SearchLineEdit;
    // Reaches the inner editor by type, so the control must contain a QLineEdit for this to work.
    // findChild returns the first match, which is enough while there is only one.
    pFilled->findChild<QLineEdit *>()->setText("Lobby");
    auto *pDisabled = new vorel::SearchLineEdit;
    pDisabled->setEnabled(false);

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Button first", pLeft);
    pForm->addRow("Button last", pRight);
    pForm->addRow("Search box", pSearch);
    pForm->addRow("", pStatus);
    pForm->addRow("With text", pFilled);
    pForm->addRow("Disabled", pDisabled);
}

// Gives the path combos their common title and filter; only the mode and the single starting path
// differ. The result has no parent, so the caller has to place it in a layout, as addPathCombos
// does with its form rows.
vorel::PathComboBox *makePathCombo(QFileDialog::FileMode mode, const QString &strPath)
{
    auto *pCombo = new vorel::PathComboBox;
    pCombo->SetTitle("Recording folder");
    pCombo->SetFilter("Images (*.png *.jpg)");
    pCombo->addItem(strPath);
    pCombo->SetFileMode(mode);
    return pCombo;
}

void addPathCombos(QWidget *pBody)
{
    auto *pFolder = makePathCombo(QFileDialog::Directory, "/srv/recordings/" + siteNames().value(0) + '/');
    auto *pSnapshot = makePathCombo(QFileDialog::ExistingFile, "/srv/snapshots/" + cameraName(0) + "/0730.png");
    auto *pMissing = makePathCombo(QFileDialog::Directory, "/mnt/usb-archive/");
    // lineEdit() returns the plain Qt type, and the error state exists only on the subclass. The
    // cast relies on the combo using a MultiStateLineEdit as its editor; for any other class it
    // would yield null.
    qobject_cast<vorel::MultiStateLineEdit *>(pMissing->lineEdit())->setLineEditState(vorel::MultiStateLineEdit::ERROR);
    auto *pDisabled = makePathCombo(QFileDialog::AnyFile, "/srv/exports/" + cameraName(1) + ".mp4");
    pDisabled->setEnabled(false);

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Recordings", pFolder);
    pForm->addRow("Snapshot", pSnapshot);
    pForm->addRow("Archive", pMissing);
    auto *pProblem = makeHint("The USB archive is not mounted");
    // Style sheet selectors and findChild look widgets up by object name, so this name sets the
    // message apart from ordinary hints.
    pProblem->setObjectName("errorHint");
    pForm->addRow("", pProblem);
    pForm->addRow("Export", pDisabled);
}

void addSwitches(QWidget *pBody)
{
    auto *pMotion = new vorel::Switch(true);
    // Starts off, which is the state the status text below describes. Change one and the other has
    // to follow.
    auto *pAudio = new vorel::Switch(false);
    auto *pStatus = makeHint("Audio is not recorded");
    QObject::connect(pAudio, &vorel::Switch::signalSwitch, pStatus,
                     [=](bool bOn) { pStatus->setText(bOn ? "Audio is recorded" : "Audio is not recorded"); });
    auto *pPrivacy = new vorel::Switch(true);
    pPrivacy->setOnText("Masked");
    pPrivacy->setOffText("Visible");
    auto *pLocked = new vorel::Switch(false);
    pLocked->setEnabled(false);

    QFormLayout *pForm = makeForm(pBody);
    // One size for all four, so switches with longer custom texts line up with the rest.
    for (vorel::Switch *pSwitch : {pMotion, pAudio, pPrivacy, pLocked})
        pSwitch->setFixedSize(150, 23);
    pForm->addRow("Motion alarms", pMotion);
    pForm->addRow("Audio", pAudio);
    pForm->addRow("", pStatus);
    pForm->addRow("Privacy zones", pPrivacy);
    pForm->addRow("Locked by admin", pLocked);
}

// Returns a widget without a parent, for the caller to hand over. The even indexes are ticked, so
// 0, 2 and 4 of the five cameras start checked.
QWidget *makeCameraChecks()
{
    auto *pChecks = new QWidget;
    pChecks->setObjectName("cameraChecks");
    auto *pColumn = new QVBoxLayout(pChecks);
    for (int i = 0; i < 5; ++i) {
        auto *pCheck = new QCheckBox(cameraName(i));
        pCheck->setChecked(i % 2 == 0);
        pColumn->addWidget(pCheck);
    }
    return pChecks;
}

// pBody is the card to fill, pSection the section the scene has to show, and pPage the page that
// keeps the scene.
void addContainers(QWidget *pBody, QWidget *pSection, Page *pPage)
{
    auto *pDays = new vorel::SpinBox;
    pDays->setRange(1, 365);
    pDays->setValue(30);
    pDays->setSuffix(" days");
    auto *pFps = new vorel::SpinBox;
    pFps->setRange(1, 30);
    pFps->setValue(25);
    pFps->setSuffix(" fps");
    pFps->setEnabled(false);

    auto *pCameras = new vorel::WidgetComboBox;
    pCameras->setComboWidget(makeCameraChecks(), 150);

    auto *pStack = new vorel::StackedWidget;
    // With a Maximum vertical policy the size hint is the upper limit, so the stack does not soak
    // up spare height in the form.
    pStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The order matters: the first text gets index 0 and the second index 1, and the mode switch
    // below selects them by those numbers. The switch starts on, which matches the first text.
    for (const QString &strText : {QString("Continuous recording, main stream"), QString("Recording on motion only")})
        pStack->addWidget(makeHint(strText));
    auto *pMode = new vorel::Switch(true);
    pMode->setOnText("Always");
    pMode->setOffText("Motion");
    pMode->setFixedSize(150, 23);
    QObject::connect(pMode, &vorel::Switch::signalSwitch, pStack,
                     [=](bool bOn) { pStack->setCurrentIndex(bOn ? 0 : 1); });

    QFormLayout *pForm = makeForm(pBody);
    pForm->addRow("Keep recordings", pDays);
    pForm->addRow("Frame rate", pFps);
    pForm->addRow("Cameras", pCameras);
    pForm->addRow("Mode", pMode);
    pForm->addRow("", pStack);

    // The callback runs long after this function has returned, so it copies the pointers. The
    // section is shown first because the popup opens next to its combo box, which has to be
    // visible and laid out by then.
    pPage->addScene("fields-camera-picker", [=] {
        showSection(pSection);
        pCameras->showPopup();
    });
}

} // namespace

// The last card takes a double-sized cell. Only its helper needs the section and the outer page as
// well, since it is the only one that adds a scene.
void fillFieldSection(Page *pSection, Page *pPage)
{
    addSideButtonFields(pSection->addCard("Side buttons and filters", 0, 0));
    addSearchBoxes(pSection->addCard("Search boxes", 0, 1));
    addPathCombos(pSection->addCard("Path combo boxes", 1, 0));
    addSwitches(pSection->addCard("Switches", 1, 1));
    addContainers(pSection->addCard("Spin box, stack and widget combo box", 0, 2, 2, 1), pSection, pPage);
}

} // namespace showcase
