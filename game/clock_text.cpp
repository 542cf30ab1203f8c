/*
 * Turns a tick count into padded minutes and seconds: 307 gives m 5 and s 7, so " 05: 07".
 */
#include "game/clock_text.h"

namespace tessaro {

std::string clockText(int elapsedSeconds)
{
    const int m = elapsedSeconds / 60;
    const int s = elapsedSeconds - 60 * m;
    std::string text = m < 10 ? " 0" : " ";
    text += std::to_string(m);
    text += s < 10 ? ": 0" : ": ";
    text += std::to_string(s);
    return text;
}

} // namespace tessaro
