#pragma once

#include <QAbstractButton>
#include <QList>

class QVBoxLayout;

namespace vorel {

class CustomToolBox;

/// A header of CustomToolBox, painted as a tool-box tab of the current style; selected while its page is open.
class CToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CToolBoxButton(QWidget *parent);

    bool isSelected() const { return m_bSelected; }
    void setSelected(bool bSelected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    int smallIconSize() const;

    bool m_bSelected = false;
};

class CustomToolBoxPrivate : public QObject
{
    Q_OBJECT

public:
    struct Page
    {
        CToolBoxButton *pButton = nullptr;
        QWidget *pWidget = nullptr;
    };

    explicit CustomToolBoxPrivate(CustomToolBox *pBox);

    /// The layout that the base class installed; the box's items stand in it in pairs, header then page.
    QVBoxLayout *layout() const;
    const Page *page(int iIndex) const;
    int indexOfWidget(const QObject *pWidget) const;
    int insert(int iIndex, const Page &page);
    /// Takes the item out of the layout and the list, and deletes its header.
    void drop(int iIndex);
    void UpdateHeaderBackground();
    void onButtonClicked(QObject *pSender);

    CustomToolBox *q_ptr = nullptr;
    QList<Page> pages;
};

} // namespace vorel
