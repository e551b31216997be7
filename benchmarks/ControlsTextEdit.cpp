/*
 * Compares pasting a 200 kB log into the library's text edit, limited to 1,000 bytes, with pasting
 * it into an unlimited QTextEdit. pasteInto serves both sides and checks the length of the text
 * that arrived.
 */
#include "Bench.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Controls/TextEdit.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCodec>

namespace {

constexpr int kPastedBytes = 200 * 1000;
constexpr int kByteLimit = 1000;

/// An event log of about 200 kB, one ASCII line per event.
QString eventLog()
{
    QString strLog;
    // Fields wrap at their own periods: i = 125 gives day 14, 02:05, camera 30, zone 2.
    for (int i = 0; strLog.size() < kPastedBytes; ++i)
        strLog += QString("2024-03-%1 %2:%3:14  Camera %4  motion detected in zone %5\n")
                      .arg(1 + i % 28, 2, 10, QChar('0'))
                      .arg(i / 60 % 24, 2, 10, QChar('0'))
                      .arg(i % 60, 2, 10, QChar('0'))
                      .arg(1 + i % 48)
                      .arg(1 + i % 4);
    // The last line may be cut short, so that the length is exact.
    return strLog.left(kPastedBytes);
}

void pasteInto(bench::Run &run, QTextEdit &edit, int iExpectedLength)
{
    QGuiApplication::clipboard()->setText(eventLog());
    edit.resize(400, 300);
    edit.show();
    bench::flushEvents();
    run.time([&] {
        edit.paste();
        // Flushed inside the timing, so that work the paste leaves to the event loop counts as
        // well.
        bench::flushEvents();
    });
    run.check(edit.toPlainText().size() == iExpectedLength, "the paste did not arrive whole or cut to the limit");
}

const bench::Comparison pasteIntoLimitedTextEdit(
    "Controls/paste 200 kB into a text edit limited to 1,000 bytes", 3.0,
    [](bench::Run &run) {
        vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
        vorel::TextEdit edit;
        edit.SetMaxTextLength(kByteLimit);
        pasteInto(run, edit, kByteLimit);
    },
    [](bench::Run &run) {
        QTextEdit edit;
        pasteInto(run, edit, kPastedBytes);
    });

} // namespace
