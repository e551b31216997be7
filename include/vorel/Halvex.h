#pragma once

/// \file
/// Every public header of Halvex. Including only the classes you use compiles faster.

// Common
#include <vorel/Common/BrantelEvent.h>
#include <vorel/Common/Cipher.h>
#include <vorel/Common/DataObjectMapper.h>
#include <vorel/Common/Dir.h>
#include <vorel/Common/Event.h>
#include <vorel/Common/File.h>
#include <vorel/Common/FileDragFilter.h>
#include <vorel/Common/GenericDS.h>
#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/InputValidation.h>
#include <vorel/Common/IntValidator.h>
#include <vorel/Common/ModelHelpers.h>
#include <vorel/Common/MultiPairData.h>
#include <vorel/Common/PairData.h>
#include <vorel/Common/Paths.h>
#include <vorel/Common/Pixmaps.h>
#include <vorel/Common/Placement.h>
#include <vorel/Common/Point.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Common/ShareTools.h>
#include <vorel/Common/SplitTypeData.h>
#include <vorel/Common/TemporaryDataManager.h>
#include <vorel/Common/TextHelpers.h>
#include <vorel/Common/ToolLabel.h>
#include <vorel/Common/ToolTip.h>
#include <vorel/Common/ToolTipForStatus.h>
#include <vorel/Common/UiSingleton.h>
#include <vorel/Common/Waiting.h>
#include <vorel/Common/WaitWatcher.h>
#include <vorel/Common/Widget.h>
#include <vorel/Common/XmlAttribute.h>
#include <vorel/Common/XmlElement.h>
#include <vorel/Common/XmlParser.h>
#include <vorel/Common/XmlTree.h>

// Controls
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
#include <vorel/Controls/HeightItemDelegate.h>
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
#include <vorel/Controls/QtQrEncode.h>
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

// Layout

// Windows
#include <vorel/Windows/BaseTitle.h>
#include <vorel/Windows/CoverWidget.h>
#include <vorel/Windows/DialogAbout.h>
#include <vorel/Windows/DisplayWidget.h>
#include <vorel/Windows/FancyTitle.h>
#include <vorel/Windows/Frame.h>
#include <vorel/Windows/MenuStyleWidget.h>
#include <vorel/Windows/ScrollArea.h>
#include <vorel/Windows/SplashScreen.h>
#include <vorel/Windows/WidgetMaximizeManager.h>
#include <vorel/Windows/WidgetSizeFactory.h>

// Dialogs

// Calendar

// ItemViews

// Charts

// Schedule

// SplitLayout

// Pictures
