/*
 * Builds the main window's read-me text from a fixed table of parts, each translated under the
 * "ReadMe" context, and puts it into a plain edit box. readMeText opens each bullet part with a
 * middle dot and a tab, joins the parts with line feeds, then turns every line feed into CR LF.
 * showReadMeText sets the tab distance and then the text, so the bullet tabs stop at 56 pixels.
 */
#include "shell/readme_text.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace {

// One paragraph of the read-me; bullet says whether readMeText opens it with a middle dot and a
// tab.
struct ReadMePart {
    bool bullet;
    const char* text; // hard lines joined by \n; trailing spaces belong to their line
};

// Kept as the game has always shown it, "lift" included. One part to a bullet, so that a
// translation may break its lines where its own words fall.
constexpr ReadMePart Parts[] = {
    {false, QT_TRANSLATE_NOOP("ReadMe", "Games component")},
    {true, QT_TRANSLATE_NOOP("ReadMe", "Cubes block: it is located at the middle of the \n"
                                       "screen; it consists of 9 cubes arranged in 3 rows and 3 \n"
                                       "columns. If you click on the front face of any cube, you \n"
                                       "can see the colors of the 6 faces of this cube illustrated at \n"
                                       "the upper lift side of the screen.")},
    {true, QT_TRANSLATE_NOOP("ReadMe", "New game button: it is located at the lower \n"
                                       "right part of the screen. When you click on this button a \n"
                                       "new game starts. If you are already playing a game, this \n"
                                       "game will be terminated and a new one will start. For the \n"
                                       "first minute the cube rows and columns will rotate \n"
                                       "randomly to reach the position from which you will start \n"
                                       "playing. During this period all buttons are disabled.  ")},
    {true, QT_TRANSLATE_NOOP("ReadMe", " Practice button: It is located at the lower right \n"
                                       "part of the screen. When click on this button the practice \n"
                                       "mode starts. It helps you being quickly familiarized with \n"
                                       "the cube colors and positions.")},
    {true, QT_TRANSLATE_NOOP("ReadMe", "Quit button: It is located at the lower right part \n"
                                       "of the screen. When you click on this button the game \n"
                                       "quits.")},
    {true, QT_TRANSLATE_NOOP("ReadMe", "Arrow buttons: You have twelve arrow buttons. \n"
                                       "Six of them are at the right of the cubes block and the \n"
                                       "other six are under the cubes block. When you click on \n"
                                       "one of these buttons, the relevant cube column or row \n"
                                       "rotates in the direction of the arrow.")},
    {true, QT_TRANSLATE_NOOP("ReadMe", "Timer: It is in the upper middle of the screen.")},
    {true, QT_TRANSLATE_NOOP("ReadMe", " Help button: It is in the lower left of the \n"
                                       "screen. When you click on this button it disappears and \n"
                                       "the following two buttons appear in the same part of the \n"
                                       "screen.")},
};

// Eight average characters of "Times New Roman" 12 point bold, 7 pixels each; the wider
// default would push the longest bullet lines past the edge of the box.
constexpr int TabStopPixels = 56;

} // namespace

// Each part is looked up by its English text, which QT_TRANSLATE_NOOP leaves in the table as it
// stands; a part with no translation comes back as that English text.
QString readMeText()
{
    QStringList parts;
    for (const ReadMePart& part : Parts) {
        const QString text = QCoreApplication::translate("ReadMe", part.text);
        // For example, the bullet part "Timer: It is in the upper middle of the screen." becomes a
        // middle dot, a tab, then that sentence; "Games component" stays as it is.
        parts << (part.bullet ? QChar(0x00B7) + QLatin1Char('\t') + text : text);
    }
    // The replace runs after the join, so it converts both the breaks between parts and the hard
    // breaks inside a part: "the \nscreen" becomes "the \r\nscreen", keeping the trailing space
    // before the CR.
    return parts.join(QLatin1Char('\n')).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void showReadMeText(QPlainTextEdit* box)
{
    // The bullet tabs in the text put below stop at this distance rather than the box's default.
    box->setTabStopDistance(TabStopPixels);
    box->setPlainText(readMeText());
}
