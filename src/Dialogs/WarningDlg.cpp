/*
 * Shows a message box sized to its text, with an optional image. The static functions build the
 * dialog in create, adjust its buttons and hand it to detail::execGuarded, whose result they
 * return. Sizing waits for showEvent, so title, text and image have to be set before the dialog
 * runs.
 */
#include <vorel/Dialogs/WarningDlg.h>

#include "Dialogs/GuardedExec.h"
#include "ui_WarnDlg.h"

#include <vorel/Windows/BaseTitle.h>

#include <QGridLayout>

#include <algorithm>

namespace vorel {
namespace {

const QSize g_sizeSmallest(302, 227);
// Room beside the text, so that it never touches the frame.
constexpr int kExtraWidth = 50;

// A hidden bar takes no room. isVisible is also false while the dialog itself is hidden, so the
// result has meaning once the dialog is shown.
int shownHeight(const QWidget *pWidget)
{
    return pWidget->isVisible() ? pWidget->height() : 0;
}

} // namespace

struct WarningDlg::Form : Ui::WarnDlgClass
{
};

WarningDlg::WarningDlg(QWidget *parent, bool showBottom)
    : BaseDialog(false, false, false, false, true, false, false, parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(getSetupUiWidget());
    setBottomVisible(showBottom);
    setCancelButtonVisible(showBottom);
    setConfirmButtonVisible(showBottom);
}

// Form is complete here, which its owning pointer needs in order to delete it.
WarningDlg::~WarningDlg() = default;

int WarningDlg::ShowMessageInfo(const QString &title, const QString &text, QWidget *parent)
{
    return runMessage(create(title, text, parent));
}

int WarningDlg::ShowMessageInfo(const QString &title, const QStringList &texts, QWidget *parent)
{
    return ShowMessageInfo(title, texts.join('\n'), parent);
}

int WarningDlg::ShowMessageInfo(const QString &title, const QString &text, const QImage &image, QWidget *parent)
{
    WarningDlg *pBox = create(title, text, parent);
    pBox->SetImage(image);
    return runMessage(pBox);
}

int WarningDlg::CheckMessageInfo(const QString &title, const QString &text, QWidget *parent)
{
    return detail::execGuarded(create(title, text, parent));
}

WarningDlg *WarningDlg::create(const QString &title, const QString &text, QWidget *parent)
{
    auto *pBox = new WarningDlg(parent, true);
    pBox->setTitle(title);
    pBox->SetText(text);
    pBox->baseTitle()->setCloseButtonShow(true);
    return pBox;
}

int WarningDlg::runMessage(WarningDlg *pBox)
{
    // One button remains, labelled Close, where CheckMessageInfo keeps both confirm and cancel.
    pBox->setConfirmButtonVisible(false);
    pBox->setCancelButtonText(tr("Close"));
    return detail::execGuarded(pBox);
}

void WarningDlg::showEvent(QShowEvent *event)
{
    // Qt marks the dialog visible before it sends this event, so UpdateSize gets past its own
    // visibility test.
    UpdateSize();
    QDialog::showEvent(event);
}

void WarningDlg::SetText(const QString &text)
{
    m_pForm->m_pInfoLabel->setText(text);
}

void WarningDlg::SetImage(const QImage &image)
{
    // The fixed size makes the image part of the grid's minimum size, from which UpdateSize works.
    m_pForm->m_pIconLabel->setFixedSize(image.size());
    m_pForm->m_pIconLabel->setPixmap(QPixmap::fromImage(image));
}

void WarningDlg::UpdateSize()
{
    if (!isVisible())
        return;
    const QMargins frame = toplevelContentsMargins();
    // Without wrapping, the label's minimum width is that of its longest line.
    m_pForm->m_pInfoLabel->setWordWrap(false);
    QGridLayout *pGrid = m_pForm->gridLayout;
    pGrid->activate();

    const int iWidth = pGrid->totalMinimumSize().width() + frame.left() + frame.right() + kExtraWidth;
    int iHeight = pGrid->hasHeightForWidth() ? pGrid->totalHeightForWidth(iWidth) : pGrid->totalMinimumSize().height();
    // The title and bottom bars take their share of the height, or a long text is clipped.
    iHeight += frame.top() + frame.bottom() + shownHeight(baseTitle()) + shownHeight(getBottomWidget());
    // The two minimums apply separately: a computed 450 by 180 becomes 450 by 227.
    setFixedSize(std::max(iWidth, g_sizeSmallest.width()), std::max(iHeight, g_sizeSmallest.height()));
}

} // namespace vorel
