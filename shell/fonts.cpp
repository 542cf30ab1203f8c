#include "shell/fonts.h"

namespace fonts {

void installSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Copperplate Gothic Bold"), QStringLiteral("Liberation Serif"));
}

QFont named(const QString& family, double points, bool bold)
{
    QFont font(family);
    // Sizes are fixed at 96 dots per inch like every other size in the game, whatever the screen reports.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    // Copperplate is a face of capitals, so its stand-in draws small capitals.
    if (family == QLatin1String("Copperplate Gothic Bold")) {
        font.setBold(true);
        font.setCapitalization(QFont::SmallCaps);
    }
    return font;
}

} // namespace fonts
