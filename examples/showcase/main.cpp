/*
 * Runs the showcase in one of two ways: as a window with an event loop, or as a screenshot run
 * that photographs one page or all of them and exits. Arguments are checked before any window is
 * built, and a refused call ends with code 2.
 */
#include "MainWindow.h"
#include "Pages.h"
#include "Photographer.h"
#include "Theme.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

using namespace showcase;

namespace {

QStringList pageNames()
{
    QStringList names;
    for (const PageEntry &entry : allPages())
        names << entry.strName;
    return names;
}

bool lacksDisplay()
{
#ifdef Q_OS_LINUX
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

int refuse(const QString &strReason)
{
    std::fprintf(stderr, "%s\n", qPrintable(strReason));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Settled before QApplication is made, because that is when Qt picks its platform plugin. A
    // platform set by the user is kept and does not count as headless.
    const bool bHeadless = lacksDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (bHeadless)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);

    const QString strPages = pageNames().join(", ");
    const QCommandLineOption pageOption("page", "Open, or take screenshots of, one page: " + strPages + '.', "NAME");
    const QCommandLineOption shotsOption("screenshots", "Write every page, dialog and popup to DIR, and exit.", "DIR");
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows every widget of Halvex in a themed host program.");
    parser.addHelpOption();
    parser.addOptions({pageOption, shotsOption});
    parser.process(app);

    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument '" + parser.positionalArguments().first() + "'. See --help.");
    // Without --page the value is empty and iPage is -1, which below means the first page in the
    // window and all pages in a screenshot run. Only a name that was given but not found is an
    // error.
    const int iPage = pageNames().indexOf(parser.value(pageOption));
    if (parser.isSet(pageOption) && iPage < 0)
        return refuse("Unknown page '" + parser.value(pageOption) + "'. The pages are: " + strPages + '.');
    if (bHeadless && !parser.isSet(shotsOption))
        return refuse("There is no display. Use --screenshots DIR to see the showcase.");

    // Made before the theme and the window, so that Qt warnings raised while building those count
    // as failures too.
    std::optional<Photographer> photographer;
    if (parser.isSet(shotsOption))
        photographer.emplace(parser.value(shotsOption));

    applyTheme();
    MainWindow window;
    window.showPage(qMax(iPage, 0));
    window.show();
    if (!photographer)
        return app.exec();

    for (int i = 0; i < int(allPages().size()); ++i) {
        if (iPage < 0 || i == iPage)
            photographer->shootPage(window, i);
    }
    return photographer->finish();
}
