#pragma once

// Every place and size in the game is given in twips (1/1440 inch); the screen shows
// 15 of them to a pixel.
namespace tessaro {

constexpr int twipsToPixels(int twips)
{
    // Rounds half away from zero, like qRound for the non-negative values used here.
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

struct TwipsRect {
    int left, top, width, height;
};

struct PixelRect {
    int x, y, width, height;
};

constexpr PixelRect toPixels(TwipsRect r)
{
    return {twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height)};
}

} // namespace tessaro
