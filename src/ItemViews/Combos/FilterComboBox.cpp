/*
 * Filters the items of an editable combo box by the typed text and offers the matches in a popup
 * list of its own. Each edit updates the proxy and then places the popup; the event filter sorts
 * the popup's keys into those that choose, those that move in the list and those that go on to the
 * text. A choice ends in OnComplete, which maps it back to the source model, makes it current and
 * emits SignalActivated, and that hides the popup.
 */
#include <vorel/ItemViews/FilterComboBox.h>

#include "ItemViews/Combos/PopupPlacement.h"
#include "ItemViews/Views/ListView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace vorel {

FilterComboBox::FilterComboBox(QWidget *parent)
    : ComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(true);
    // Only after setEditable: that installs a completer of its own.
    setCompleter(nullptr);

    auto *pList = new ListView;
    setView(pList);

    // With no parent the popup is a window of its own, and m_pPopup alone owns it.
    m_pPopup = std::make_unique<ListView>();
    m_pPopup->setParent(nullptr, Qt::Popup);
    m_pPopup->setFocusPolicy(Qt::NoFocus);
    m_pPopup->setAttribute(Qt::WA_SetStyle);
    m_pPopup->setFocusProxy(this);
    m_pPopup->installEventFilter(this);

    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setFilterKeyColumn(0);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pPopup->setModel(m_pProxy);

    // Slots run in the order of connection: the filter has to be set before OnShowFilterCompletion
    // counts the remaining rows.
    connect(lineEdit(), &QLineEdit::textEdited, m_pProxy, &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &FilterComboBox::OnShowFilterCompletion);
    connect(m_pPopup.get(), &QAbstractItemView::clicked, this, &FilterComboBox::OnComplete);
    connect(this, &FilterComboBox::SignalActivated, m_pPopup.get(), &QWidget::hide);
    connect(pList, &ListView::SignalModelChanged, this, &FilterComboBox::OnModelChanged);

    m_pProxy->setSourceModel(model());
}

FilterComboBox::~FilterComboBox() = default;

void FilterComboBox::OnModelChanged()
{
    m_pProxy->setSourceModel(model());
}

void FilterComboBox::OnShowFilterCompletion()
{
    ShowGeometry(QRect());
}

void FilterComboBox::OnComplete(const QModelIndex &miIndex)
{
    if (!miIndex.isValid())
        return;
    // The popup's rows are proxy rows. With Red, Green and Blue filtered by "bl", Blue is proxy
    // row 0 but source row 2, the row the combo box needs.
    const QModelIndex source = m_pProxy->mapToSource(miIndex);
    const QPointer<FilterComboBox> guard(this);
    setCurrentIndex(source.row());
    // A slot on the index change may have deleted this object.
    if (guard)
        emit SignalActivated(source);
}

void FilterComboBox::ShowGeometry(const QRect &rect)
{
    const int iRows = m_pProxy->rowCount();
    if (iRows == 0)
        return;
    detail::PopupRequest request;
    request.rectScreen = detail::availableScreenOf(*this);
    // Three matches with room for ten give a popup three rows high.
    request.iHeight = detail::listPopupHeight(*m_pPopup, std::min(maxVisibleItems(), iRows));
    request.iMinimumHeight = m_pPopup->minimumHeight();
    if (rect.isValid()) {
        request.iAnchorHeight = rect.height();
        request.ptAnchor = mapToGlobal(isRightToLeft() ? rect.bottomRight() : rect.bottomLeft());
        request.iWidth = rect.width();
    } else {
        request.iAnchorHeight = height();
        request.ptAnchor = mapToGlobal(QPoint(0, height() - 2));
        request.iWidth = width();
    }
    m_pPopup->setGeometry(detail::placePopup(request));
    if (m_pPopup->isHidden())
        m_pPopup->show();
}

bool FilterComboBox::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != m_pPopup.get())
        return ComboBox::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress: {
        // A popup receives the presses outside it too; those close it.
        const auto *pMouse = static_cast<QMouseEvent *>(pEvent);
        if (m_pPopup->rect().contains(pMouse->pos()))
            return false;
        m_pPopup->hide();
        return true;
    }
    case QEvent::KeyPress:
        return HandlePopupKey(static_cast<QKeyEvent *>(pEvent));
    default:
        return false;
    }
}

// Returns true when the key is dealt with here, false to let the popup list handle it.
bool FilterComboBox::HandlePopupKey(QKeyEvent *pEvent)
{
    const QModelIndex current = m_pPopup->currentIndex();
    const int iLastRow = m_pProxy->rowCount() - 1;
    const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
    switch (pEvent->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pPopup->hide();
        // With no current row the key just closes the popup: OnComplete ignores an invalid index
        // and the typed text stays.
        OnComplete(current);
        return true;
    case Qt::Key_F4:
        // Without Alt, F4 leaves the switch and goes to the text.
        if (!(pEvent->modifiers() & Qt::AltModifier))
            break;
        Q_FALLTHROUGH();
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pPopup->hide();
        QComboBox::event(pEvent);
        return true;
    case Qt::Key_Up:
        if (!current.isValid()) {
            m_pPopup->setCurrentIndex(m_pProxy->index(iLastRow, 0));
            return true;
        }
        // At the first row the key is swallowed, so the current row stays; elsewhere the list
        // moves it up.
        return current.row() == 0;
    case Qt::Key_Down:
        if (!current.isValid()) {
            m_pPopup->setCurrentIndex(m_pProxy->index(0, 0));
            return true;
        }
        return current.row() == iLastRow;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        // With Ctrl these keys go to the list; alone they go to the text.
        if (bCtrl)
            return false;
        break;
    default:
        break;
    }
    // Everything else edits the text, which filters again.
    const QPointer<FilterComboBox> guard(this);
    QComboBox::event(pEvent);
    if (guard && (pEvent->isAccepted() || !m_pPopup->isVisible()))
        ShowGeometry(QRect());
    return true;
}

} // namespace vorel
