/*
 * Lets the user describe a captured picture and print it as a report made of one table. loadPrint
 * writes the report into a text edit from the stored name, time and picture path, so these have to
 * be set before it runs. Typing is possible only in the description cell: onUpdateTextEdit makes
 * the editor read-only wherever else the cursor or selection goes, and DescriptionGuard blocks
 * edits that reach beyond the cursor. Confirming leads to onPreview, which gives the editor to a
 * shared PrintManager.
 */
#include <vorel/Pictures/PrintCaptureDialog.h>

#include <vorel/Controls/TextEdit.h>
#include <vorel/Pictures/PrintManager.h>

#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>
#include <QTextTable>

namespace vorel {

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 2;
// Tied to the order of the labels in loadPrint: row 0 is the title, and row 3 takes labels[2], the
// description. Moving a row means changing both, or the wrong cell becomes editable.
constexpr int kDescriptionRow = 3;
constexpr int kPictureRow = 4;
constexpr int kLabelWidth = 100;
constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 360;

// Every dialog prints through one manager while the dialog that made it lives.
QPointer<PrintManager> &sharedManager()
{
    static QPointer<PrintManager> pManager;
    return pManager;
}

QTextTableCell descriptionCell(QTextDocument *pDocument)
{
    // The report is the document's only table.
    const QList<QTextFrame *> frames = pDocument->rootFrame()->childFrames();
    // A document without a table, as after clear(), yields an invalid cell, which callers have to
    // test for.
    QTextTable *pTable = frames.isEmpty() ? nullptr : qobject_cast<QTextTable *>(frames.first());
    return pTable ? pTable->cellAt(kDescriptionRow, 1) : QTextTableCell();
}

/// True when the positions from iFrom to iTo lie in the description cell.
bool withinDescription(QTextDocument *pDocument, int iFrom, int iTo)
{
    const QTextTableCell cell = descriptionCell(pDocument);
    // An invalid cell counts as outside, so nothing can be typed while there is no report. Both
    // limits are inclusive, since the cursor may stand behind the last character: a cell from 40
    // to 52 accepts position 52.
    return cell.isValid() && cell.firstPosition() <= qMin(iFrom, iTo) && qMax(iFrom, iTo) <= cell.lastPosition();
}

bool isWordDeletion(QKeyEvent *pKey)
{
    // Comparing with standard keys follows the key bindings of the platform instead of fixed key
    // codes.
    return pKey == QKeySequence::DeleteStartOfWord || pKey == QKeySequence::DeleteEndOfWord
           || pKey == QKeySequence::DeleteCompleteLine;
}

/// Keeps drops and word deletions inside the description cell; the editing rule alone lets both reach the
/// neighbouring cells, as they act beyond the cursor.
class DescriptionGuard : public QObject
{
public:
    explicit DescriptionGuard(QTextEdit *pEdit)
        : QObject(pEdit)
        , m_pEdit(pEdit)
    {
        // Key events arrive at the editor, drag and drop events at its viewport, so the filter has
        // to sit on both.
        pEdit->installEventFilter(this);
        pEdit->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::DragMove:
        case QEvent::Drop:
            // QDragMoveEvent derives from QDropEvent, so one cast serves both types.
            return refuseDrop(static_cast<QDropEvent *>(pEvent));
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // ShortcutOverride comes ahead of the key press. Accepting it makes Qt deliver the key
            // as a normal press instead of triggering a shortcut, and that press is then swallowed
            // here as well.
            return pWatched == m_pEdit && refuseWordDeletion(static_cast<QKeyEvent *>(pEvent));
        default:
            return false;
        }
    }

private:
    // Lets a drop through if it lands in the description and, for text dragged within the editor,
    // if that text also comes from there. For a drag from elsewhere only the target counts.
    bool refuseDrop(QDropEvent *pDrop)
    {
        const int iTarget = m_pEdit->cursorForPosition(pDrop->pos()).position();
        const QTextCursor source = m_pEdit->textCursor();
        // A move out of the editor itself also removes the dragged text from where it was.
        const bool bOwnMove = pDrop->source() == m_pEdit->viewport() || pDrop->source() == m_pEdit;
        const bool bSourceInside =
            !bOwnMove || withinDescription(m_pEdit->document(), source.selectionStart(), source.selectionEnd());
        if (withinDescription(m_pEdit->document(), iTarget, iTarget) && bSourceInside)
            return false;
        // Ignoring tells the drag source that the drop isn't taken; returning true keeps the
        // editor from handling it all the same.
        pDrop->ignore();
        return true;
    }

    // Plays the deletion through on a copy of the cursor and checks the range that would vanish.
    // At the start of the cell, PreviousWord ends up in front of it, so the key is refused; the
    // visible cursor doesn't move.
    bool refuseWordDeletion(QKeyEvent *pKey)
    {
        if (!isWordDeletion(pKey))
            return false;
        QTextCursor reach = m_pEdit->textCursor();
        // An existing selection is what the key would delete, so it is checked as it stands.
        if (!reach.hasSelection()) {
            if (pKey == QKeySequence::DeleteStartOfWord)
                reach.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
            else if (pKey == QKeySequence::DeleteEndOfWord)
                reach.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
            else
                reach.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        }
        if (withinDescription(m_pEdit->document(), reach.selectionStart(), reach.selectionEnd()))
            return false;
        // Marked as handled, so that the refused key isn't offered to the parent widget.
        pKey->accept();
        return true;
    }

    QTextEdit *m_pEdit;
};

} // namespace

struct PrintCaptureDialog::Form
{
    QGridLayout *gridLayout = nullptr;
    TextEdit *m_pTextEdit = nullptr;

