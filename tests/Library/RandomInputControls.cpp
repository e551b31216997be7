/*
 * Hands a Registration constant one factory for each control class, keyed by the class name. Most
 * controls use plain, where filling means only what fillCommon sets through the Qt base class;
 * filledBy adds calls of the control's own, which run after fillCommon and so have the last word.
 * Entries written out as a lambda are for constructors that need more than a parent, and those
 * skip fillCommon. Texts come from cameraName, so markup and ampersands reach the controls as
 * well.
 */
#include "RandomInputFill.h"

#include <vorel/Common/ToolLabel.h>
#include <vorel/Common/Widget.h>
#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/CheckWidget.h>
#include <vorel/Controls/ColorLabel.h>
#include <vorel/Controls/CommandButton.h>
#include <vorel/Controls/DelayButton.h>
#include <vorel/Controls/DelayMouseEnterToolButton.h>
#include <vorel/Controls/EditableLabel.h>
#include <vorel/Controls/FancyLineEdit.h>
#include <vorel/Controls/FilePathButton.h>
#include <vorel/Controls/FilterLineEdit.h>
#include <vorel/Controls/HorScrollBar.h>
#include <vorel/Controls/IconButton.h>
#include <vorel/Controls/IconToolButton.h>
#include <vorel/Controls/Label.h>
#include <vorel/Controls/LineEdit.h>
#include <vorel/Controls/LineEditInterger.h>
#include <vorel/Controls/MultiStateLineEdit.h>
#include <vorel/Controls/MultiStatePushButton.h>
#include <vorel/Controls/PasswordLineEdit.h>
#include <vorel/Controls/PasswordStrengtrhWidget.h>
#include <vorel/Controls/PathComboBox.h>
#include <vorel/Controls/PlaceholdLineEdit.h>
#include <vorel/Controls/PlayWndToolBar.h>
#include <vorel/Controls/PushButton.h>
#include <vorel/Controls/QRWidget.h>
#include <vorel/Controls/RadioButton.h>
#include <vorel/Controls/RadioEditComb.h>
#include <vorel/Controls/RankButton.h>
#include <vorel/Controls/RankSlider.h>
#include <vorel/Controls/ScrollBar.h>
#include <vorel/Controls/SearchEdit.h>
#include <vorel/Controls/SearchLineEdit.h>
#include <vorel/Controls/SelfDrawnButton.h>
#include <vorel/Controls/Slider.h>
#include <vorel/Controls/SliderLineEdit.h>
#include <vorel/Controls/SpinBox.h>
#include <vorel/Controls/StackedWidget.h>
#include <vorel/Controls/Switch.h>
#include <vorel/Controls/TextBrowser.h>
#include <vorel/Controls/TextEdit.h>
#include <vorel/Controls/ToolButton.h>
#include <vorel/Controls/ToolPushButton.h>
#include <vorel/Controls/ValidateLineEdit.h>
#include <vorel/Controls/ValidateLineEditEx.h>
#include <vorel/Controls/VerScrollBar.h>
#include <vorel/Controls/VolumeButton.h>
#include <vorel/Controls/WidgetComboBox.h>
#include <vorel/Layout/Splitter.h>
#include <vorel/Layout/SplitterHandle.h>

#include <QListWidget>

using namespace vorel;
using namespace randominput;

