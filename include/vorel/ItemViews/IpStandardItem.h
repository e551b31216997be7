#pragma once

#include <vorel/Export.h>

#include <QStandardItem>

namespace vorel {

/// A standard item that sorts dotted IPv4 address texts by their numbers: 192.168.1.9 before 192.168.1.10.
///
/// The comparison always reads the items' texts, whatever the model's sort role. Each of the first four
/// dot-separated parts counts as the number it starts with (0 without digits, and a missing part is 0), so
/// 192.168.001.010 and 192.168.1.10 are equal and a host name without dots sorts as 0.0.0.0. Addresses with a
/// part above 999 or below 0 are ordered by a text key in which every part has at least three digits.
class HALVEX_EXPORT IpStandardItem : public QStandardItem
{
public:
    explicit IpStandardItem(const QString &strText);
    IpStandardItem(const QIcon &icon, const QString &strText);
    explicit IpStandardItem(int iRows, int iColumns = 1);
    IpStandardItem(const IpStandardItem &other);
    IpStandardItem &operator=(const IpStandardItem &other);

    bool operator<(const QStandardItem &other) const override;
};

} // namespace vorel
