#pragma once

#include <vorel/Export.h>

#include <QHeaderView>

class QStyleOptionViewItem;

namespace vorel {

/// The header of every library view, with a tri-state check-all box in section 0.
///
/// It is configured through the model's horizontal header data of section 0: a Qt::CheckStateRole value shows
/// the box, which then always shows whether all, some or none of the top-level rows are checked in column 0;
/// HeaderCheckableRole true lets a click toggle it; PageTagRole names a number of checked rows that already
/// counts as all. SectionWidthRole values size the sections once, when the model is set. A model whose size hint
/// asks for a negative width gets sections fitted to their bold titles.
///
/// The header stores the box's state in the model's header data with the model's signals blocked, so other
/// views of the model are not told.
class HALVEX_EXPORT HeaderView : public QHeaderView
{
    Q_OBJECT

public:
    /// A vertical header.
    explicit HeaderView(QWidget *parent = nullptr);
    HeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    /// On (the default), a click on the box also writes the new state into every top-level row; off, it only
    /// emits SignalHeadClicked.
    void SetAutoChangeCheckbox(bool bAuto);

    void setModel(QAbstractItemModel *pModel) override;

Q_SIGNALS:
    /// The header changed the check-all state.
    void SignalCheckStateChanged(Qt::CheckState enumCheckState);
    /// The user clicked the box; the state is the one the click asks for.
    void SignalHeadClicked(Qt::CheckState enumCheckState);

protected:
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void paintSection(QPainter *pPainter, const QRect &rect, int iLogicalIndex) const override;
    QSize sectionSizeFromContents(int iLogicalIndex) const override;

private Q_SLOTS:
    void OnDataChanged(const QModelIndex &miIndex);
    void OnUpdateCheckState();

private:
    void InitStyleOptionViewItemV4(QStyleOptionViewItem *pOption, int iSection) const;
    bool IsCheckBoxClick(const QPoint &pos) const;
    void ConnectModel(bool bConnect);
    QVariant SectionZeroData(int iRole) const;

    bool m_bAutoChangeCheckbox = true;
};

} // namespace vorel
