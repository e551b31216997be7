/*
 * Builds menu entries that show a picture in place of text. Each entry gets a text of blanks as
 * wide as its picture, so that QMenu's own layout reserves the room. paintEvent() then lets QMenu
 * draw the whole menu and puts the pictures over the blanks.
 */
#include <vorel/Windows/LanguageMenu.h>

#include "Common/LogicalSize.h"
#include "Windows/LanguageAction.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace vorel {
namespace {

constexpr int kBlankFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

// The narrowest run of blank pairs that the menu measures at least as wide as the picture.
QString blanksAsWideAs(const QFontMetrics &metrics, int iWidth)
{
    QString strBlanks;
    // With blanks 4 pixels wide, a 30-pixel picture takes four pairs: three measure 24, four
    // measure 32. A width of 0 gives an empty text.
    while (metrics.boundingRect(QRect(), kBlankFlags, strBlanks).width() < iWidth)
        strBlanks += QLatin1String("  ");
    return strBlanks;
}

} // namespace

LanguageMenu::LanguageMenu(QWidget *parent)
    : Menu(parent)
{}

LanguageMenu::LanguageMenu(const QString &title, QWidget *parent)
    : Menu(title, parent)
{}

LanguageMenu::~LanguageMenu() = default;

QAction *LanguageMenu::AddLanguageAction(const QPixmap &pixmap)
{
    auto *pAction = new CLanguageAction(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, pAction);
    // Measured once, with the font the menu has now; a later change of font does not adjust the
    // blanks.
    pAction->setText(blanksAsWideAs(option.fontMetrics, detail::logicalSize(pixmap).width()));
    pAction->m_pixmap = pixmap;
    addAction(pAction);
    return pAction;
}

QAction *LanguageMenu::AddLanguageAction(const QIcon &icon, const QPixmap &pixmap)
{
    QAction *pAction = AddLanguageAction(pixmap);
    pAction->setIcon(icon);
    return pAction;
}

void LanguageMenu::paintEvent(QPaintEvent *pEvent)
{
    QMenu::paintEvent(pEvent);

    QPainter painter(this);
    const auto menuActions = actions();
    for (QAction *pAction : menuActions) {
        const auto *pLanguage = qobject_cast<CLanguageAction *>(pAction);
        if (!pLanguage)
            continue;
        const QRect entry = actionGeometry(pAction);
        QStyleOptionMenuItem option;
        initStyleOption(&option, pAction);
        // The picture starts behind the icon column, which counts as at least 12 pixels, and a gap
        // of 5: with icons 20 wide and an entry at x 0, it starts at 25.
        const QRect picture(QPoint(entry.left() + qMax(option.maxIconWidth, 12) + 5, entry.top()),
                            QPoint(entry.width() - 1, entry.bottom()));
        // Mirrors the place within the entry for a right-to-left menu. Only the corner is used, so
        // the pixmap is neither scaled nor clipped to this rectangle.
        const QRect shown = QStyle::visualRect(option.direction, entry, picture);
        painter.drawPixmap(shown.topLeft(), pLanguage->m_pixmap);
    }
}

} // namespace vorel
