#pragma once

#include <vorel/Export.h>

#include <QVariant>

namespace vorel {

/// Two variants: a key and its value, or simply a first and a second value.
struct HALVEX_EXPORT PairData
{
    PairData();
    PairData(const QVariant &first, const QVariant &second);
    PairData(const PairData &other);
    PairData &operator=(const PairData &other);
    virtual ~PairData();

    void SetFirst(const QVariant &first);
    QVariant GetFirst() const;
    void SetSecond(const QVariant &second);
    QVariant GetSecond() const;

    /// Both firsts and both seconds compare equal, as QVariant compares them.
    bool operator==(const PairData &other) const;

    QVariant first;
    QVariant second;
};

} // namespace vorel
