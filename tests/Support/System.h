#pragma once

#include <QStringList>

#include <sys/resource.h>

namespace support {

/// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &strPath);

/// Creates or replaces a file, and the folders that lead to it.
void writeFile(const QString &strPath, const QByteArray &bytes);

struct ToolResult
{
    int iExitCode = -1; ///< Stays -1 when the program did not start, crashed or hung.
    QByteArray output;
};

/// Runs another program to its end.
ToolResult runTool(const QString &strProgram, const QStringList &arguments, const QByteArray &input = {});

/// While it lives, a write past the given file size fails as on a full disk. Unlike chmod, that stops root too.
class FullDisk
{
public:
    explicit FullDisk(rlim_t nBytes = 0);
    ~FullDisk();

private:
    Q_DISABLE_COPY(FullDisk)

    rlimit m_limitBefore = {};
};

} // namespace support
