/*
 * Makes up the names, addresses, date and camera stills that the pages show, each computed from
 * constants and, where one is given, a camera index. A still is drawn sky first, then buildings,
 * then street, on a fixed canvas that the painter scales to the requested size. These steps share
 * one generator seeded by the index, so the order of its calls decides the picture: an extra call
 * changes whatever is drawn after it.
 */
#include "SampleData.h"

#include <QPainter>
#include <QRandomGenerator>

namespace showcase {
namespace {

const QSize kCanvas(320, 180);
// The sky gradient ends here, the buildings stand on it and the street starts at it, so the three
// move together.
constexpr int kHorizon = 112;

void drawBuildings(QPainter &painter, QRandomGenerator &random, int iHue)
{
    for (int x = -random.bounded(20); x < kCanvas.width();) {
        const int iHeight = random.bounded(26, 84);
        const QRect building(x, kHorizon - iHeight, random.bounded(34, 70), iHeight);
        painter.fillRect(building, QColor::fromHsv(iHue, 60, random.bounded(48, 84)));
        for (int y = building.top() + 6; y < kHorizon - 10; y += 12) {
            for (int iLeft = x + 5; iLeft < building.right() - 7; iLeft += 11)
                painter.fillRect(iLeft, y, 6, 6, random.bounded(3) ? QColor(0, 0, 0, 70) : QColor(240, 208, 130));
        }
        x += building.width() + random.bounded(10);
    }
}

void drawStreet(QPainter &painter, QRandomGenerator &random)
{
    painter.fillRect(0, kHorizon, kCanvas.width(), kCanvas.height(), QColor(52, 56, 63));
    painter.fillRect(0, kHorizon, kCanvas.width(), 9, QColor(84, 89, 97));
    for (int x = 8; x < kCanvas.width(); x += 44)
        painter.fillRect(x, 152, 24, 2, QColor(190, 190, 180));

    // From here on coordinates are the car's own. Nothing undoes the shift, so the car must be
    // drawn last. At its furthest it starts at 239, 146 and ends at 305, 176, still on the canvas.
    painter.translate(random.bounded(10, 240), random.bounded(2) ? 116 : 146);
    painter.setBrush(QColor::fromHsv(random.bounded(360), 130, 190));
    painter.drawRoundedRect(0, 10, 66, 14, 4, 4);
    painter.drawRoundedRect(13, 0, 37, 16, 6, 6);
    painter.setBrush(QColor(24, 28, 34));
    painter.drawRoundedRect(17, 3, 29, 7, 3, 3);
    for (const int x : {14, 52})
        painter.drawEllipse(QPoint(x, 24), 6, 6);
}

} // namespace

QDateTime sampleNow()
{
    return {QDate(2024, 6, 12), QTime(14, 30)};
}

// ChartsPage pairs these by position with its own lists of six values.
QStringList siteNames()
{
    return {"Harbour warehouse", "Head office", "North depot", "Airport cargo", "City store", "Data centre"};
}

QString cameraName(int iCamera)
{
    static const QStringList places = {"Main gate",   "Loading dock", "Lobby",      "Car park",
                                       "East fence",  "Stairwell",    "Cold store", "Roof",
                                       "Server room", "Back yard",    "Reception",  "Lift hall",
                                       "Workshop",    "West fence",   "Canteen",    "Fuel pumps"};
    const QString &strPlace = places[iCamera % places.size()];
    // Camera 35 is place 35 % 16 = 3 in round 35 / 16 + 1 = 3, hence "Car park 3".
    return iCamera < places.size() ? strPlace : QString("%1 %2").arg(strPlace).arg(iCamera / places.size() + 1);
}

QString cameraAddress(int iCamera)
{
    // Each block holds 200 cameras with last parts 11 to 210; camera 200 opens block 2 at 11
    // again.
    return QString("10.20.%1.%2").arg(iCamera / 200 + 1).arg(iCamera % 200 + 11);
}

QImage cameraPicture(int iCamera, QSize size)
{
    QRandomGenerator random(quint32(iCamera) + 1);
    const int iHue = random.bounded(195, 235);
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor::fromHsv(iHue, 130, random.bounded(90, 170)));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(2) ? iHue : 28, 60, 190));

    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(QRect(QPoint(), kCanvas));
    painter.setPen(Qt::NoPen);
    // A new QImage is uninitialised; the sky covers the whole window, so no stray pixels remain.
    painter.fillRect(painter.window(), sky);
    drawBuildings(painter, random, iHue);
    drawStreet(painter, random);
    return picture;
}

} // namespace showcase
