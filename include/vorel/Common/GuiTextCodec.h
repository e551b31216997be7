#pragma once

#include <vorel/Export.h>

#include <QByteArray>
#include <QLocale>
#include <QString>

class QTextCodec;

/// \file
/// The one text codec and the one locale that the whole library shows and checks text with.
///
/// Every maximum length in this library (of an edit, a validator, a dialog field) is a number of bytes of the text
/// encoded with a codec: the GUI text codec unless the limiting object was given another one. An object that limits
/// a length takes the GUI text codec when it is built and keeps it, so InitGuiTextCodec() changes the counting of
/// objects built afterwards only. With GB2312 a Chinese character counts two bytes, with UTF-8 three.
///
/// Both values start as the system's (its locale codec and QLocale::system()) when the library is loaded. They are
/// read and written on the GUI thread only; nothing is told when they change.
namespace vorel {

/// Replaces the GUI text codec. A null codec is ignored: every user expects a valid one. Qt keeps its codecs for
/// the life of the process, so the pointer is not owned.
HALVEX_EXPORT void InitGuiTextCodec(QTextCodec *pCodec);

/// Copies the locale into the GUI locale. The calendars take it when they are built.
HALVEX_EXPORT void InitGuiLocale(const QLocale &locale);

HALVEX_EXPORT QTextCodec *GetGuiTextCodec();

/// A copy: changing it leaves the GUI locale as it was.
HALVEX_EXPORT QLocale GetGuiLocale();

/// Decodes a NUL-terminated byte string. A null codec stands for the GUI text codec of the moment.
HALVEX_EXPORT QString ConvertToUnicode(const char *szData, QTextCodec *pCodec);

/// Encodes the text. A null codec stands for the GUI text codec of the moment. Its size is the text's length
/// under a byte limit; an empty text gives an empty array.
HALVEX_EXPORT QByteArray ConvertFromUnicode(const QString &strText, QTextCodec *pCodec);

} // namespace vorel