namespace {

// Numbering starts at camera 1, and the four site names repeat after four entries, so the fifth
// name is "Camera 5 - Lobby". A count of zero or less gives an empty list.
QStringList cameraNames(int iCount)
{
    QStringList names;
    for (int i = 0; i < iCount; ++i)
        names << cameraName(i);
    return names;
}

// A new control goes in as plain when its constructor works with the parent alone and its Qt base
// class holds all it should show. Where a setter of its own is needed use filledBy, and write the
// lambda out when the constructor takes other arguments.
const Registration controls({
    plain<Widget>("Widget"),
    {"ToolLabel",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // The text is a constructor argument that comes before the parent, which plain cannot
         // pass. The empty case hands over a null string.
         return new ToolLabel(bFilled ? cameraName(0) : QString(), pParent);
     }},
    plain<CheckBox>("CheckBox"),
    filledBy<CheckWidget>("CheckWidget", [](CheckWidget *p) { p->setChecked(true); }),
    filledBy<ColorLabel>("ColorLabel", [](ColorLabel *p) { p->SetColor(200, 40, 40); }),
    plain<CommandButton>("CommandButton"),
    filledBy<DelayButton>("DelayButton", [](DelayButton *p) { p->SetResponseTime(1); }),
    plain<DelayMouseEnterToolButton>("DelayMouseEnterToolButton"),
    plain<EditableLabel>("EditableLabel"),
    plain<FancyLineEdit>("FancyLineEdit"),
    plain<FilePathButton>("FilePathButton"),
    plain<FilterLineEdit>("FilterLineEdit"),
    plain<HorScrollBar>("HorScrollBar"),
    plain<IconButton>("IconButton"),
    plain<IconToolButton>("IconToolButton"),
    plain<Label>("Label"),
    plain<LineEdit>("LineEdit"),
    plain<LineEditInterger>("LineEditInterger"),
    filledBy<MultiStateLineEdit>("MultiStateLineEdit",
                                 [](MultiStateLineEdit *p) { p->setLineEditState(MultiStateLineEdit::ERROR); }),
    filledBy<MultiStatePushButton>("MultiStatePushButton",
                                   [](MultiStatePushButton *p) { p->setButtonState(MultiStatePushButton::TIP); }),
    plain<PasswordLineEdit>("PasswordLineEdit"),
    plain<PasswordStrengtrhWidget>("PasswordStrengtrhWidget"),
    plain<PathComboBox>("PathComboBox"),
    plain<PlaceholdLineEdit>("PlaceholdLineEdit"),
    filledBy<PlayWndToolBar>(
        "PlayWndToolBar",
        [](PlayWndToolBar *p) {
            // The first list holds two buttons and the second holds one. The toolbar is given as
            // parent of the three at once, so they are deleted with it even if they are never laid
            // out.
            p->addWidgets({new PushButton("Snapshot", p), new PushButton("Record", p)}, {new VolumeButton(p)});
        }),
    plain<PushButton>("PushButton"),
    filledBy<QRWidget>("QRWidget", [](QRWidget *p) { p->setText("rtsp://10.0.0.12:554/stream1"); }),
    plain<RadioButton>("RadioButton"),
    filledBy<RadioEditComb>("RadioEditComb", [](RadioEditComb *p) { p->SetText(cameraName(6)); }),
    filledBy<RankButton>("RankButton",
                         [](RankButton *p) {
                             // The count, the number of texts and the chosen rank belong together:
                             // four ranks, four names, and rank 2 within them. Change the count
                             // and the list length together.
                             p->SetRankCount(4);
                             p->SetRankTextList(cameraNames(4));
                             p->SetCurrentRank(2);
                         }),
    filledBy<RankSlider>("RankSlider",
                         [](RankSlider *p) {
                             // Four short texts and no explicit range. If the slider is a
                             // QAbstractSlider, fillCommon has already set it to 0 to 100 with the
                             // value 40 by the time this runs.
                             p->SetTickStrings({"Low", "Medium", "High", "Max"});
                         }),
    plain<ScrollBar>("ScrollBar"),
    filledBy<SearchEdit>("SearchEdit", [](SearchEdit *p) { p->setText(cameraName(7)); }),
    filledBy<SearchLineEdit>("SearchLineEdit", [](SearchLineEdit *p) { p->SetPlaceholderText("Find a camera"); }),
    filledBy<SelfDrawnButton>("SelfDrawnButton",
                              [](SelfDrawnButton *p) {
                                  // As with the rank button, the count matches the length of the
                                  // text list, and index 3 lies below 5 whichever end of the row
                                  // is current. That fourth text is the one with markup in it.
                                  p->SetButtonCount(5);
                                  p->SetTextList(cameraNames(5));
                                  p->SetCurIndex(3);
                              }),
    plain<Slider>("Slider"),
    filledBy<SliderLineEdit>("SliderLineEdit",
                             [](SliderLineEdit *p) {
                                 // The range reaches below zero, so a minus sign can occur in the
                                 // edit part. It is set before the value, and 120 lies inside it.
                                 p->SetRange(-20, 300);
                                 p->SetValue(120);
                             }),
    plain<SpinBox>("SpinBox"),
    filledBy<StackedWidget>("StackedWidget",
                            [](StackedWidget *p) {
                                // Two pages of different kinds, a label and an edit field, so that
                                // switching pages also changes what can take input. Both are
                                // created as children of the stack.
                                p->addWidget(new Label(cameraName(0), p));
                                p->addWidget(new LineEdit(p));
                            }),
    {"Switch",
     [](QWidget *pParent, bool bFilled) -> QWidget * {
         // The first argument is true for the empty widget and false for the filled one, so the
         // two cases between them cover both values. The filled switch also gets texts of its own,
         // while the empty one keeps its defaults.
         auto *pSwitch = new Switch(!bFilled, pParent);
         if (bFilled) {
             pSwitch->setOnText("Armed");
             pSwitch->setOffText("Disarmed");
         }
         return pSwitch;
     }},
    plain<TextBrowser>("TextBrowser"),
    plain<TextEdit>("TextEdit"),
    plain<ToolButton>("ToolButton"),
    plain<ToolPushButton>("ToolPushButton"),
    plain<ValidateLineEdit>("ValidateLineEdit"),
    plain<ValidateLineEditEx>("ValidateLineEditEx"),
    plain<VerScrollBar>("VerScrollBar"),
    filledBy<VolumeButton>("VolumeButton", [](VolumeButton *p) { p->SetVolumeValue(70); }),
    filledBy<WidgetComboBox>("WidgetComboBox",
                             [](WidgetComboBox *p) {
                                 // Made without a parent and filled before it is handed over.
                                 // Eight names go twice through the four sites, so entries differ
                                 // in number while their site names repeat.
                                 auto *pList = new QListWidget;
                                 pList->addItems(cameraNames(8));
                                 p->setComboWidget(pList);
                             }),
    filledBy<Splitter>("Splitter",
                       [](Splitter *p) {
                           // Unlike the pages of the StackedWidget entry, these labels have no
                           // parent when they are made; they are handed straight to the splitter.
                           // Two of them are the least that leaves something to drag between.
                           p->addWidget(new Label(cameraName(0)));
                           p->addWidget(new Label(cameraName(1)));
                       }),
    {"SplitterHandle",
     [](QWidget *pParent, bool) -> QWidget * {
         // A handle needs a splitter to belong to, so one is made under the parent first. What is
         // returned is the handle, not that splitter, and the fill flag is ignored: both cases
         // give the same widget.
         auto *pSplitter = new Splitter(pParent);
         return new SplitterHandle(Qt::Horizontal, pSplitter);
     }},
});

} // namespace
