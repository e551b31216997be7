#include "Common/ByteLimit.h"

#include <vorel/Common/GuiTextCodec.h>

#include <QVector>

#include <algorithm>
#include <functional>

namespace vorel::detail {
namespace {

/// Where whole characters begin, walking from iEnd towards iBegin: element k is the number of UTF-16 units that
/// k characters take. The last element covers the whole range.
QVector<int> characterSteps(const QString &strText, int iBegin, int iEnd)
{
    QVector<int> steps{0};
    for (int iAt = iEnd; iAt > iBegin;) {
        iAt -= std::min(charUnitsBefore(strText, iAt), iAt - iBegin);
        steps.append(iEnd - iAt);
    }
    return steps;
}

/// The first step at which the text fits, or -1 when not even the last does. Fitting grows with the step.
int firstFittingStep(const QVector<int> &steps, const std::function<bool(int)> &fitsWithout)
{
    if (!fitsWithout(steps.last()))
        return -1;
    int iLow = 0;
    int iHigh = steps.size() - 1;
    while (iLow < iHigh) {
        const int iMiddle = (iLow + iHigh) / 2;
        if (fitsWithout(steps[iMiddle]))
            iHigh = iMiddle;
        else
            iLow = iMiddle + 1;
    }
    return steps[iLow];
}

} // namespace

int byteLength(const QString &strText, QTextCodec *pCodec)
{
    return ConvertFromUnicode(strText, pCodec).size();
}

int bytesOver(const QString &strText, int iLimit, QTextCodec *pCodec)
{
    if (iLimit < 0)
        return 0;
    return std::max(0, byteLength(strText, pCodec) - iLimit);
}

int charUnitsBefore(const QString &strText, int iEnd)
{
    if (iEnd <= 0 || iEnd > strText.size())
        return 0;
    if (iEnd >= 2 && strText.at(iEnd - 1).isLowSurrogate() && strText.at(iEnd - 2).isHighSurrogate())
        return 2;
    return 1;
}

ByteCut planByteCut(const QString &strText, int iPos, int iLimit, QTextCodec *pCodec)
{
    ByteCut cut;
    if (bytesOver(strText, iLimit, pCodec) == 0)
        return cut;

    iPos = std::clamp(iPos, 0, int(strText.size()));
    const QString strTail = strText.mid(iPos);
    const QStringRef head = strText.leftRef(iPos);
    const auto fitsWithoutBefore = [&](int iUnits) {
        return byteLength(head.left(iPos - iUnits) + strTail, pCodec) <= iLimit;
    };
    cut.iBeforeCursor = firstFittingStep(characterSteps(strText, 0, iPos), fitsWithoutBefore);
    if (cut.iBeforeCursor >= 0)
        return cut;

    // Nothing before the cursor is left, and what stood after it is still too long.
    cut.iBeforeCursor = iPos;
    const auto fitsWithoutEnd = [&](int iUnits) {
        return byteLength(strTail.left(strTail.size() - iUnits), pCodec) <= iLimit;
    };
    cut.iAtEnd = std::max(0, firstFittingStep(characterSteps(strTail, 0, strTail.size()), fitsWithoutEnd));
    return cut;
}

bool fitToBytes(QString &strText, int &iPos, int iLimit, QTextCodec *pCodec)
{
    const ByteCut cut = planByteCut(strText, iPos, iLimit, pCodec);
    if (cut.isEmpty())
        return false;
    iPos = std::clamp(iPos, 0, int(strText.size())) - cut.iBeforeCursor;
    strText.remove(iPos, cut.iBeforeCursor);
    strText.chop(cut.iAtEnd);
    return true;
}

} // namespace vorel::detail
