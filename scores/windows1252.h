#pragma once

#include <string>
#include <string_view>

// Names are stored one byte per character in the Windows-1252 code page.
namespace tessaro {

// One byte per character. A character with no single-byte form, and every malformed
// sequence, becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);
std::string utf16ToWindows1252(std::u16string_view utf16);

// Every byte has a character: the five bytes the code page leaves unassigned come back as
// the C1 controls of the same value, so any stored name can be shown.
std::string windows1252ToUtf8(std::string_view bytes);
std::u16string windows1252ToUtf16(std::string_view bytes);

} // namespace tessaro
