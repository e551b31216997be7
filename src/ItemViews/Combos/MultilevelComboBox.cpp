/*
 * Lets the user pick a node from a searchable tree while the combo box itself holds a single item,
 * the text of the chosen node. The choice lives in the tree's current index. Presses in the tree
 * and changes of its current index update that item first and then go out to the host as signals.
 */
#include <vorel/ItemViews/FilterViewContainer.h>
#include <vorel/ItemViews/MultilevelComboBox.h>
#include <vorel/ItemViews/TreeView.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

namespace vorel {

namespace {

constexpr int kPopupHeight = 300;

// The combo box holds one item, the chosen node's text; it is rebuilt only when the text differs.
void showExactly(QComboBox &comboBox, const QString &strText)
{
    // Empty text on an empty combo box also counts as equal, so no blank item is added.
    if (comboBox.currentText() == strText)
        return;
    comboBox.clear();
    comboBox.addItem(strText);
}

QString textOf(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).toString();
}

} // namespace

MultilevelComboBox::MultilevelComboBox(QWidget *parent)
    : LocationComboBox(parent, false)
{
    setEditable(false);
    auto *pTree = new TreeView;
    pTree->header()->hide();
    pTree->SetColumnResizeToContents(0);
    pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // FilterViewContainer looks at its parent to find the combo box, hence this as parent.
    auto *pContainer = new FilterViewContainer(pTree, true, this, Qt::Popup);
    SetViewContainer(pContainer);
    SetViewSize(-1, kPopupHeight);
    // Has to follow the container's construction, whose SetView turns the scroll bar off.
    pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(pContainer, &FilterViewContainer::SignalPressed, this, &MultilevelComboBox::OnPressed);
}

void MultilevelComboBox::SetModel(QAbstractItemModel *pModel)
{
    QAbstractItemView *pView = LocationView();
    if (!pModel || !pView)
        return;
    // A new model brings the view a new selection model; the same model keeps the old one, and
    // without this disconnect the slot would then be connected twice.
    if (QItemSelectionModel *pSelection = pView->selectionModel())
        disconnect(pSelection, &QItemSelectionModel::currentChanged, this, &MultilevelComboBox::OnCurrentSelChanged);
    SetLocationModel(pModel);
    if (auto *pTree = qobject_cast<QTreeView *>(pView))
        pTree->expand(pModel->index(0, 0));
    if (QItemSelectionModel *pSelection = pView->selectionModel())
        connect(pSelection, &QItemSelectionModel::currentChanged, this, &MultilevelComboBox::OnCurrentSelChanged);
}

QModelIndex MultilevelComboBox::GetCurrentIndex() const
{
    const QAbstractItemView *pView = LocationView();
    return pView ? pView->currentIndex() : QModelIndex();
}

void MultilevelComboBox::SetCurrentIndex(const QModelIndex &miIndex)
{
    if (!miIndex.isValid()) {
        clear();
        return;
    }
    const QPointer<QAbstractItemView> pView = LocationView();
    if (!pView)
        return;
    if (miIndex != pView->currentIndex()) {
        const QPointer<MultilevelComboBox> guard(this);
        pView->setCurrentIndex(miIndex);
        if (!guard || !pView)
            return;
    }
    // Read again, because slots may have moved it. When the index was already current no signal
    // came, and the text is brought up to date here.
    const QModelIndex current = pView->currentIndex();
    if (current.isValid())
        showExactly(*this, textOf(current));
}

void MultilevelComboBox::OnPressed(const QModelIndex &miIndex)
{
    if (!miIndex.isValid())
        return;
    // hidePopup clears the search, which can write to the model, so the pressed row is tracked in
    // case it moves or goes away.
    const QPersistentModelIndex pressed(miIndex);
    const QPointer<MultilevelComboBox> guard(this);
    hidePopup();
    if (!guard || !pressed.isValid())
        return;
    showExactly(*this, textOf(pressed));
    emit SignalPressed(pressed);
}

void MultilevelComboBox::OnCurrentSelChanged(const QModelIndex &miCurrent, const QModelIndex &miPrevious)
{
    if (miCurrent.isValid())
        showExactly(*this, textOf(miCurrent));
    else
        clear();
    const QPointer<MultilevelComboBox> guard(this);
    emit SignalCurrentChanged(miCurrent, miPrevious);
    if (guard)
        emit SignalCurrentIndexChanged(miCurrent);
}

void MultilevelComboBox::OnDataChanged(const QModelIndex &miTopLeft, const QModelIndex & /*miRightBottom*/)
{
    if (miTopLeft != GetCurrentIndex())
        return;
    const QString strText = textOf(miTopLeft);
    // Item 0 is the single item showExactly keeps; renaming it leaves the combo box's index alone.
    if (strText != currentText())
        setItemText(0, strText);
}

} // namespace vorel
