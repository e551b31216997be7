#pragma once

#include <QTest>

#include <functional>
#include <memory>

namespace support {

/// Runs a test object in a process of known habits: offscreen unless told otherwise, Fusion style, UTC, the C
/// locale with UTF-8, and settings and temporary folders of its own.
int runTest(int argc, char **argv, const std::function<std::unique_ptr<QObject>()> &makeTest);

/// Changes the time zone of the whole process, for example to "Europe/Berlin".
void setTimeZone(const char *szZone);

} // namespace support

#define HALVEX_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        return support::runTest(argc, argv, [] { return std::make_unique<TestClass>(); });                             \
    }
