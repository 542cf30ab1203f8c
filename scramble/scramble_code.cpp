/*
 * Turns a scramble seed into an eight-character code and reads a typed code back. scrambleCode
 * writes the seed as seven base-31 digits, most significant first, then adds a check digit that
 * brings the weighted sum to zero modulo 31. readScrambleCode decodes UTF-8, drops separators and
 * makes small letters capitals. It reports the first problem it finds, and only then rebuilds the
 * seed and tests the sum.
 */
#include "scramble/scramble_code.h"

namespace tessaro {

namespace {

// 31, the alphabet's size: the radix of every digit and the modulus of the check.
constexpr ScrambleSeed Base = CodeAlphabet.size();
constexpr int SeedDigits = CodeLength - 1;

// Weights 8..1 over the eight characters: as 31 is prime and no two neighbours share a weight,
// every single mistyped character and every swap of two neighbours changes the sum.
int checkSum(const int (&digits)[CodeLength])
{
    int sum = 0;
    for (int i = 0; i < CodeLength; ++i)
        sum += (CodeLength - i) * digits[i];
    return sum % int(Base);
}

int digitOf(char c)
{
    const std::size_t at = CodeAlphabet.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

// The next character of UTF-8 `text`, which it moves past; a broken sequence reads as U+FFFD.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four. A continuation byte or any other lead gives 0.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || std::size_t(length) > text.size()) {
        text.remove_prefix(1);
        return 0xFFFD;
    }
    // Keeps only the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[std::size_t(i)]);
        if ((next >> 6) != 0x2) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a lead.
            text.remove_prefix(1);
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    text.remove_prefix(std::size_t(length));
    return c;
}

bool isLeftOut(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-' || c == 0xA0 || c == 0x2010
        || c == 0x2011 || c == 0x2012 || c == 0x2013 || c == 0x2212;
}

} // namespace

std::string scrambleCode(ScrambleSeed seed)
{
    // Reduced so that seven base-31 digits hold the seed exactly and read back to the same value.
    seed %= ScrambleSeedCount;
    int digits[CodeLength] = {};
    // Lowest digit last. Seed 1 gives digits 0,0,0,0,0,0,1 and a weighted sum of 2, so the check
    // digit is 29 and the code is "2222223Y". The "% Base" on the check makes a sum of 0 give
    // digit 0, not 31.
    for (int i = SeedDigits - 1; i >= 0; --i) {
        digits[i] = int(seed % Base);
        seed /= Base;
    }
    // The check digit has weight 1: it brings the whole sum to 0.
    digits[SeedDigits] = (int(Base) - checkSum(digits)) % int(Base);
    std::string code;
    for (int d : digits)
        code += CodeAlphabet[std::size_t(d)];
    return code;
}

CodeReading readScrambleCode(std::string_view typed)
{
    CodeReading reading;
    std::string code;
    while (!typed.empty()) {
        char32_t c = takeCharacter(typed);
        if (isLeftOut(c))
            continue;
        if (c >= 'a' && c <= 'z')
            c = c - 'a' + 'A';
        // Anything non-ASCII, U+FFFD from a broken sequence included, is outside the alphabet.
        // Only the first such character is kept, but every one still counts toward the length.
        if (c >= 0x80 || digitOf(char(c)) < 0) {
            if (reading.offending == 0)
                reading.offending = c;
        }
        ++reading.length;
        if (c < 0x80)
            code += char(c);
    }
    // The checks run in this order, so a code with a bad character and the wrong length reads as
    // notInAlphabet.
    if (reading.length == 0)
        reading.problem = CodeProblem::empty;
    else if (reading.offending != 0)
        reading.problem = CodeProblem::notInAlphabet;
    else if (reading.length != CodeLength)
        reading.problem = CodeProblem::wrongLength;
    if (reading.problem != CodeProblem::none)
        return reading;

    int digits[CodeLength];
    ScrambleSeed seed = 0;
    // Here the code is exactly eight alphabet characters, so digitOf never gives -1. The seed is
    // rebuilt most significant digit first, the reverse of scrambleCode's loop.
    for (int i = 0; i < CodeLength; ++i) {
        digits[i] = digitOf(code[std::size_t(i)]);
        if (i < SeedDigits)
            seed = seed * Base + ScrambleSeed(digits[i]);
    }
    if (checkSum(digits) != 0) {
        reading.problem = CodeProblem::wrongCheck;
        return reading;
    }
    reading.seed = seed;
    reading.code = code;
    return reading;
}

} // namespace tessaro
