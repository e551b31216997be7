#include <vorel/Common/GuiTextCodec.h>

#include <QTextCodec>

namespace vorel {
namespace {

// Constant-initialised, so that a static initialiser elsewhere that runs before ours still finds a codec.
QTextCodec *g_pGuiTextCodec = nullptr;

QLocale &guiLocale()
{
    static QLocale locale = QLocale::system();
    return locale;
}

// Takes the system's values when the library is loaded, before the host can call anything.
const struct LoadTimeDefaults // clazy:exclude=non-pod-global-static
{
    LoadTimeDefaults()
    {
        if (!g_pGuiTextCodec)
            g_pGuiTextCodec = QTextCodec::codecForLocale();
        guiLocale();
    }
} g_loadTimeDefaults;

QTextCodec *codecOrGui(QTextCodec *pCodec)
{
    return pCodec ? pCodec : GetGuiTextCodec();
}

} // namespace

void InitGuiTextCodec(QTextCodec *pCodec)
{
    if (pCodec)
        g_pGuiTextCodec = pCodec;
}

void InitGuiLocale(const QLocale &locale)
{
    guiLocale() = locale;
}

QTextCodec *GetGuiTextCodec()
{
    if (!g_pGuiTextCodec)
        g_pGuiTextCodec = QTextCodec::codecForLocale();
    return g_pGuiTextCodec;
}

QLocale GetGuiLocale()
{
    return guiLocale();
}

QString ConvertToUnicode(const char *szData, QTextCodec *pCodec)
{
    return codecOrGui(pCodec)->toUnicode(szData);
}

QByteArray ConvertFromUnicode(const QString &strText, QTextCodec *pCodec)
{
    return codecOrGui(pCodec)->fromUnicode(strText);
}

} // namespace vorel
