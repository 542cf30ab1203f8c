#include "shell/readme_text.h"

#include <QPlainTextEdit>

namespace {

struct ReadMeLine {
    bool bullet;
    const char* text; // trailing spaces belong to the line
};

// Kept as the game has always shown it, "lift" included.
constexpr ReadMeLine Lines[] = {
    {false, "Games component"},
    {true, "Cubes block: it is located at the middle of the "},
    {false, "screen; it consists of 9 cubes arranged in 3 rows and 3 "},
    {false, "columns. If you click on the front face of any cube, you "},
    {false, "can see the colors of the 6 faces of this cube illustrated at "},
    {false, "the upper lift side of the screen."},
    {true, "New game button: it is located at the lower "},
    {false, "right part of the screen. When you click on this button a "},
    {false, "new game starts. If you are already playing a game, this "},
    {false, "game will be terminated and a new one will start. For the "},
    {false, "first minute the cube rows and columns will rotate "},
    {false, "randomly to reach the position from which you will start "},
    {false, "playing. During this period all buttons are disabled.  "},
    {true, " Practice button: It is located at the lower right "},
    {false, "part of the screen. When click on this button the practice "},
    {false, "mode starts. It helps you being quickly familiarized with "},
    {false, "the cube colors and positions."},
    {true, "Quit button: It is located at the lower right part "},
    {false, "of the screen. When you click on this button the game "},
    {false, "quits."},
    {true, "Arrow buttons: You have twelve arrow buttons. "},
    {false, "Six of them are at the right of the cubes block and the "},
    {false, "other six are under the cubes block. When you click on "},
    {false, "one of these buttons, the relevant cube column or row "},
    {false, "rotates in the direction of the arrow."},
    {true, "Timer: It is in the upper middle of the screen."},
    {true, " Help button: It is in the lower left of the "},
    {false, "screen. When you click on this button it disappears and "},
    {false, "the following two buttons appear in the same part of the "},
    {false, "screen."},
};

// Eight average characters of "Times New Roman" 12 point bold, 7 pixels each; the wider
// default would push the longest bullet lines past the edge of the box.
constexpr int TabStopPixels = 56;

} // namespace

QString readMeText()
{
    QString text;
    bool first = true;
    for (const ReadMeLine& line : Lines) {
        if (!first)
            text += QLatin1String("\r\n");
        first = false;
        if (line.bullet) {
            text += QChar(0x00B7);
            text += QLatin1Char('\t');
        }
        text += QLatin1String(line.text);
    }
    return text;
}

void showReadMeText(QPlainTextEdit* box)
{
    box->setTabStopDistance(TabStopPixels);
    box->setPlainText(readMeText());
}
