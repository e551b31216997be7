/*
 * Shows a single styled pane that closes on a double click; with --quit the program ends as soon
 * as its event loop runs.
 */
#include <vorel/Halvex.h>

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    vorel::Widget pane;
    // Style sheets write the :: of a namespace as two hyphens.
    pane.setStyleSheet("vorel--Widget { background: #1b2029 }");
    QObject::connect(&pane, &vorel::Widget::signalDoubleClicked, &pane, &QWidget::close);
    pane.show();

    if (app.arguments().contains("--quit"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
