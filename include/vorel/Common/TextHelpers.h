#pragma once

#include <vorel/Export.h>

#include <QEvent>
#include <QString>

/// \file
/// Numbers turned into texts, and a text splice.

namespace vorel {

/// The local time's offset from UTC now, in seconds; positive east of Greenwich (UTC+8 gives 28800).
HALVEX_EXPORT int GetUtcOffsetSeconds();

/// A file size as the default QLocale writes it, such as "1.5 KB" or "1,023 bytes".
///
/// `strUnit` is "TB", "GB", "MB", "KB" or "bytes"; any other text picks the largest unit that the size reaches
/// (1024 bytes make a KB). Units above bytes show `iPrecision` decimals, and a size that is not 0 never shows
/// as 0: 1 byte in GB with precision 2 is "0.01 GB".
HALVEX_EXPORT QString GetFileSize(quint64 uSize, const QString &strUnit, int iPrecision);

/// The name of a common event type, such as "MouseButtonPress"; the number for the others ("1000").
HALVEX_EXPORT QString GetEventName(QEvent::Type type);

/// The text with `iCount` characters from `iPosition` on replaced.
HALVEX_EXPORT QString ReplaceString(QString strText, int iPosition, int iCount, const QString &strReplacement);

} // namespace vorel
