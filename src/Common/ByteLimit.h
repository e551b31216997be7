#pragma once

#include <QString>

class QTextCodec;

/// Byte limits: a text's length is the size of its encoding in a codec (the GUI text codec when the codec is
/// null), and a limit below 0 means no limit. Text is only ever cut at whole characters: a surrogate pair counts
/// as one character.
namespace vorel::detail {

/// The size of the text encoded with the codec.
int byteLength(const QString &strText, QTextCodec *pCodec);

/// By how many bytes the text is too long for the limit; 0 when it fits or there is no limit.
int bytesOver(const QString &strText, int iLimit, QTextCodec *pCodec);

/// The UTF-16 units of the one character that ends at iEnd: 2 for a whole surrogate pair, 1 otherwise, and 0
/// at the start of the text.
int charUnitsBefore(const QString &strText, int iEnd);

/// What fitToBytes() removes, in UTF-16 units.
struct ByteCut
{
    /// Removed right before the cursor: [iPos - iBeforeCursor, iPos).
    int iBeforeCursor = 0;
    /// Removed at the end of the text, after the cut before the cursor. Only when that took everything before
    /// the cursor and the text still did not fit.
    int iAtEnd = 0;

    bool isEmpty() const { return iBeforeCursor == 0 && iAtEnd == 0; }
};

/// The fewest whole characters to remove, first before the cursor and, once nothing is left there, from the end,
/// for the text to fit. Binary-searched: a paste of many kilobytes costs a few encodings, not one per character.
ByteCut planByteCut(const QString &strText, int iPos, int iLimit, QTextCodec *pCodec);

/// Removes what planByteCut() plans. The cursor moves back over the cut before it, so it ends at 0 when the end
/// was cut too. Returns whether anything was removed.
bool fitToBytes(QString &strText, int &iPos, int iLimit, QTextCodec *pCodec);

} // namespace vorel::detail
