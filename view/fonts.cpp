#include "view/fonts.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>

namespace fonts {

namespace {

// The game's fonts and the free fonts Debian ships that stand in for them, with the size that
// the game's windows use most for each: "Times New Roman" 12 point on most buttons and on the
// welcome window's, the windows' own "MS Sans Serif" 8.25 point.
struct StandIn {
    const char* name;
    const char* font;
    double usualPoints;
};
constexpr StandIn StandIns[] = {
    {"Times New Roman", "Liberation Serif", 12},
    {"MS Sans Serif", "Liberation Sans", 8.25},
    {"Lucida Console", "Liberation Mono", 0},
    {"Copperplate Gothic Bold", "Liberation Serif", 12},
};

// Sizes are fixed at 96 dots per inch like every other size in the game, whatever the screen reports.
int pixelsFor(double points) { return qRound(points * 96.0 / 72.0); }

int usualPixelsOf(const QString& font)
{
    for (const StandIn& s : StandIns)
        if (font == QLatin1String(s.font))
            return pixelsFor(s.usualPoints);
    return 0;
}

// Qt draws letters unhinted where it scales the window itself; a Wayland compositor's scale is
// the window's own, and there letters may keep their hinting, which belongs to one size.
bool lettersUnhinted(const QPaintDevice* device)
{
    return device && device->devicePixelRatioF() != 1
        && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

QString standInFor(const QString& family)
{
    for (const StandIn& s : StandIns)
        if (family == QLatin1String(s.name))
            return QString::fromLatin1(s.font);
    return family;
}

QFont named(const QString& family, double points, bool bold)
{
    // Asked for by a name that is not installed, the font database would first search
    // fontconfig for look-alikes before trying the stand-in: name the stand-in at once.
    QFont font(standInFor(family));
    font.setPixelSize(pixelsFor(points));
    font.setBold(bold);
    // The game's own texts need no glyph from another font, and asking fontconfig for
    // stand-ins costs more than loading the font itself.
    font.setStyleStrategy(QFont::NoFontMerging);
    // Copperplate is a face of capitals, so its stand-in draws small capitals.
    if (family == QLatin1String("Copperplate Gothic Bold")) {
        font.setBold(true);
        font.setCapitalization(QFont::SmallCaps);
    }
    return font;
}

void drawText(QPainter& painter, const QRect& box, int flags, const QString& text, const QFont& font)
{
    const int usual = usualPixelsOf(font.family());
    if (usual <= 0 || font.pixelSize() <= 0 || font.pixelSize() == usual || !lettersUnhinted(painter.device())) {
        painter.setFont(font);
        painter.drawText(box, flags, text);
        return;
    }
    QFont usualSize(font);
    usualSize.setPixelSize(usual);
    const qreal scale = qreal(font.pixelSize()) / usual;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(scale, scale);
    painter.setFont(usualSize);
    painter.drawText(QRectF(0, 0, box.width() / scale, box.height() / scale), flags, text);
    painter.restore();
}

} // namespace fonts
