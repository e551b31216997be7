#include <vorel/Common/TemporaryDataManager.h>

#include <QSettings>

namespace vorel {

template class UiSingleton<TemporaryDataManager>;

namespace {

const QString g_strOrganization = QStringLiteral("_Kelvra_TemporaryData_");

// No settings object stays open: each step opens the store, does its work, and the destructor writes it out.
QSettings openStore(const QString &strOrganization)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, strOrganization, QString());
}

} // namespace

TemporaryDataManager::TemporaryDataManager()
    : m_strOrganization(g_strOrganization)
{
    Clear();
}

TemporaryDataManager::~TemporaryDataManager()
{
    Clear();
}

void TemporaryDataManager::SetValue(const QString &strKey, const QVariant &value)
{
    // The store writes the value out as it is destroyed at the end of the statement.
    openStore(m_strOrganization).setValue(strKey, value); // clazy:exclude=writing-to-temporary
}

QVariant TemporaryDataManager::GetValue(const QString &strKey, const QVariant &defaultValue) const
{
    return openStore(m_strOrganization).value(strKey, defaultValue);
}

void TemporaryDataManager::RemoveKey(const QString &strKey)
{
    openStore(m_strOrganization).remove(strKey);
}

void TemporaryDataManager::Clear()
{
    openStore(m_strOrganization).clear();
}

} // namespace vorel
