#include "Common/LiteralText.h"

#include <QTextDocument>

namespace vorel::detail {

QString literalText(const QString &strText)
{
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpaceNormal) : strText;
}

QString literalMnemonicText(const QString &strText)
{
    return QString(strText).replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace vorel::detail
