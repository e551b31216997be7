#pragma once

#include <vorel/Common/UiSingleton.h>
#include <vorel/Export.h>

#include <QString>
#include <QVariant>

namespace vorel {

class TemporaryDataManager;
// One instance for the host and the library: the library exports it, and nobody else instantiates it.
extern template class HALVEX_EXPORT UiSingleton<TemporaryDataManager>;

/// Key/value pairs that last one run of the program, kept in the user's native settings store.
///
/// Reached as UiSingleton<TemporaryDataManager>::Instance(). The store is emptied when that instance is created and
/// again at exit, so a run never sees the values of an earlier one. Keys follow QSettings syntax ("group/key") and
/// get no prefix. Every call opens the store afresh, so a value is visible at once. The store is shared by all
/// processes of the user that use it. For the GUI thread only.
class HALVEX_EXPORT TemporaryDataManager : public UiSingleton<TemporaryDataManager>
{
public:
    void SetValue(const QString &strKey, const QVariant &value);
    /// The default when the key was never set, or was removed.
    QVariant GetValue(const QString &strKey, const QVariant &defaultValue = QVariant()) const;
    /// A group key removes the whole group. A key that does not exist changes nothing.
    void RemoveKey(const QString &strKey);

private:
    friend class UiSingleton<TemporaryDataManager>;

    TemporaryDataManager();
    ~TemporaryDataManager() override;

    void Clear();

    QString m_strOrganization;
};

} // namespace vorel
