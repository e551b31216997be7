#include "Theme.h"

#include <QApplication>
#include <QDir>
#include <QMap>
#include <QPalette>
#include <QRegularExpression>

namespace showcase {
namespace {

const QMap<QString, QString> &namedColors()
{
    static const QMap<QString, QString> colors = {
        {"sunken", "#0f1218"},   // fields, views and video panes
        {"window", "#161a22"},   // behind everything
        {"panel", "#1e232d"},    // cards, dialogs and popups
        {"raised", "#2a313e"},   // buttons, headers and title bars
        {"hover", "#364052"},    // whatever is under the mouse
        {"border", "#3a4354"},   // outlines and grid lines
        {"text", "#dde3ec"},     // what is read
        {"muted", "#97a3b6"},    // captions and hints
        {"disabled", "#667085"}, // what cannot be used
        {"accent", "#2f81f7"},   // the default action, focus and check marks
        {"selected", "#24487c"}, // behind selected rows and text
        {"good", "#3fb97a"},     // online, recorded
        {"warning", "#e8a33d"},  // motion, tips
        {"error", "#e5534b"},    // alarms, refused input
    };
    return colors;
}

QPalette darkPalette()
{
    QPalette palette(themeColor("raised"), themeColor("panel"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, themeColor("text"));
        palette.setColor(QPalette::Disabled, role, themeColor("disabled"));
    }
    palette.setColor(QPalette::Base, themeColor("sunken"));
    palette.setColor(QPalette::AlternateBase, themeColor("window"));
    palette.setColor(QPalette::ToolTipBase, themeColor("raised"));
    palette.setColor(QPalette::PlaceholderText, themeColor("disabled"));
    palette.setColor(QPalette::Highlight, themeColor("selected"));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, themeColor("accent").lighter(125));
    return palette;
}

/// All sheets in one. Their names begin with a number, so that those of higher areas come later and win.
QString styleSheet()
{
    QString strSheet;
    for (const QFileInfo &info : QDir(":/theme").entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            strSheet += QString::fromUtf8(file.readAll());
    }
    for (auto it = namedColors().begin(); it != namedColors().end(); ++it)
        strSheet.replace(QRegularExpression('@' + it.key() + "\\b"), it.value());
    return strSheet;
}

} // namespace

void applyTheme()
{
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("DejaVu Sans", 9));
    QApplication::setPalette(darkPalette());
    qApp->setStyleSheet(styleSheet());
}

QColor themeColor(const QString &strName)
{
    return namedColors().value(strName);
}

} // namespace showcase
