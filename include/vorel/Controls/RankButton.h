#pragma once

#include <vorel/Controls/PushButton.h>

class QStyleOptionButton;

namespace vorel {

/// A level picker drawn as a row of N equal push-button segments, 6 px apart, one per rank 1..N.
///
/// The segments up to the current rank are drawn with the states State_MouseOver and State_HasFocus, so that a
/// style sheet's :hover and :focus rules show them as marked. A left click on a segment makes its rank current,
/// and the click then goes on as for any push button: read GetCurrentRank() after clicked() or released(). The
/// button has no signal of its own. Hovering a segment shows its text as the tool tip.
///
/// At first there are three ranks, "Low", "Middle" and "High", and rank 1 is current. A segment beyond the
/// texts repeats the text of the segment before it.
class HALVEX_EXPORT RankButton : public PushButton
{
    Q_OBJECT

public:
    explicit RankButton(QWidget *parent = nullptr);
    ~RankButton() override;

    /// The current rank stays as it is, even above the new count. Does not repaint.
    void SetRankCount(int count);
    /// Refuses a rank outside 1..count. Does not repaint.
    void SetCurrentRank(int rank);
    unsigned int GetCurrentRank() const;
    /// Text i belongs to rank i + 1. Does not repaint.
    void SetRankTextList(const QStringList &texts);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    /// The option every segment starts from: the widget's state, the default-button look, raised.
    virtual void initStyleOption(QStyleOptionButton *option) const;

private:
    int segmentAt(QPoint pos) const;

    int m_iRankCount = 3;
    int m_iCurrentRank = 1;
    QStringList m_rankTexts;
};

} // namespace vorel
