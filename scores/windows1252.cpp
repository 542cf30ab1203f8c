/*
 * Converts text between UTF-8 or UTF-16 and the single-byte code page, with toCodePoint and toByte
 * as the two directions of one mapping: bytes below 0x80 and from 0xA0 to 0xFF stand for the code
 * point of the same value, and the 32 bytes from 0x80 to 0x9F go through HighControls. The UTF-8
 * reader checks each sequence itself, and every malformed or unmappable piece costs exactly one
 * "?", so no output has more bytes than the input has bytes or code units.
 */
#include "scores/windows1252.h"

#include <array>
#include <cstdint>

namespace tessaro {

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Unmappable = '?';

// Only bytes 0x80 to 0x9F look in the table, counted from its start: byte 0x85 reads
// HighControls[5]; every other byte is its own code point.
char32_t toCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? HighControls[byte - 0x80] : char32_t(byte);
}

// The inverse of toCodePoint: a direct cast where the value maps to itself, else a search of the
// 32 entries, so an entry at index i comes back as byte 0x80 + i; a value from 0x80 to 0x9F that
// is not in the table becomes "?".
char toByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c)
            return char(0x80 + i);
    }
    return Unmappable;
}

// The defaults accept any continuation byte; only the first one after the lead byte gets a
// narrower range.
bool isContinuation(unsigned char b, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return b >= low && b <= high;
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        if (b0 < 0x80) {
            out += char(b0);
            ++i;
            continue;
        }
        // Expected continuation count and the allowed range of the second byte, which
        // rules out overlong forms, surrogates and values above U+10FFFF.
        int more = 0;
        unsigned char low = 0x80, high = 0xBF;
        char32_t c = 0;
        // Lead bytes 0xC0 and 0xC1, stray continuation bytes and 0xF5 and above all fall to the
        // last branch.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            more = 1;
            c = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            more = 2;
            c = b0 & 0x0F;
            if (b0 == 0xE0)
                low = 0xA0;
            else if (b0 == 0xED)
                high = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            more = 3;
            c = b0 & 0x07;
            if (b0 == 0xF0)
                low = 0x90;
            else if (b0 == 0xF4)
                high = 0x8F;
        } else {
            out += Unmappable;
            ++i;
            continue;
        }
        // A broken sequence costs one "?" for its longest valid beginning.
        std::size_t j = i + 1;
        int taken = 0;
        // For "é" as C3 A9: c starts at 0x03, then becomes (0x03 << 6) | 0x29 = 0xE9 and toByte
        // gives byte 0xE9; for E2 82 followed by "A", only one byte is taken, one "?" is written
        // and "A" is read afresh.
        while (taken < more && j < utf8.size()) {
            const auto b = static_cast<unsigned char>(utf8[j]);
            if (taken == 0 ? !isContinuation(b, low, high) : !isContinuation(b))
                break;
            c = (c << 6) | (b & 0x3F);
            ++j;
            ++taken;
        }
        // A whole sequence whose code point has no byte, such as any four-byte one, also gives a
        // single "?".
        out += taken == more ? toByte(c) : Unmappable;
        i = j;
    }
    return out;
}

std::string utf16ToWindows1252(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        // A high surrogate followed by a low one is a single character: both units are consumed
        // for one "?"; a surrogate without its partner is a "?" of its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00
            && utf16[i + 1] <= 0xDFFF) {
            // Every character beyond the first plane lacks a single-byte form.
            out += Unmappable;
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += Unmappable;
        } else {
            // Any other unit is a whole code point below 0x10000 and goes straight to toByte.
            out += toByte(u);
        }
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    // Every value the table holds is below 0x10000, so at most three bytes are ever written; the
    // reserve of twice the size is only a first guess.
    for (char ch : bytes) {
        const char32_t c = toCodePoint(static_cast<unsigned char>(ch));
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            // Byte 0xE9 gives code point 0xE9, below 0x800, and comes out as C3 A9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string windows1252ToUtf16(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (char ch : bytes)
        out += char16_t(toCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace tessaro
