#pragma once

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QMouseEvent>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// Small layout files written by hand, and a short text for what a file holds.
namespace fixture {

/// Elements written as "row,column,rowSpan,columnSpan" each, with ids counted from 0; "s:" before an element
/// makes it a spacer.
inline QString elements(const QStringList &cells)
{
    QString strXml;
    for (int i = 0; i < cells.size(); ++i) {
        QString strCell = cells.at(i);
        const bool bSpacer = strCell.startsWith("s:");
        const QStringList n = strCell.remove("s:").split(',');
        strXml += QString(R"(<Element row="%1" column="%2" type="%3" id="%4" columnSpan="%5" rowSpan="%6"/>)")
                      .arg(n.at(0), n.at(1), bSpacer ? "QSpacerItem" : "QWidget", QString::number(i), n.at(3), n.at(2));
    }
    return strXml;
}

/// The cells of a plain grid, row by row.
inline QStringList grid(int iRows, int iColumns)
{
    QStringList cells;
    for (int r = 0; r < iRows; ++r) {
        for (int c = 0; c < iColumns; ++c)
            cells << QString("%1,%2,1,1").arg(r).arg(c);
    }
    return cells;
}

inline QString ones(int iCount)
{
    QStringList items;
    for (int i = 0; i < iCount; ++i)
        items << "1";
    return items.join(',');
}

/// One ElementConfig with a square-free grid of rows x columns; the window count is the element count.
inline QString entry(int iType, const QString &strName, int iRows, int iColumns, const QStringList &cells)
{
    return QString("<ElementConfig><Name>%1</Name><Type>%2</Type><WndSize>%3</WndSize><RowStretch>%4</RowStretch>"
                   "<ColumnStretch>%5</ColumnStretch><ElementItems>%6</ElementItems></ElementConfig>")
        .arg(strName, QString::number(iType), QString::number(cells.size()), ones(iRows), ones(iColumns),
             elements(cells));
}

inline QString plainEntry(int iType, const QString &strName, int iRows, int iColumns)
{
    return entry(iType, strName, iRows, iColumns, grid(iRows, iColumns));
}

/// A drag with the left button from one point to another, with one move between. Test moves of a widget that
/// is not shown only move the cursor, so the events are sent here.
inline void drag(QWidget *pWidget, QPoint from, const QList<QPoint> &path)
{
    auto send = [pWidget](QEvent::Type type, QPoint pos, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, pWidget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(pWidget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (QPoint pos : path)
        send(QEvent::MouseMove, pos, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, path.isEmpty() ? from : path.last(), Qt::NoButton);
}

inline QByteArray file(const QString &strBody)
{
    return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<WidgetLayout>" + strBody.toUtf8() + "</WidgetLayout>\r\n";
}

/// "Type:Name" of every entry, in file order, with the child names of root children that are no entries in
/// brackets: "201:Lobby [Extra]".
inline QString entries(const QByteArray &bytes)
{
    QDomDocument document;
    if (!document.setContent(bytes))
        return "not well-formed";
    QStringList parts;
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != "ElementConfig")
            parts << "[" + e.tagName() + "]";
        else
            parts << e.firstChildElement("Type").text() + ":" + e.firstChildElement("Name").text();
    }
    return parts.join(' ');
}

/// The elements of the entry of that type as "row,column,rowSpan,columnSpan" in file order, ids checked to
/// count from 0 (a wrong id shows as "id?").
inline QString savedCells(const QByteArray &bytes, int iType)
{
    QDomDocument document;
    document.setContent(bytes);
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement("ElementConfig"); !e.isNull();
         e = e.nextSiblingElement("ElementConfig")) {
        if (e.firstChildElement("Type").text().toInt() != iType)
            continue;
        QStringList cells;
        int i = 0;
        const QDomElement items = e.firstChildElement("ElementItems");
        for (QDomElement c = items.firstChildElement(); !c.isNull(); c = c.nextSiblingElement(), ++i) {
            QString strCell =
                QString("%1,%2,%3,%4")
                    .arg(c.attribute("row"), c.attribute("column"), c.attribute("rowSpan"), c.attribute("columnSpan"));
            if (c.attribute("id").toInt() != i || c.attribute("type") != "QWidget")
                strCell += " id?";
            cells << strCell;
        }
        return QString("%1 | %2 | %3 | %4")
            .arg(e.firstChildElement("WndSize").text(), e.firstChildElement("RowStretch").text(),
                 e.firstChildElement("ColumnStretch").text(), cells.join(' '));
    }
    return "none";
}

} // namespace fixture
