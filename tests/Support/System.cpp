/*
 * Gives tests plain access to files, child processes and the process's file size limit. Failures
 * show up as empty results or a warning.
 */
#include "Support/System.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>

namespace support {

QByteArray readFile(const QString &strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &strPath, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("Cannot write %s", qPrintable(strPath));
}

ToolResult runTool(const QString &strProgram, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(strProgram, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    // A tool that reads its input to the end would otherwise wait for more until waitForFinished()
    // times out.
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput()};
}

FullDisk::FullDisk(rlim_t nBytes)
{
    // By default this signal kills the process; ignored, it lets the write return an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_limitBefore);
    // Only the soft limit changes. Lowering the hard one could not be undone without privileges.
    const rlimit limit = {nBytes, m_limitBefore.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_limitBefore);
}

} // namespace support
