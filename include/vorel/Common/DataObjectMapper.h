#pragma once

#include <vorel/Export.h>

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QVariant>

class QObject;

namespace vorel {

/// Binds numeric keys to a property of any number of objects, and sets a value on all objects of a key at once.
///
/// The mapper owns none of its objects. One that is destroyed drops out of its list at the next SetMappedValue().
/// A key keeps its property name and its last value when its objects go, and hands the value to objects added
/// later.
class HALVEX_EXPORT DataObjectMapper
{
public:
    DataObjectMapper();
    DataObjectMapper(const DataObjectMapper &other);
    DataObjectMapper &operator=(const DataObjectMapper &other);
    ~DataObjectMapper();

    /// A new key takes the property name, and the object even when it is null. For a known key the name is
    /// ignored: the object joins the key unless it is null or there already, and takes the key's value at once
    /// when one is set.
    void AddMapping(unsigned int uKey, const QByteArray &propertyName, QObject *pObject);
    /// Stores the value and sets it on every live object of the key. False when the key is unknown.
    bool SetMappedValue(unsigned int uKey, const QVariant &value);
    /// The last value set for the key; invalid for an unknown key.
    QVariant GetMappedValue(unsigned int uKey) const;

    /// Forgets the key, its objects and its value.
    void RemoveMapping(unsigned int uKey);
    /// Takes the object from the key. A null object or an unknown key changes nothing.
    void RemoveMapping(unsigned int uKey, QObject *pObject);
    /// Takes the object from every key.
    void RemoveMapping(QObject *pObject);
    /// Empties the object list of every key; keys, names and values stay.
    void ClearAllMappingObjects();
    void ClearAllMapping();

private:
    struct ObjectMapperParam
    {
        unsigned int uKey = ~0u;
        QByteArray propertyName;
        QVariant value;
        QList<QPointer<QObject>> objects;
    };

    const ObjectMapperParam *MappedStructAt(unsigned int uKey) const;
    ObjectMapperParam *MappedStructAt(unsigned int uKey);

    QList<ObjectMapperParam> m_mappings;
};

} // namespace vorel
