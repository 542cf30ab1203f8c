#include "view/tiled_picture.h"

#include "view/program_pages.h"

#include <QBrush>
#include <QTransform>

#include <cmath>

namespace {

// Window rows of the picture drawn before their pages are let go: 180 KB of the paper at one
// screen pixel to a window pixel, 360 KB at two, so that little of it is held at any one time
// and a window's paper takes no more than a few dozen copies.
constexpr int BandRows = 64;

bool isWhole(qreal v)
{
    return v == std::floor(v);
}

// The picture's pixels fall on whole screen pixels, one to one, wherever it is drawn.
bool oneToOne(const QPainter& p, const QImage& picture)
{
    const QTransform t = p.deviceTransform();
    const qreal ratio = picture.devicePixelRatio();
    return t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio && isWhole(ratio)
           && isWhole(t.dx()) && isWhole(t.dy()) && picture.width() % int(ratio) == 0
           && picture.height() % int(ratio) == 0;
}

} // namespace

void paintTiled(QPainter& p, QSize size, const QImage& picture, const QRect& exposed)
{
    const QRect area(QPoint(0, 0), size);
    const QRect shown = area & exposed;
    if (picture.isNull() || shown.isEmpty())
        return;
    const qsizetype rowBytes = picture.bytesPerLine();
    if (!oneToOne(p, picture)) {
        p.fillRect(area, QBrush(picture));
        releaseProgramPages(picture.constBits(), rowBytes * picture.height());
        return;
    }
    const int scale = int(picture.devicePixelRatio());
    const QSize tile = picture.size() / scale;
    const int band = BandRows * scale;
    // Placed in screen pixels, so that each band is copied row by row rather than scaled by one.
    p.save();
    p.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale) * p.worldTransform());
    // Each band is drawn wherever a copy of it shows before it is let go: no page is read
    // twice in one paint.
    for (int top = 0; top < picture.height(); top += band) {
        const int rows = qMin(band, picture.height() - top);
        const QImage rowsOfBand(picture.constScanLine(top), picture.width(), rows, rowBytes, picture.format());
        bool drawn = false;
        for (int y = 0; y < size.height(); y += tile.height()) {
            for (int x = 0; x < size.width(); x += tile.width()) {
                const QRect place = QRect(x, y + top / scale, tile.width(), rows / scale) & shown;
                if (place.isEmpty())
                    continue;
                p.drawImage(place.topLeft() * scale, rowsOfBand,
                            QRect((place.x() - x) * scale, (place.y() - y) * scale - top, place.width() * scale,
                                  place.height() * scale));
                drawn = true;
            }
        }
        if (drawn)
            releaseProgramPages(rowsOfBand.constBits(), rowBytes * rows);
    }
    p.restore();
    // Reading a page maps its neighbours too, some in bands already let go.
    releaseProgramPages(picture.constBits(), rowBytes * picture.height());
}
