/*
 * Lets the user tick levels in a popup and hands the ticked ones out through SignalFilter. The
 * checkboxes in m_listLevelBoxes hold the pending choice, m_listAccepted the confirmed one: OK
 * copies the ticks into it, while Cancel, Escape or a press outside puts it back onto the boxes.
 * The "All" box and the level boxes drive each other through OnStateChanged() and
 * OnFilterStateChanged(), and each handler blocks the signals of the boxes it writes so that they
 * do not answer back.
 */
#include <vorel/Charts/TimeSliderFilterPopup.h>

#include <vorel/Controls/CheckBox.h>
#include <vorel/Controls/PushButton.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSpacerItem>

#include <algorithm>

namespace vorel {

namespace {

constexpr int kFormMargin = 9;
constexpr int kFormSpacing = 6;
constexpr int kButtonMinWidth = 80;

// Queued connections look the level list up by the name that SignalFilter spells.
[[maybe_unused]] const int g_iLevelListType = qRegisterMetaType<QList<int>>("QList<int>");

PushButton *makeButton(const QString &strText, QWidget *pParent)
{
    auto *pButton = new PushButton(pParent);
    pButton->setText(strText);
    pButton->setMinimumWidth(kButtonMinWidth);
    return pButton;
}

} // namespace

TimeSliderFilterPopup::TimeSliderFilterPopup(QWidget *parent)
    : QFrame(parent, Qt::Popup)
{
    auto *pGrid = new QGridLayout(this);

    auto *pBoxArea = new QWidget(this);
    pBoxArea->setObjectName("widget");
    auto *pBoxGrid = new QGridLayout(pBoxArea);
    m_pFormLayout = new QFormLayout;
    m_pFormLayout->setContentsMargins(kFormMargin, kFormMargin, kFormMargin, kFormMargin);
    m_pFormLayout->setSpacing(kFormSpacing);
    pBoxGrid->addLayout(m_pFormLayout, 0, 0);
    pGrid->addWidget(pBoxArea, 0, 0);

    m_pAllBox = new CheckBox(tr("All"), pBoxArea);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllBox);

    auto *pButtonRow = new QHBoxLayout;
    pButtonRow->setObjectName("horizontalLayout");
    pButtonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    PushButton *pOkButton = makeButton(tr("OK"), this);
    PushButton *pCancelButton = makeButton(tr("Cancel"), this);
    pButtonRow->addWidget(pOkButton);
    pButtonRow->addWidget(pCancelButton);
    pGrid->addLayout(pButtonRow, 1, 0);

    connect(m_pAllBox, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnStateChanged);
    connect(pOkButton, &QPushButton::clicked, this, &TimeSliderFilterPopup::OnClickOkBtn);
    connect(pCancelButton, &QPushButton::clicked, this, &TimeSliderFilterPopup::OnClickCancelBtn);
}

TimeSliderFilterPopup::~TimeSliderFilterPopup() = default;

void TimeSliderFilterPopup::AddTimeLevel(const QIcon &icon, const QString &text, int level)
{
    // A level already listed keeps its first icon and text; the repeated call changes nothing.
    const bool bKnown = std::any_of(m_listLevelBoxes.begin(), m_listLevelBoxes.end(),
                                    [level](const auto &entry) { return entry.second == level; });
    if (bKnown)
        return;

    // A single '&' in a checkbox text marks a shortcut key, so it is doubled to be shown as
    // written.
    QString strShown = text;
    auto *pBox = new CheckBox(strShown.replace('&', "&&"), m_pAllBox->parentWidget());
    pBox->setIcon(icon);
    connect(pBox, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnFilterStateChanged);

    // "All" at row 0, then two level boxes to a row, left before right.
    const int iCell = m_pFormLayout->count() + 1;
    // With only "All" present count() is 1, so the first level gets cell 2 (row 1, left), the
    // second cell 3 (row 1, right) and the third cell 4 (row 2, left).
    m_pFormLayout->setWidget(iCell / 2, iCell % 2 == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole, pBox);
    // Listed before it is ticked, so that "All" counts it.
    m_listLevelBoxes.emplace_back(pBox, level);
    // A new level counts as accepted at once, so Cancel leaves it ticked even if OK was never
    // clicked.
    m_listAccepted.append(level);
    pBox->setChecked(true);
}

