#pragma once

#include <QDateTime>
#include <QImage>
#include <QStringList>

/// The made-up installation that all pages show. Nothing here depends on the clock, so screenshots repeat.
namespace showcase {

QDateTime sampleNow();
QStringList siteNames();

/// "Main gate", "Loading dock", ... and from there on numbered; any index from 0 will do.
QString cameraName(int iCamera);
QString cameraAddress(int iCamera);

/// A drawn still of what the camera sees.
QImage cameraPicture(int iCamera, QSize size);

} // namespace showcase
