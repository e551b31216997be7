#pragma once

#include <vorel/Controls/PushButton.h>

class QStyleOptionButton;

namespace vorel {

/// A row of text segments, such as page numbers, drawn as push buttons 6 px apart, with a current segment.
///
/// Each segment is as wide as its text in Arial 9 pt plus 10 px (the button's own font is not used to
/// measure), and SetTextList() fixes the button's width to fit them. Marked segments are drawn with the states
/// State_MouseOver and State_HasFocus for the style sheet's :hover and :focus rules; the draw type says which.
///
/// A left click on another segment makes it current and emits SignalCurChanged(). Such a click does not emit
/// clicked(). Only segments that have a measured width are drawn and hit.
class HALVEX_EXPORT SelfDrawnButton : public PushButton
{
    Q_OBJECT

public:
    enum DrawType : int {
        DrawCurrent = 0,          ///< only the current segment is marked
        DrawCurrentAndBefore = 1, ///< the current segment and every one before it are marked
    };

    /// One segment, draw type 0.
    explicit SelfDrawnButton(QWidget *parent = nullptr);
    SelfDrawnButton(int count, QWidget *parent, DrawType type = DrawCurrent);
    ~SelfDrawnButton() override;

    /// Stores the texts, measures the first count segments and fixes the width.
    void SetTextList(const QStringList &texts);
    /// Empty when the current index lies outside the texts.
    QString GetCurSelText();
    /// Empty when `index` lies outside the texts.
    QString GetButtonText(int index);
    int GetCurIndex() const;
    /// Repaints, and emits SignalCurChanged() when the index changes. Any index is taken as it is.
    void SetCurIndex(int index);
    /// A new count makes segment 0 current without a signal, and fixes the width and repaints when enough
    /// widths are known. The same count does nothing.
    void SetCurShowCount(int count);
    /// Sets the count alone: no new width, no repaint, the current index stays.
    void SetButtonCount(int count);
    /// Does not repaint.
    void SetDrawType(DrawType type);

Q_SIGNALS:
    void SignalCurChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;
    void initStyleOption(QStyleOptionButton *option) const;

private:
    int shownSegments() const;
    void fixWidth(int iCount);

    DrawType m_eDrawType = DrawCurrent;
    int m_iCurIndex = 0;
    int m_iCount = 1;
    QStringList m_texts;
    QList<int> m_widths;
};

} // namespace vorel