    void setupUi(QWidget *pCentre)
    {
        if (pCentre->objectName().isEmpty())
            pCentre->setObjectName(QStringLiteral("PrintClassUi"));
        pCentre->resize(400, 300);
        pCentre->setWindowTitle(QStringLiteral("Form"));
        gridLayout = new QGridLayout(pCentre);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        m_pTextEdit = new TextEdit(pCentre);
        m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
        m_pTextEdit->setFrameShape(QFrame::NoFrame);
        m_pTextEdit->setLineWidth(0);
        gridLayout->addWidget(m_pTextEdit, 0, 0);
    }
};

PrintCaptureDialog::PrintCaptureDialog(QWidget *parent)
    : BaseDialog(parent)
    , m_pForm(std::make_unique<Form>())
{
    m_pForm->setupUi(getSetupUiWidget());
    setTitle(tr("Print Capture"));
    setCloseButtonVisible(true);
    SetFixedSize(650, 580);
    setConfirmButtonText(tr("Print"));
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &PrintCaptureDialog::onPreview);
    // Both signals are needed, as the selection can change while the cursor stays where it is.
    connect(m_pForm->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
    connect(m_pForm->m_pTextEdit, &QTextEdit::selectionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
    // No pointer is kept, because the guard is a child of the editor and is deleted with it.
    new DescriptionGuard(m_pForm->m_pTextEdit);
}

PrintCaptureDialog::~PrintCaptureDialog() = default;

void PrintCaptureDialog::setName(const QString &strName)
{
    // Stored only; the report shows it after the next loadPrint.
    m_strName = strName;
}

void PrintCaptureDialog::setTime(const QString &strTime)
{
    m_strTime = strTime;
}

void PrintCaptureDialog::setPixmapPath(const QString &strPath)
{
    m_strPixmapPath = strPath;
}

// Builds the report anew from an empty document, so a description typed earlier is gone
// afterwards. The colour setters come through here too.
void PrintCaptureDialog::loadPrint()
{
    QTextEdit *pEdit = m_pForm->m_pTextEdit;
    pEdit->clear();
    QTextCursor cursor(pEdit->textCursor());
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(3);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(1);
    tableFormat.setAlignment(Qt::AlignHCenter);
    // The label column keeps its fixed width and the second column takes the rest.
    tableFormat.setColumnWidthConstraints(
        {QTextLength(QTextLength::FixedLength, kLabelWidth), QTextLength(QTextLength::VariableLength, 0)});
    QTextTable *pTable = cursor.insertTable(kRows, kColumns, tableFormat);
    pEdit->document()->setUndoRedoEnabled(true);
    // Makes the title row a single cell across both columns.
    pTable->mergeCells(0, 0, 1, kColumns);

    QTextCharFormat labelFormat;
    labelFormat.setBackground(m_colorBackgroundTitle);
    labelFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    QTextTableCell titleCell = pTable->cellAt(0, 0);
    titleCell.setFormat(labelFormat);
    titleCell.firstCursorPosition().insertText(m_strName + QLatin1Char(' ') + tr("Capture"), labelFormat);

    // The format is reused: the vertical alignment carries over and only the background changes
    // for the label cells.
    labelFormat.setBackground(m_colorBackgroundName);
    const QString labels[] = {tr("Capture Time"), tr("Camera Name"), tr("Description Information"),
                              tr("Image Preview")};
    for (int iRow = 1; iRow < kRows; ++iRow) {
        QTextTableCell cell = pTable->cellAt(iRow, 0);
        cell.setFormat(labelFormat);
        cell.firstCursorPosition().insertText(labels[iRow - 1], labelFormat);
    }
    pTable->cellAt(1, 1).firstCursorPosition().insertText(m_strTime);
    pTable->cellAt(2, 1).firstCursorPosition().insertText(m_strName);

    QTextImageFormat imageFormat;
    imageFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // The name is what the document loads the picture by when it needs it, so the file has to be
    // readable at that point and not just here.
    imageFormat.setName(m_strPixmapPath);
    // The picture is drawn at 500 by 360 whatever its own proportions are.
    imageFormat.setWidth(kPictureWidth);
    imageFormat.setHeight(kPictureHeight);
    pTable->cellAt(kPictureRow, 1).firstCursorPosition().insertImage(imageFormat);

    // Undo must only ever take back what the user typed, never the report itself.
    pEdit->document()->clearUndoRedoStacks();
}

void PrintCaptureDialog::setTitleBackgroundColor(const QColor &color)
{
    m_colorBackgroundTitle = color;
    loadPrint();
}

QColor PrintCaptureDialog::setTitleBackgroundColor() const
{
    return m_colorBackgroundTitle;
}

void PrintCaptureDialog::setNameBackgroundColor(const QColor &color)
{
    m_colorBackgroundName = color;
    loadPrint();
}

QColor PrintCaptureDialog::getNameBackgroundColor() const
{
    return m_colorBackgroundName;
}

// Runs with each cursor or selection change, also during loadPrint. Read-only limits just the
// user, so the cursor edits in loadPrint work regardless.
void PrintCaptureDialog::onUpdateTextEdit()
{
    QTextEdit *pEdit = m_pForm->m_pTextEdit;
    const QTextCursor cursor = pEdit->textCursor();
    // Both ends must lie in the description: a selection over several cells, or from outside the table into
    // the cell, stays read-only.
    pEdit->setReadOnly(!withinDescription(pEdit->document(), cursor.selectionStart(), cursor.selectionEnd()));
}

void PrintCaptureDialog::onPreview()
{
    QPointer<PrintManager> &pManager = sharedManager();
    // Null before the first print, and again once the dialog that owns the manager is destroyed;
    // this dialog then becomes the owner of a new one.
    if (!pManager)
        pManager = new PrintManager(this);
    pManager->Print(m_pForm->m_pTextEdit);
}

} // namespace vorel
