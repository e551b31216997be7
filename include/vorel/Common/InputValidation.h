#pragma once

#include <vorel/Export.h>

#include <QString>

/// \file
/// Checks of what a user typed into address and name fields. All are pure functions of their arguments.
///
/// Address parts are read as QString::toUInt reads them, so " 1", "+1" and "001" pass as parts.

namespace vorel {

/// Dotted IPv4: exactly four parts, each 0 to 255.
HALVEX_EXPORT bool ParseIp4(const QString &strText);
/// As ParseIp4(), and the last part is neither 0 nor 255: a host, not a network or broadcast address.
HALVEX_EXPORT bool ParseIp4Detach0(const QString &strText);
/// "0.0.0.0" (no gateway), or a text that ParseIp4Detach0() accepts.
HALVEX_EXPORT bool IsIPv4Gateway(const QString &strText);
/// As ParseIp4(), with a first part of 1 to 223: no "this network", no multicast or reserved class.
HALVEX_EXPORT bool IsAvailableIpv4(const QString &strText);

/// IPv6 text, with an optional zone ("fe80::1%eth0") and an optional dotted IPv4 tail ("::ffff:1.2.3.4").
///
/// Refuses more than one "::", and more than eight groups, where an IPv4 tail counts as two and a "::" as at
/// least one.
HALVEX_EXPORT bool ParseIpv6(const QString &strText);

/// The zero-padded form of a valid IPv4 text ("192.168.001.002"); empty for anything else.
HALVEX_EXPORT QString IPToFullString(const QString &strText);
/// Removes the leading zeros of each part of a four-part text ("010.000.000.001" gives "10.0.0.1"). Other texts
/// come back unchanged; neither ranges nor characters are checked.
HALVEX_EXPORT QString FullStringToIP(const QString &strText);

/// A contiguous IPv4 netmask from 0.0.0.0 to 255.255.255.252. The masks of /31 and /32 are refused.
HALVEX_EXPORT bool IsNetMask(const QString &strText);

/// An IPv4 multicast address, 224.0.0.0 to 239.255.255.255, at the very start of the text. Whatever follows
/// the fourth number is not looked at.
HALVEX_EXPORT bool ParseIpv4Multicast(const QString &strText);
/// ParseIpv6Multicast() or ParseIpv4Multicast().
HALVEX_EXPORT bool IsMulticast(const QString &strText);
/// Accepts any text that ParseIpv6() accepts, multicast or not: fields rely on that.
HALVEX_EXPORT bool ParseIpv6Multicast(const QString &strText);

/// Six pairs of hexadecimal digits joined by ":", such as "00:1A:2b:3C:4d:5E".
HALVEX_EXPORT bool ParseMacAddress(const QString &strText);

/// True unless the text holds one of ' \ / : * ? " < > |. The empty text is valid.
HALVEX_EXPORT bool IsInputValid(const QString &strText);
/// As IsInputValid(), but the apostrophe is allowed.
HALVEX_EXPORT bool IsInputValidV2(const QString &strText);

/// The text in double quotes, with every "&quot;" in it turned into a double quote too.
HALVEX_EXPORT QString ParseUrl(const QString &strText);

/// False for the 30th and 31st of February and the 31st of April, June, September and November; true for
/// everything else. There is no leap-year rule and no range check.
HALVEX_EXPORT bool ParseMonthValid(int iMonth, int iDay);

} // namespace vorel
