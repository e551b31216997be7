#include <vorel/Common/MultiPairData.h>
#include <vorel/Common/PairData.h>

#include <algorithm>

namespace vorel {
namespace {

// Hosts look the list up by name, for example to queue it through a string connection.
const int g_iMetaTypes = (qRegisterMetaType<MultiPairData>("vorel::MultiPairData"),
                          qRegisterMetaType<QList<MultiPairData>>("QList<vorel::MultiPairData>"));

} // namespace

PairData::PairData() = default;

PairData::PairData(const QVariant &first, const QVariant &second)
    : first(first)
    , second(second)
{}

PairData::PairData(const PairData &other) = default;

PairData &PairData::operator=(const PairData &other) = default;

PairData::~PairData() = default;

void PairData::SetFirst(const QVariant &value)
{
    first = value;
}

QVariant PairData::GetFirst() const
{
    return first;
}

void PairData::SetSecond(const QVariant &value)
{
    second = value;
}

QVariant PairData::GetSecond() const
{
    return second;
}

bool PairData::operator==(const PairData &other) const
{
    return first == other.first && second == other.second;
}

MultiPairData::MultiPairData() = default;

MultiPairData::MultiPairData(const MultiPairData &other) = default;

MultiPairData &MultiPairData::operator=(const MultiPairData &other) = default;

MultiPairData::~MultiPairData() = default;

void MultiPairData::InsertPairData(const QVariant &key, const QVariant &value)
{
    const int iIndex = indexOf(key);
    if (iIndex < 0) {
        m_pairs.append(PairData(key, value));
    } else if (!value.isValid()) {
        m_pairs.remove(iIndex);
    } else if (m_pairs.at(iIndex).second != value) {
        m_pairs[iIndex].second = value;
    }
}

void MultiPairData::RemovePairData(const QVariant &key)
{
    const int iIndex = indexOf(key);
    if (iIndex >= 0)
        m_pairs.remove(iIndex);
}

QVariant MultiPairData::GetPairData(const QVariant &key) const
{
    const int iIndex = indexOf(key);
    return iIndex < 0 ? QVariant() : m_pairs.at(iIndex).second;
}

int MultiPairData::indexOf(const QVariant &key) const
{
    // A converting comparison has no hash, so the search stays linear.
    const auto found =
        std::find_if(m_pairs.cbegin(), m_pairs.cend(), [&](const PairData &pair) { return pair.first == key; });
    return found == m_pairs.cend() ? -1 : int(found - m_pairs.cbegin());
}

} // namespace vorel
