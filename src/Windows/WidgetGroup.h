#pragma once

#include "Common/GuardedWidgetList.h"

#include <QWidget>

class QHBoxLayout;

namespace vorel {

/// The row of the widget chooser: keeps the host's widgets in the order they came and shows the first five
/// available ones from the current position on.
class CWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetGroup(QWidget *parent = nullptr);
    ~CWidgetGroup() override;

    void AddWidget(QWidget *pWidget);
    void SetWidgetVisible(QWidget *pWidget, bool bVisible);
    void PreviousGroup();
    void NextGroup();
    /// Fills the row from the 1-based position `index` and reports it.
    void UpdateGroup(int index);

    /// Whether an available widget waits behind the last one shown by the last UpdateGroup().
    bool HasMoreBehind() const { return m_bMoreBehind; }

Q_SIGNALS:
    /// The number of first positions that five available widgets allow (their count - 4), and the position
    /// just filled from.
    void SignalUpdateGroupIndex(int iGroupCnt, int iGroupIndex);

private:
    /// The host's widgets in the order they came; one that the host deletes drops out.
    detail::GuardedWidgetList<QWidget> m_widgets;
    QHBoxLayout *m_pLayout = nullptr;
    int m_iCurrentIndex = 1;
    bool m_bMoreBehind = false;
};

} // namespace vorel
