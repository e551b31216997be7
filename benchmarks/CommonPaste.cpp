/*
 * Compares a large paste into the library's line edit, whose validator carries a byte limit, with
 * the same paste into a plain QLineEdit. Both sides go through pasteInto, which fills the
 * clipboard and shows the edit before it times the paste alone.
 */
#include "Bench.h"

#include <vorel/Common/GuiTextCodec.h>
#include <vorel/Common/RegExpValidator.h>
#include <vorel/Controls/LineEdit.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTextCodec>

namespace {

// Below QLineEdit's default maximum length of 32,767, so the plain edit takes the text whole.
constexpr int kPastedCharacters = 32000;
constexpr int kByteLimit = 32;

void pasteInto(bench::Run &run, QLineEdit &edit, int iExpectedLength)
{
    QGuiApplication::clipboard()->setText(QString(kPastedCharacters, QChar('c')));
    edit.show();
    bench::flushEvents();
    run.time([&] { edit.paste(); });
    run.check(edit.text().size() == iExpectedLength, "the paste did not arrive whole or cut to the limit");
}

const bench::Comparison pasteIntoLimitedLineEdit(
    "Common/paste 32,000 characters into a line edit limited to 32 bytes", 3.0,
    [](bench::Run &run) {
        vorel::InitGuiTextCodec(QTextCodec::codecForName("UTF-8"));
        vorel::LineEdit edit(nullptr);
        edit.setValidator(new vorel::RegExpValidator(kByteLimit, &edit));
        pasteInto(run, edit, kByteLimit);
    },
    [](bench::Run &run) {
        QLineEdit edit;
        pasteInto(run, edit, kPastedCharacters);
    });

} // namespace
