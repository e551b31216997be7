#pragma once

#include <vorel/Export.h>

#include <QFrame>
#include <QUrl>

#include <memory>

class QTimer;

namespace vorel {

/// The library's toast: a small frameless window that stays on top in the bottom-right corner of the screen's
/// work area, shows a message and hides itself three seconds later, or as long after that as the mouse rests on
/// it.
///
/// There is one shared toast, reached through ShowInformationAtScreenRightBottom(). Messages that arrive while it
/// is shown are queued as further pages behind the one on display; a page bar then leafs through them ("2/3"). A
/// message equal to the last queued one, with the same link flag, is dropped. A message can be a file path, shown
/// as a link that opens the file's folder, and it can bring a check box with which the user asks not to be shown
/// the password tip again: each toggle of that box posts a vorel::BrantelEvent to the application object. Other
/// messages may be rich text.
///
/// Whoever deletes the toast, or its owner window, only makes the next message create a new one. Style-sheet
/// hooks: "UiSnapshotInfoWnd" (the window), "m_pLabelPic", "m_pLabelPath", "m_pChkPSWTipHide", "m_pLabelPage" and
/// the page buttons "pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn", which carry no text.
class HALVEX_EXPORT InformationDlg : public QFrame
{
    Q_OBJECT

public:
    /// Shows the shared toast with the message, or queues the message behind those shown.
    ///
    /// The toast belongs to `parent` when that is modal, else to the window that holds `parent` (none for a
    /// top-level parent or null), and goes to the bottom-right corner of the work area of `parent`'s screen, or of
    /// the first screen. `bOpenExternalLinks` shows the message as a link to the folder of the file it names;
    /// `bChkPSWTipShow` shows the password-tip box with it; `bTurnToLast` turns to the new page at once.
    static void ShowInformationAtScreenRightBottom(const QString &text, QWidget *parent, bool bOpenExternalLinks,
                                                   bool bChkPSWTipShow, bool bTurnToLast);
    /// Hides the shared toast, if there is one. Its pages and its timer stay as they were, and IsShown() still
    /// reads true.
    static void HideInformation();
    /// Whether the last toast to open or to stay (the general one or the snapshot toast: they share this) is
    /// shown. False again once a toast has hidden itself or the general one is destroyed.
    static bool IsShown();

    /// Always 0.
    int GetInfoStayNum();

Q_SIGNALS:
    void SignalReStartTime();
    void SignalPageChanged();

protected:
    explicit InformationDlg(QWidget *parent = nullptr);
    ~InformationDlg() override;

    /// Append a flag for the next queued message: show it as a folder link, show the password-tip box with it.
    void SetTextLabelOpenExternalLinks(bool bOpen);
    void SetChkPSWTipShow(bool bShow);
    void SetPixLabelVisible(bool bVisible);
    void SetPageChangeVisible(bool bVisible);
    /// Displays the message: as a folder link when the flag of the current page says so, otherwise as it is.
    void SetText(const QString &strText);
    /// Starts the three seconds again, from the event loop.
    void ReStartTime();

    struct Form;
    /// The widgets, for the snapshot toast.
    std::unique_ptr<Form> m_pForm;

private Q_SLOTS:
    void OnClose();
    void OnAnchorClicked(QUrl url);
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnCurrentPageChanged();
    void OnPSWTipHideChkClicked();

private:
    void queue(const QString &strText, bool bLink, bool bPasswordTip, bool bTurnToLast);
    void turnTo(int iPage);
    bool flagAtCurrentPage(const QList<bool> &flags) const;
    void setPageButtons(bool bBack, bool bForward);
    void setPageLabel();

    static bool m_bInfoDlgShow;

    QTimer *m_pCloseTimer = nullptr;
    QStringList m_messages;
    QList<bool> m_linkFlags;
    QList<bool> m_passwordTipFlags;
    int m_iStayNum = 0;
    int m_iPageCount = 0;
    int m_iCurrentPage = 0;
};

} // namespace vorel
