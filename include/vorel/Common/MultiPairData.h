#pragma once

#include <vorel/Common/PairData.h>
#include <vorel/Export.h>

#include <QList>
#include <QMetaType>
#include <QVector>

namespace vorel {

/// A small key/value store: pairs of variants in the order of insertion.
///
/// Keys are compared as QVariant compares them, which converts between types (the key 1 finds "1"), so the pairs
/// are searched in order, from the first. A key occurs once as long as only InsertPairData() adds pairs. A key
/// stored with an invalid value reads back the same as one never stored. Copies share the pairs until one of them
/// changes.
///
/// Qt knows it, and a list of it, as "vorel::MultiPairData" and "QList<vorel::MultiPairData>", for QVariant.
class HALVEX_EXPORT MultiPairData
{
public:
    MultiPairData();
    MultiPairData(const MultiPairData &other);
    MultiPairData &operator=(const MultiPairData &other);
    virtual ~MultiPairData();

    /// Replaces the value of an existing key, in its place, or removes the pair when the value is invalid.
    /// A new key is appended, even with an invalid value.
    void InsertPairData(const QVariant &key, const QVariant &value);
    void RemovePairData(const QVariant &key);
    /// The value of the key, or an invalid variant.
    QVariant GetPairData(const QVariant &key) const;

private:
    int indexOf(const QVariant &key) const;

    QVector<PairData> m_pairs;
};

} // namespace vorel

Q_DECLARE_METATYPE(vorel::MultiPairData)
Q_DECLARE_METATYPE(QList<vorel::MultiPairData>)
