#include "view/fonts.h"

namespace fonts {

namespace {

// The game's fonts and the free fonts Debian ships that stand in for them.
struct StandIn {
    const char* name;
    const char* font;
};
constexpr StandIn StandIns[] = {
    {"Times New Roman", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Lucida Console", "Liberation Mono"},
    {"Copperplate Gothic Bold", "Liberation Serif"},
};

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
    // Sizes are fixed at 96 dots per inch like every other size in the game, whatever the screen reports.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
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

} // namespace fonts
