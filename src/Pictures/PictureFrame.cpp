/*
 * Builds a frame with one picture, a check box lying on it, and a title and text rows beside it.
 * setupUi creates the child widgets and stores their pointers in Form, and the other methods fill
 * or change them through it. The check box slot and the picture click slot both write m_bSelected
 * and report through SignalFrameSelected.
 */
#include <vorel/Controls/CheckBox.h>
#include <vorel/Pictures/PicLabel.h>
#include <vorel/Pictures/PictureFrame.h>

#include "Common/LiteralText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>

namespace vorel {

namespace {

constexpr int kRowHeight = 27;

// Plain text format stops a title or row from being read as rich text, so HTML in a value appears
// as typed.
QLabel *plainLabel(QWidget *pParent)
{
    auto *pLabel = new QLabel(pParent);
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}

} // namespace

// Holds pointers without owning the widgets: these are deleted through Qt's parent links, and only
// the struct itself goes with m_pUi.
struct PictureFrame::Form
{
    QGridLayout *pOuterLayout = nullptr;
    QGridLayout *pGridLayout = nullptr;
    PicLabel *pPicLabel = nullptr;
    CheckBox *pCheckBox = nullptr;
    QLabel *pTitleLabel = nullptr;
    QLabel *pLabelFirstRow = nullptr;
};

PictureFrame::PictureFrame(QWidget *parent)
    : PicBaseLabel(parent)
    , m_pUi(std::make_unique<Form>())
{
    // Has to run first, since the next two statements use widgets it creates. The first row label
    // then stays hidden until AddRowTexts has text for it.
    setupUi();
    m_pUi->pLabelFirstRow->hide();
    connect(m_pUi->pCheckBox, &QCheckBox::stateChanged, this, &PictureFrame::OnCheckBoxStateChanged);
}

PictureFrame::~PictureFrame() = default;

void PictureFrame::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PictureFrame"));
    resize(242, 104);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(0);

    Form &ui = *m_pUi;
    ui.pOuterLayout = new QGridLayout(this);
    ui.pOuterLayout->setObjectName(QStringLiteral("gridLayout_2"));
    ui.pOuterLayout->setContentsMargins(0, 0, 0, 0);
    ui.pOuterLayout->setHorizontalSpacing(4);
    ui.pGridLayout = new QGridLayout;
    ui.pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));
    ui.pOuterLayout->addLayout(ui.pGridLayout, 0, 0);

    ui.pPicLabel = new PicLabel(this);
    ui.pPicLabel->setObjectName(QStringLiteral("m_pPicLabel"));
    ui.pPicLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui.pPicLabel->setMinimumSize(100, 96);
    ui.pPicLabel->setMaximumSize(100, 96);
    ui.pPicLabel->setFrameShape(QFrame::NoFrame);
    ui.pPicLabel->setFrameShadow(QFrame::Plain);
    ui.pPicLabel->setLineWidth(0);
    // The picture spans rows 0 to 2 of column 0; title, first text row and spacer take one of
    // these rows each to its right.
    ui.pGridLayout->addWidget(ui.pPicLabel, 0, 0, 3, 1);

    // A child of the picture and in no layout, so it floats over the top left corner at the
    // geometry given here.
    ui.pCheckBox = new CheckBox(ui.pPicLabel);
    ui.pCheckBox->setObjectName(QStringLiteral("m_pCheckBox"));
    ui.pCheckBox->setGeometry(2, 3, 18, 18);
    ui.pCheckBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    ui.pTitleLabel = plainLabel(this);
    ui.pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    ui.pTitleLabel->setMinimumSize(0, 40);
    ui.pTitleLabel->setMaximumSize(16777215, 50);
    ui.pGridLayout->addWidget(ui.pTitleLabel, 0, 1, 1, 2);

    ui.pLabelFirstRow = plainLabel(this);
    ui.pLabelFirstRow->setObjectName(QStringLiteral("m_pLabelFirstRow"));
    // With the horizontal size hint ignored, a long text can't widen the frame.
    ui.pLabelFirstRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui.pLabelFirstRow->setMinimumSize(0, kRowHeight);
    ui.pLabelFirstRow->setMaximumSize(16777215, kRowHeight);
    ui.pGridLayout->addWidget(ui.pLabelFirstRow, 1, 1, 1, 2);

    ui.pGridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1, 1, 2);
    retranslateUi();
}

// Empties the title and the first row as well, so a later call would drop the texts set in
// between.
void PictureFrame::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("PictureFrame", "Frame"));
    m_pUi->pCheckBox->setToolTip(QString());
    m_pUi->pCheckBox->setText(QString());
    m_pUi->pTitleLabel->setText(QString());
    m_pUi->pLabelFirstRow->setText(QString());
}

void PictureFrame::PutPicture(unsigned int uLsh, QString strPath)
{
    // Replaces the minimum and maximum of 100 by 96 from setupUi, as a fixed size sets both.
    m_pUi->pPicLabel->setFixedSize(110, 95);
    m_pUi->pPicLabel->PutPicture(uLsh, strPath);
    // The base class gets the same id and path as the inner label, so the two agree on which
    // picture this is.
    PicBaseLabel::PutPicture(uLsh, strPath);
}

void PictureFrame::SetPicTitle(const QString &strTitle)
{
    m_pUi->pTitleLabel->setText(strTitle);
}

// The names decide the number of rows: surplus values are dropped, and a name without a value is
// followed by an empty text. The first row reuses the label from setupUi, while later ones get a
// new label, with index 2 going to grid row 3.
void PictureFrame::AddRowTexts(const QStringList &names, const QStringList &values)
{
    for (int i = 0; i < names.size(); ++i) {
        const QString strRow = names.at(i) + QLatin1Char(' ') + values.value(i);
        if (i == 0) {
            m_pUi->pLabelFirstRow->setText(strRow);
            // A tool tip has no plain text setting and Qt may take its text for rich text, hence
            // the detour through literalText.
            m_pUi->pLabelFirstRow->setToolTip(detail::literalText(strRow));
            m_pUi->pLabelFirstRow->show();
            continue;
        }
        QLabel *pRow = plainLabel(this);
        pRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        pRow->setMinimumWidth(80);
        pRow->setText(strRow);
        m_pUi->pGridLayout->addWidget(pRow, i + 1, 1);
    }
    m_pUi->pGridLayout->setContentsMargins(0, 0, 0, 0);
}

void PictureFrame::SetAnimationState(int iState)
{
    m_pUi->pPicLabel->SetAnimationState(iState);
}

void PictureFrame::OnCheckBoxStateChanged(int iState)
{
    // A partially checked box counts as not selected.
    m_bSelected = iState == Qt::Checked;
    emit SignalFrameSelected(m_bSelected);
}

void PictureFrame::OnPicLabelClicked()
{
    // A click selects but doesn't deselect, and repeated clicks on a selected frame send no
    // further signal.
    if (m_bSelected)
        return;
    m_bSelected = true;
    m_pUi->pPicLabel->update();
    emit SignalFrameSelected(true);
}

} // namespace vorel
