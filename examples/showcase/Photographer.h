#pragma once

#include "Page.h"

#include <QDir>

namespace showcase {

class MainWindow;

/// Writes screenshots of pages, and of the dialogs and popups that they open, as PNG files.
class Photographer
{
public:
    /// From here on a warning from Qt counts as a failure.
    explicit Photographer(const QString &strFolder);

    void shootPage(MainWindow &window, int iIndex);

    /// Says where the files are and returns the program's exit code.
    int finish() const;

private:
    void shootScene(QWidget &window, const Page::Scene &scene, const QString &strName);
    void save(const QPixmap &picture, const QString &strName);

    QDir m_folder;
    int m_iWritten = 0;
};

} // namespace showcase
