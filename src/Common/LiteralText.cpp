#include "Common/LiteralText.h"

#include <QTextDocument>

namespace vorel::detail {

QString literalText(const QString &strText)
{
    return Qt::mightBeRichText(strText) ? Qt::convertFromPlainText(strText, Qt::WhiteSpaceNormal) : strText;
}

} // namespace vorel::detail
