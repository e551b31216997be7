/*
 * Fills a gallery section with play windows, volume buttons, sliders and a pairing code. Small
 * factories build the tool and volume buttons, and addPlayWindow assembles them into a camera
 * still with a tool bar on top. The volume buttons and the motion slider feed hint labels through
 * their signals. Two scenes on the outer page show this section and then click a button in it, so
 * the pointers they copy must belong to widgets that live as long as the scenes can run.
 */
#include "Page.h"
#include "SampleData.h"

#include <vorel/Controls/PlayWndToolBar.h>
#include <vorel/Controls/QRWidget.h>
#include <vorel/Controls/RankSlider.h>
#include <vorel/Controls/Slider.h>
#include <vorel/Controls/SliderLineEdit.h>
#include <vorel/Controls/VolumeButton.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace showcase {
namespace {

// The hint in addPairingCode repeats the model and serial number from this text by hand, so they
// have to be changed together.
const QString kPairingText = "HXP1;SN=HX2208A4K7731;MODEL=NVR-2208;CODE=7F3Q-M9KD";

// Takes the bare icon name and builds the resource path, so "zoom" becomes
// ":/images/media/zoom.png". A name without such a resource gives an empty icon, and only the
// tooltip would tell what the button does.
QToolButton *makeTool(const QString &strIcon, const QString &strTip)
{
    auto *pButton = new QToolButton;
    pButton->setIcon(QIcon(":/images/media/" + strIcon + ".png"));
    pButton->setIconSize(QSize(16, 16));
    pButton->setFixedSize(26, 24);
    pButton->setToolTip(strTip);
    return pButton;
}

// The volume runs on a scale up to 65535, not in percent: 42000 is about 64 percent. With bOpen
// false the button simply keeps the state it was created in.
vorel::VolumeButton *makeVolume(bool bOpen, int iVolume)
{
    auto *pVolume = new vorel::VolumeButton;
    pVolume->setIconSize(QSize(16, 16));
    pVolume->setFixedSize(26, 24);
    pVolume->SetVolumeValue(iVolume);
    if (bOpen)
        pVolume->OpenSound();
    // The host confirms what the mute button asks for.
    QObject::connect(pVolume, &vorel::VolumeButton::SignalSoundOpened, pVolume, [pVolume](bool bOpened) {
        // The button only announces the wanted state; this handler applies it. The first
        // OpenSound() above runs before the connection exists, so it is not answered here.
        if (bOpened)
            pVolume->OpenSound();
        else
            pVolume->CloseSound();
    });
    return pVolume;
}

// A still of the camera with the tool bar laid over its bottom edge, as the host's play window has it.
vorel::PlayWndToolBar *addPlayWindow(QGridLayout *pGrid, int iColumn, int iCamera, QSize size, bool bSoundOn)
{
    auto *pPane = new QLabel;
    pPane->setObjectName("playWindow");
    pPane->setFixedSize(size);
    pPane->setPixmap(QPixmap::fromImage(cameraPicture(iCamera, size)));

    auto *pBar = new vorel::PlayWndToolBar(pPane);
    // The first list is one group of buttons and the second another. Together they are eight
    // buttons of 26 pixels, at least 208 in all, which fits a pane 400 wide but not one of 200.
    pBar->addWidgets({makeTool("snapshot", "Take a snapshot"), makeTool("record", "Record locally"),
                      makeTool("talk", "Talk to the camera"), makeTool("zoom", "Digital zoom"),
                      makeTool("ptz", "Pan, tilt and zoom")},
                     {makeVolume(bSoundOn, 42000), makeTool("fullscreen", "Full screen"),
                      makeTool("close-window", "Close the window")});
    // The arrow button is created by the bar itself, so it can only be reached by its object name.
    // The same name is used in the scene of addPlayWindows and has to match exactly.
    pBar->findChild<QToolButton *>("m_pBtnExtend")->setIcon(QIcon(":/images/media/extend.png"));
    pBar->findChild<QToolButton *>("m_pBtnExtend")->setFixedSize(22, 24);
    auto *pLayout = new QVBoxLayout(pPane);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The stretch above the bar pushes it to the bottom of the still, and the zero margins let it
    // touch the edges.
    pLayout->addStretch();
    pLayout->addWidget(pBar);

    auto *pCaption = new QLabel(cameraName(iCamera) + "  ·  " + cameraAddress(iCamera));
    pCaption->setObjectName("hint");
    pGrid->addWidget(pPane, 0, iColumn, Qt::AlignTop | Qt::AlignLeft);
    pGrid->addWidget(pCaption, 1, iColumn);
    return pBar;
}

void addPlayWindows(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pGrid = new QGridLayout(pBody);
    pGrid->setHorizontalSpacing(16);
    addPlayWindow(pGrid, 0, 0, QSize(400, 225), true);
    // The narrow pane is there to overflow; its bar is kept because the scene has to click that
    // bar's arrow button.
    vorel::PlayWndToolBar *pNarrow = addPlayWindow(pGrid, 1, 3, QSize(200, 225), false);
    pGrid->addWidget(makeHint("Buttons that do not fit move into the popup of the arrow button."), 2, 0, 1, 2);
    // Column 2 is empty and takes the spare width, so the two panes stay side by side at the left.
    pGrid->setColumnStretch(2, 1);

    pPage->addScene("media-toolbar-extend", [=] {
        showSection(pSection);
        click(pNarrow->findChild<QToolButton *>("m_pBtnExtend"));
    });
}

void addVolumeButtons(QWidget *pBody, Page *pSection, Page *pPage)
{
    auto *pOff = makeVolume(false, 20000);
    auto *pOn = makeVolume(true, 52000);
    auto *pDisabled = makeVolume(true, 30000);
    pDisabled->setEnabled(false);

    auto *pForm = new QFormLayout(pBody);
    pForm->addRow("Loading dock, sound off", pOff);
    pForm->addRow("Main gate, sound on", pOn);
    pForm->addRow("Server room, no audio", pDisabled);
    // The first value is read back from the button, so the label shows what the button holds
    // rather than a second copy of the number; later values come with the signal.
    auto *pVolume = makeHint(QString("Main gate volume: %1 of 65535").arg(pOn->GetVolumeValue()));
    QObject::connect(pOn, &vorel::VolumeButton::SignalVolumeValueChanged, pVolume,
                     [=](int iValue) { pVolume->setText(QString("Main gate volume: %1 of 65535").arg(iValue)); });
    // A row with a single widget spans both columns of the form.
    pForm->addRow(pVolume);

    pPage->addScene("media-volume-popup", [=] {
        showSection(pSection);
        click(pOn);
    });
}

void addSliders(QWidget *pBody)
{
    auto *pSpeed = new vorel::Slider(Qt::Horizontal);
    pSpeed->setRange(1, 16);
    pSpeed->setValue(4);
    pSpeed->SetToolTipVisible(true);

    auto *pSensitivity = new vorel::RankSlider(Qt::Horizontal);
    pSensitivity->setRange(0, 100);
    pSensitivity->setFixedHeight(42);
    // The names go in before the rank is chosen, because the rank selects one of them.
    pSensitivity->SetTickStrings({"Off", "Low", "Medium", "High", "Max"});
    pSensitivity->SetTextPosition(vorel::RankSlider::TextBelow);
    pSensitivity->SetToolTipVisible(true);
    pSensitivity->OnSetRankValue(2);

    auto *pQuality = new vorel::RankSlider(Qt::Horizontal);
    pQuality->setRange(0, 100);
    pQuality->setFixedHeight(42);
    pQuality->SetTickStrings({"Smooth", "Balanced", "Sharp"});
    pQuality->SetTextPosition(vorel::RankSlider::TextBelow);
    pQuality->OnSetRankValue(1);
    pQuality->setEnabled(false);

    auto *pBrightness = new vorel::SliderLineEdit;
    pBrightness->SetRange(0, 100);
    pBrightness->SetValue(55);
    auto *pContrast = new vorel::SliderLineEdit;
    pContrast->SetRange(0, 100);
    pContrast->SetValue(70);
    // Turns off editing through the control's own setter, where the quality slider above is
    // disabled as a whole.
    pContrast->SetEditEnable(false);

    auto *pColumn = new QVBoxLayout(pBody);
    auto *pForm = new QFormLayout;
    pForm->addRow("Playback speed", pSpeed);
    pForm->addRow("Motion sensitivity", pSensitivity);
    pForm->addRow("Image quality", pQuality);
    pForm->addRow("Brightness", pBrightness);
    pForm->addRow("Contrast (fixed)", pContrast);
    pColumn->addLayout(pForm);
    // The label asks the slider for its current name, so it has to be built after the rank is set
    // above.
    auto *pRank = makeHint("Motion sensitivity: " + pSensitivity->GetCurTickString());
    // SignalRankChanged is overloaded, and a bare member pointer would be ambiguous; qOverload
    // picks the version that carries the tick text.
    QObject::connect(pSensitivity, qOverload<QString>(&vorel::RankSlider::SignalRankChanged), pRank,
                     [=](const QString &strTick) { pRank->setText("Motion sensitivity: " + strTick); });
    pColumn->addWidget(pRank);
    pColumn->addStretch();
}

void addPairingCode(QWidget *pBody)
{
    // The symbol needs a light margin around it to be read.
    auto *pBackdrop = new QWidget;
    pBackdrop->setObjectName("qrBackdrop");
    auto *pCode = new vorel::QRWidget;
    pCode->setText(kPairingText);
    // The text must be set first, since the width of the symbol depends on how much it encodes.
    // Four pixels for each unit of that width keep the edges on whole pixels: a width of 33 would
    // give a square of 132.
    pCode->setFixedSize(pCode->QRWidth() * 4, pCode->QRWidth() * 4);
    auto *pBackdropLayout = new QVBoxLayout(pBackdrop);
    pBackdropLayout->setContentsMargins(12, 12, 12, 12);
    pBackdropLayout->addWidget(pCode);

    auto *pColumn = new QVBoxLayout(pBody);
    pColumn->addWidget(pBackdrop, 0, Qt::AlignHCenter);
    pColumn->addWidget(makeHint("Scan with the mobile app to pair NVR-2208, serial HX2208A4K7731."));
    pColumn->addStretch();
}

} // namespace

// The four cards fill a two by three grid without overlap: two of them cover a pair of cells each
// and the other two take one each.
void fillMediaSection(Page *pSection, Page *pPage)
{
    addPlayWindows(pSection->addCard("Play window tool bar", 0, 0, 1, 2), pSection, pPage);
    addVolumeButtons(pSection->addCard("Sound", 1, 0), pSection, pPage);
    addSliders(pSection->addCard("Sliders", 1, 1));
    addPairingCode(pSection->addCard("Pairing code", 0, 2, 2, 1));
}

} // namespace showcase
