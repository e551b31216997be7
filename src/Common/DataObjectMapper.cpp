#include <vorel/Common/DataObjectMapper.h>

#include <QObject>

#include <algorithm>

namespace vorel {
namespace {

// Removes the first occurrence only, as a pointer may have been added twice before the object was destroyed.
void removeFirst(QList<QPointer<QObject>> &objects, QObject *pObject)
{
    const auto found = std::find(objects.begin(), objects.end(), pObject);
    if (found != objects.end())
        objects.erase(found);
}

} // namespace

DataObjectMapper::DataObjectMapper() = default;

DataObjectMapper::DataObjectMapper(const DataObjectMapper &other) = default;

DataObjectMapper &DataObjectMapper::operator=(const DataObjectMapper &other) = default;

DataObjectMapper::~DataObjectMapper() = default;

void DataObjectMapper::AddMapping(unsigned int uKey, const QByteArray &propertyName, QObject *pObject)
{
    ObjectMapperParam *pMapping = MappedStructAt(uKey);
    if (!pMapping) {
        m_mappings.append({uKey, propertyName, QVariant(), {pObject}});
        return;
    }
    if (!pObject || pMapping->objects.contains(pObject))
        return;
    pMapping->objects.append(pObject);
    if (pMapping->value.isValid())
        pObject->setProperty(pMapping->propertyName.constData(), pMapping->value);
}

bool DataObjectMapper::SetMappedValue(unsigned int uKey, const QVariant &value)
{
    ObjectMapperParam *pMapping = MappedStructAt(uKey);
    if (!pMapping)
        return false;
    pMapping->value = value;
    // Take a copy: setting a property may run host code that changes this mapper.
    const QByteArray propertyName = pMapping->propertyName;
    pMapping->objects.removeAll(nullptr);
    const QList<QPointer<QObject>> objects = pMapping->objects;
    for (const QPointer<QObject> &pObject : objects) {
        if (pObject)
            pObject->setProperty(propertyName.constData(), value);
    }
    return true;
}

QVariant DataObjectMapper::GetMappedValue(unsigned int uKey) const
{
    const ObjectMapperParam *pMapping = MappedStructAt(uKey);
    return pMapping ? pMapping->value : QVariant();
}

void DataObjectMapper::RemoveMapping(unsigned int uKey)
{
    const auto found = std::find_if(m_mappings.begin(), m_mappings.end(),
                                    [uKey](const ObjectMapperParam &mapping) { return mapping.uKey == uKey; });
    if (found != m_mappings.end())
        m_mappings.erase(found);
}

void DataObjectMapper::RemoveMapping(unsigned int uKey, QObject *pObject)
{
    ObjectMapperParam *pMapping = MappedStructAt(uKey);
    if (pMapping && pObject)
        removeFirst(pMapping->objects, pObject);
}

void DataObjectMapper::RemoveMapping(QObject *pObject)
{
    if (!pObject)
        return;
    for (ObjectMapperParam &mapping : m_mappings)
        removeFirst(mapping.objects, pObject);
}

void DataObjectMapper::ClearAllMappingObjects()
{
    for (ObjectMapperParam &mapping : m_mappings)
        mapping.objects.clear();
}

void DataObjectMapper::ClearAllMapping()
{
    m_mappings.clear();
}

const DataObjectMapper::ObjectMapperParam *DataObjectMapper::MappedStructAt(unsigned int uKey) const
{
    for (const ObjectMapperParam &mapping : m_mappings) {
        if (mapping.uKey == uKey)
            return &mapping;
    }
    return nullptr;
}

DataObjectMapper::ObjectMapperParam *DataObjectMapper::MappedStructAt(unsigned int uKey)
{
    return const_cast<ObjectMapperParam *>(std::as_const(*this).MappedStructAt(uKey));
}

} // namespace vorel
