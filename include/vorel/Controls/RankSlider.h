#pragma once

#include <vorel/Controls/Slider.h>

#include <QColor>
#include <QStringList>

namespace vorel {

/// A slider over named, evenly spaced ranks, such as levels of sensitivity or quality.
///
/// With N names the ranks 0 to N - 1 stand for values from minimum() to maximum() in equal steps (rounded down).
/// The value comes to rest on the nearest rank after each press, release and change that is not a drag (a value
/// halfway between two ranks goes to the upper one); a drag moves freely and snaps on release. Without names the
/// slider moves freely and announces nothing. The snap sets the value with signals blocked, so it emits no
/// valueChanged(). The tool tip shows the rank's name. With three or more names and the text position TextBelow,
/// the names are painted in the property colour m_colorText under a horizontal groove, or right-aligned beside
/// a vertical one (the top rank at the top).
class HALVEX_EXPORT RankSlider : public Slider
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText READ GetTextColor WRITE SetTextColor)

public:
    /// Other values paint no names either.
    enum TextPosition : int {
        NoText = 0,
        TextBelow = 2,
    };
    Q_ENUM(TextPosition)

    /// A vertical slider.
    explicit RankSlider(QWidget *parent = nullptr);
    explicit RankSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~RankSlider() override;

    /// A list of fewer than two names is ignored. Otherwise takes the names, turns tick marks below on and
    /// moves to rank 0 unless it is there already.
    void SetTickStrings(const QStringList &ticks);
    /// Takes effect at the next paint.
    void SetTextPosition(TextPosition position);
    /// Empty when the current rank has no name.
    QString GetCurTickString() const;

    QColor GetTextColor() const;
    /// Takes effect at the next paint.
    void SetTextColor(const QColor &color);

Q_SIGNALS:
    /// A new current rank, as its name, after the signal with its index.
    void SignalRankChanged(QString strTick);
    void SignalRankChanged(int iRankValue);

public Q_SLOTS:
    /// Moves to the rank and announces it; the current rank and one outside the names are ignored.
    void OnSetRankValue(int iRankValue);

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private Q_SLOTS:
    void OnUpdateRank();
    void OnRankValueChanged(int iRankValue);
    void OnShowToolTip(int iValue) override;

private:
    int RankValue(int iRank) const;
    int GetNearRankValue(int iValue) const;
    int GetRankByValue(int iValue) const;
    void SetRank(int iRank);
    void SetValueQuietly(int iValue);
    void PaintNames(QPainter &painter, const QRect &groove);

    QStringList m_tickStrings;
    TextPosition m_textPosition = NoText;
    int m_iCurRank = 0;
    QColor m_colorText = QColor(71, 71, 71);
};

} // namespace vorel
