/*
 * Words a finished game's scramble line for the main window and for a screen reader through one
 * helper that differs only in spacing out the code.
 */
#include "shell/scramble_line.h"

#include <QCoreApplication>

using namespace tessaro;

namespace {

// Empty when the game has no scramble seed. When spoken, a space goes between characters:
// "26BQ524G" becomes "2 6 B Q 5 2 4 G".
QString line(const Game& game, bool spoken)
{
    const std::optional<ScrambleSeed> seed = game.scrambleSeed();
    if (!seed)
        return {};
    QString code = QString::fromStdString(scrambleCode(*seed));
    if (spoken) {
        QStringList characters;
        for (QChar c : code)
            characters << c;
        code = characters.join(QLatin1Char(' '));
    }
    switch (game.scrambleKind()) {
    case ScrambleKind::fresh:
        //: %1 is the scramble's code, such as "26BQ524G".
        return QCoreApplication::translate("MainWindow", "Scramble %1").arg(code);
    case ScrambleKind::retry:
        return QCoreApplication::translate("MainWindow", "Retry of scramble %1").arg(code);
    case ScrambleKind::daily:
        return QCoreApplication::translate("MainWindow", "Daily scramble %1").arg(code);
    }
    // Reached only for a scramble kind other than the three above, giving an empty line.
    return {};
}

} // namespace

QString scrambleLine(const Game& game)
{
    return line(game, false);
}

QString spokenScrambleLine(const Game& game)
{
    return line(game, true);
}