void TimeSliderFilterPopup::ClearTimeLevel()
{
    for (const auto &entry : m_listLevelBoxes) {
        // Leaving the layout brings count() back to 1, so the next level added starts at row 1
        // again.
        m_pFormLayout->removeWidget(entry.first);
        delete entry.first;
    }
    m_listLevelBoxes.clear();
    m_listAccepted.clear();
}

bool TimeSliderFilterPopup::IsEmpty()
{
    // "All" stays in the layout for good and accounts for one item.
    return m_pFormLayout->count() < 2;
}

void TimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> levels;
    for (const auto &entry : m_listLevelBoxes) {
        if (entry.first->isChecked())
            levels.append(entry.second);
    }
    // Stored before the signal goes out, so a slot that leads to OnClickCancelBtn() restores the
    // new choice, not the previous one.
    m_listAccepted = levels;

    // A slot may delete the popup; hide() must then not be called.
    QPointer<TimeSliderFilterPopup> pAlive(this);
    emit SignalFilter(levels);
    if (pAlive)
        hide();
}

void TimeSliderFilterPopup::OnClickCancelBtn()
{
    // Signals stay on here, so each box that changes also brings "All" up to date through
    // OnFilterStateChanged().
    for (const auto &entry : m_listLevelBoxes)
        entry.first->setChecked(m_listAccepted.contains(entry.second));
    hide();
}

void TimeSliderFilterPopup::OnStateChanged(int state)
{
    // Clicking a partial "All" moves it on to checked, which comes back here.
    if (state == Qt::PartiallyChecked) {
        // Once a checkbox has been set to partial it is tristate, and a click on it while unticked
        // stops at partial first. Passing on to checked makes that click tick every level; the
        // nested call does the work, so this one returns.
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (const auto &entry : m_listLevelBoxes) {
        // The boxes all end up in the state "All" already shows, so OnFilterStateChanged() need
        // not recompute it halfway through.
        const QSignalBlocker blocker(entry.first);
        entry.first->setChecked(state == Qt::Checked);
    }
}

void TimeSliderFilterPopup::OnFilterStateChanged()
{
    const auto iTicked = std::count_if(m_listLevelBoxes.begin(), m_listLevelBoxes.end(),
                                       [](const auto &entry) { return entry.first->isChecked(); });
    // Of three boxes, none ticked gives unchecked, two give partial and three give checked. With
    // no boxes 0 equals the size, so "All" shows checked.
    Qt::CheckState state = Qt::PartiallyChecked;
    if (iTicked == 0 && !m_listLevelBoxes.empty())
        state = Qt::Unchecked;
    else if (iTicked == static_cast<long>(m_listLevelBoxes.size()))
        state = Qt::Checked;

    // Unblocked, a partial state would reach OnStateChanged(), which would turn it into checked
    // and tick the boxes the user has just cleared.
    const QSignalBlocker blocker(m_pAllBox);
    m_pAllBox->setCheckState(state);
}

void TimeSliderFilterPopup::mousePressEvent(QMouseEvent *event)
{
    // An open popup also receives presses outside itself; as a top-level window its geometry() is
    // in global coordinates, like globalPos().
    if (geometry().contains(event->globalPos()))
        return;
    // Keeps Qt from replaying the press to the widget beneath, where it could, for instance, press
    // the button that opens the popup again.
    setAttribute(Qt::WA_NoMouseReplay);
    OnClickCancelBtn();
}

void TimeSliderFilterPopup::keyPressEvent(QKeyEvent *event)
{
    // QWidget would close a popup on Escape by itself, but the ticks would then stay as they were
    // left instead of going back to the accepted ones.
    if (event->key() == Qt::Key_Escape) {
        OnClickCancelBtn();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace vorel
