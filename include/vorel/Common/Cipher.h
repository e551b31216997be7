#pragma once

#include <vorel/Export.h>

#include <QByteArray>
#include <QString>

/// \file
/// Triple DES with the caller's key, and the SHA-1 digest. Stored and sent bytes depend on every detail below, so
/// these are fixed as they are.
///
/// The key: its UTF-8 bytes, cut to as many bytes as the key has UTF-16 units (so a key beyond ASCII loses the end
/// of its UTF-8 form), then cut or filled with zero bytes to 24. The three thirds are the three DES keys, used as
/// they are: weak and zero keys are not refused. Every 8-byte block is enciphered on its own (ECB), in
/// encrypt-decrypt-encrypt form.
namespace vorel {

/// Pads the data to the next multiple of 8 with PKCS#5 padding (a whole block of 8s when it already is one) and
/// enciphers it. The result is 1 to 8 bytes longer than the data.
HALVEX_EXPORT QByteArray tripleDES_cipher(const QString &strKey, const QByteArray &data);

/// Deciphers as many bytes as it is given. The padding is NOT removed: the last byte says how many bytes to strip.
/// A wrong key gives wrong bytes, not an error; a length that is no multiple of 8 leaves a meaningless tail.
HALVEX_EXPORT QByteArray tripleDES_plain(const QString &strKey, const QByteArray &data);

/// The 20-byte SHA-1 digest of a NUL-terminated text, raw (neither hexadecimal nor Base64). A null text counts as
/// empty. Empty when the digest could not be computed.
HALVEX_EXPORT QByteArray sha1_cipher(char *szText);

} // namespace vorel
