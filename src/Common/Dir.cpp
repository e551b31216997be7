#include <vorel/Common/Dir.h>

#include <QDir>
#include <QFile>

namespace vorel {
namespace {

// Read, write and execute for owner, user, group and other.
constexpr QFileDevice::Permissions kEveryRight = QFileDevice::Permissions(0x7777);

} // namespace

bool Dir::MkDir(const QString &strPath)
{
    if (!QDir().mkdir(strPath))
        return false;
    return QFile::setPermissions(strPath, QFile::permissions(strPath) | kEveryRight);
}

bool Dir::MkPath(const QString &strPath)
{
    return QDir().mkpath(strPath);
}

} // namespace vorel
