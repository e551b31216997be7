#include <vorel/Common/ShareTools.h>

#include "Common/Platform/Platform.h"
#include "Common/SafeFile.h"

#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QStyle>
#include <QTextCodec>

#include <cmath>

namespace ShareTools {
namespace {

constexpr double kTolerance = 1e-4;
constexpr qint64 kLastPartLimit = 256;

QTextCodec *systemCodec()
{
    // No platform here names a codec "System"; the locale's codec is what that name stands for.
    static QTextCodec *const pCodec = [] {
        QTextCodec *pNamed = QTextCodec::codecForName("System");
        return pNamed ? pNamed : QTextCodec::codecForLocale();
    }();
    return pCodec;
}

enum class Piece { First, Last, AllButFirst, AllButLast };

QString pathPiece(const QString &strPath, bool bSingle, bool bTrim, Piece piece)
{
    if (strPath.isEmpty())
        return strPath;
    QString strNormal = QString(strPath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (bTrim && strNormal.endsWith(QLatin1Char('/')))
        strNormal.chop(1);
    QStringList parts = strNormal.split(QLatin1Char('/'));
    if (parts.size() == 1)
        return bSingle ? parts.first() : QString();
    switch (piece) {
    case Piece::First:
        return parts.first();
    case Piece::Last:
        return parts.last();
    case Piece::AllButFirst:
        parts.removeFirst();
        break;
    case Piece::AllButLast:
        parts.removeLast();
        break;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace

ShareLayoutClearner &ShareLayoutClearner::operator<<(QLayout *pLayout)
{
    clearLayoutRealize(pLayout);
    return *this;
}

void ShareLayoutClearner::clearLayoutRealize(QLayout *pLayout)
{
    clearLayout(pLayout);
}

ShareStyleReloader &ShareStyleReloader::operator<<(QWidget *pWidget)
{
    reloadStyleRealize(pWidget);
    return *this;
}

void ShareStyleReloader::reloadStyleRealize(QWidget *pWidget)
{
    reloadStyle(pWidget);
}

MessgaeDebugger &MessgaeDebugger::operator<<(const QString &strMessage)
{
    debugMessageRealize(strMessage);
    return *this;
}

void MessgaeDebugger::debugMessageRealize(const QString &strMessage)
{
    debugMessage(strMessage);
}

ShareLayoutClearner clearLayout()
{
    return {};
}

void clearLayout(QLayout *pLayout)
{
    if (!pLayout)
        return;
    while (QLayoutItem *pItem = pLayout->takeAt(0))
        delete pItem;
}

ShareStyleReloader reloadStyle()
{
    return {};
}

void reloadStyle(QWidget *pWidget)
{
    if (!pWidget)
        return;
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

MessgaeDebugger debugMessage()
{
    return {};
}

void debugMessage(const QString &) {}

void addWidgetToListWidget(QListWidget *pList, QWidget *pWidget, QListWidgetItem *pItem)
{
    if (!pList || !pItem)
        return;
    pList->addItem(pItem);
    pList->setItemWidget(pItem, pWidget);
}

bool getListItemFromWidget(QListWidget *pList, QWidget *pWidget, QListWidgetItem **ppItem)
{
    QListWidgetItem *pFound = nullptr;
    for (int iRow = 0; pList && pWidget && !pFound && iRow < pList->count(); ++iRow) {
        QListWidgetItem *pItem = pList->item(iRow);
        if (pList->itemWidget(pItem) == pWidget)
            pFound = pItem;
    }
    if (ppItem)
        *ppItem = pFound;
    return pFound != nullptr;
}

QString getIPAdress(const QString &strAddress, int iOffset)
{
    QStringList parts = strAddress.trimmed().split(QLatin1Char('.'));
    if (parts.size() < 4)
        return strAddress;
    parts = parts.mid(0, 4);
    // 64 bits, so that no offset overflows.
    qint64 iThird = parts[2].toInt();
    const qint64 iFourth = parts[3].toInt() + qint64(iOffset);
    if (iFourth >= kLastPartLimit) {
        iThird += iFourth / kLastPartLimit;
        const bool bFull = iThird >= kLastPartLimit;
        parts[2] = bFull ? QStringLiteral("255") : QString::number(iThird);
        parts[3] = bFull ? QStringLiteral("255") : QString::number(iFourth % kLastPartLimit);
    } else {
        parts[3] = QString::number(iFourth);
    }
    return parts.join(QLatin1Char('.'));
}

quintptr getPointerAddress(void *pPointer)
{
    return reinterpret_cast<quintptr>(pPointer);
}

QString decodeFromSytemEncode(const QByteArray &bytes)
{
    return systemCodec() ? systemCodec()->toUnicode(bytes) : QString();
}

QByteArray encodeToSytemCodec(const QString &strText)
{
    return systemCodec() ? systemCodec()->fromUnicode(strText) : QByteArray();
}

QByteArray getFileContent(const QString &strPath)
{
    QFile file(strPath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return file.readAll();
}

bool saveFileContent(const QString &strPath, const QByteArray &data)
{
    return QFile::exists(strPath) && vorel::detail::replaceFileContents(strPath, data);
}

bool rectIn(const QRectF &rect, const QPointF &point)
{
    return point.x() - rect.left() > -kTolerance && rect.left() + rect.width() - point.x() > -kTolerance
           && rect.top() + rect.height() - point.y() > -kTolerance && point.y() - rect.top() > -kTolerance;
}

QPointF getLinearFocus(const QLineF &line1, const QLineF &line2)
{
    const double dx1 = line1.x2() - line1.x1();
    const double dx2 = line2.x1() - line2.x2();
    const double k2 = (line2.y1() - line2.y2()) / dx2;
    const double b2 = line2.y2() - line2.x2() * k2;
    if (std::abs(dx1) < kTolerance)
        return {line1.x2(), b2 + line1.x2() * k2};

    const double k1 = (line1.y2() - line1.y1()) / dx1;
    const double b1 = line1.y1() - line1.x1() * k1;
    if (std::abs(dx2) < kTolerance)
        return {line2.x1(), b1 + line2.x1() * k1};

    const double x = (b2 - b1) / (k1 - k2);
    return {x, (k2 * x + b2 + k1 * x + b1) / 2};
}

QString getFirstPath(const QString &strPath, bool bSingle, bool bTrim)
{
    return pathPiece(strPath, bSingle, bTrim, Piece::First);
}

QString getLastPath(const QString &strPath, bool bSingle, bool bTrim)
{
    return pathPiece(strPath, bSingle, bTrim, Piece::Last);
}

QString removeFirstPath(const QString &strPath, bool bSingle, bool bTrim)
{
    return pathPiece(strPath, bSingle, bTrim, Piece::AllButFirst);
}

QString removeLastPath(const QString &strPath, bool bSingle, bool bTrim)
{
    return pathPiece(strPath, bSingle, bTrim, Piece::AllButLast);
}

bool capsOn()
{
    return vorel::detail::isCapsLockOn();
}

} // namespace ShareTools
