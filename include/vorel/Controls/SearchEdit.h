#pragma once

#include <vorel/Export.h>

#include <QFrame>

class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace vorel {

class LineEdit;
class ToolButton;

/// A search field 28 pixels high: a search tool button beside a line edit, in an order that can be flipped.
///
/// Style sheets key on "SearchEdit" (unless the frame was named before), "m_btnSerach_vorelNM" (the button,
/// which brings no icon of its own) and "m_lineEditSearchText_vorelNM". The button is square, 2 pixels less
/// than the frame's height.
///
/// The property layoutDirection only orders the two children: RightToLeft puts the button after the edit.
/// QWidget's own layout direction stays as it was.
class HALVEX_EXPORT SearchEdit : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(
        Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged)

public:
    explicit SearchEdit(QWidget *parent = nullptr);
    ~SearchEdit() override;

    QString text() const;
    QLineEdit *lineEdit() const;
    QToolButton *searchButton() const;

    Qt::LayoutDirection layoutDirection() const { return m_eLayoutDirection; }
    /// Emits layoutDirectionChanged() also when the direction stays.
    void setLayoutDirection(Qt::LayoutDirection direction);

Q_SIGNALS:
    /// The line edit's textChanged().
    void textChanged(const QString &text);
    /// A click on the search button.
    void signalButtonSearch();
    void layoutDirectionChanged(Qt::LayoutDirection direction);

public Q_SLOTS:
    void setText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    QHBoxLayout *m_pLayout = nullptr;
    ToolButton *m_pSearchButton = nullptr;
    LineEdit *m_pLineEdit = nullptr;
    Qt::LayoutDirection m_eLayoutDirection = Qt::LeftToRight;
};

} // namespace vorel
