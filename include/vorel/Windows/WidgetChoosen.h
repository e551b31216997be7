#pragma once

#include <vorel/Export.h>

#include <QWidget>

class QHBoxLayout;

namespace vorel {

class CWidgetGroup;
class PushButton;

/// A strip that shows at most five of the host's widgets at a time, between a "previous" and a "next" arrow.
///
/// Each arrow slides the strip by one position. The strip is filled from its first position onwards with the
/// widgets that are available: those never hidden through SetWidgetVisible(), or last shown through it. A
/// widget keeps its position while hidden, so the arrows step over positions, not over available widgets.
/// "previous" is enabled past the first position, "next" while an available widget waits behind the last shown.
///
/// The strip takes the widgets as its children. A widget that the host deletes leaves the strip. Each added
/// widget carries its 1-based position in the property "__tovrask_widgetIndex__" and, once set from outside, its
/// wished visibility in "__control_by_outside__". The arrow icons are
/// ":/vorel/Timeslider/Images/Timeslider/MultiMoveLeft.png" and "MultiMoveRight.png" beside it.
class HALVEX_EXPORT WidgetChoosen : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetChoosen(QWidget *parent = nullptr);
    ~WidgetChoosen() override;

    /// Appends the widget at the next position. Null and widgets already added are ignored.
    void AddWidget(QWidget *pWidget);
    /// Shows or hides an added widget and refills the strip from the same position; others are ignored.
    void SetWidgetVisible(QWidget *pWidget, bool bVisible);

private Q_SLOTS:
    void OnUpdateGroupIndex(int iGroupCnt, int iGroupIndex);
    void OnNextGroup();
    void OnPreviousGroup();

private:
    QHBoxLayout *m_pLayout = nullptr;
    PushButton *m_pPreviousButton = nullptr;
    PushButton *m_pNextButton = nullptr;
    CWidgetGroup *m_pGroup = nullptr;
};

} // namespace vorel
