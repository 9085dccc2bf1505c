// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Zelmo team
#include "engine/guess_input.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace zelmo {
namespace {

// What may stand around a number without showing, or showing only as a gap:
// every Unicode white space (a line copied with its break pastes the break
// too; web pages and chats use the no-break, thin and narrow spaces), the
// zero-width space, the word joiner and the byte-order mark, and the direction
// marks, embeddings and isolates that bidirectional text carries along.
struct CodePointRange {
    char32_t first, last;
};
constexpr CodePointRange kBlanks[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0}, {0x061C, 0x061C}, {0x1680, 0x1680},
    {0x2000, 0x200B}, {0x200E, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x2060}, {0x2066, 0x2069}, {0x3000, 0x3000},
    {0xFEFF, 0xFEFF},
};

bool isBlank(char32_t c)
{
    return std::any_of(std::begin(kBlanks), std::end(kBlanks), [c](CodePointRange range) { return c >= range.first && c <= range.last; });
}

// The code point that UTF-8 text starts with, and its length in bytes; a
// length of 0 where the text does not start with a well-formed one.
struct Decoded {
    char32_t value = 0;
    std::size_t length = 0;
};

Decoded firstCodePoint(std::string_view text)
{
    if (text.empty())
        return {};
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {lead, 1};
    // The lead byte gives the length and the first bits; each further byte is 10xxxxxx.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return {};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return {};
        value = (value << 6) | (next & 0x3F);
    }
    // The shortest form only, and no surrogate.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return {};
    return {value, length};
}

// The code point that UTF-8 text ends with, as firstCodePoint.
Decoded lastCodePoint(std::string_view text)
{
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        const Decoded decoded = firstCodePoint(text.substr(text.size() - length));
        if (decoded.length == length)
            return decoded;
    }
    return {};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    for (Decoded first = firstCodePoint(text); first.length > 0 && isBlank(first.value); first = firstCodePoint(text))
        text.remove_prefix(first.length);
    for (Decoded last = lastCodePoint(text); last.length > 0 && isBlank(last.value); last = lastCodePoint(text))
        text.remove_suffix(last.length);
    return text;
}

std::string_view takeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

} // namespace

std::optional<std::int32_t> parseGuess(std::string_view text, std::string_view decimalSeparator)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::string_view whole = takeDigits(text);
    std::string_view fraction;
    if (!decimalSeparator.empty() && text.starts_with(decimalSeparator)) {
        text.remove_prefix(decimalSeparator.size());
        fraction = takeDigits(text);
    }
    if (!text.empty() || (whole.empty() && fraction.empty()))
        return std::nullopt;

    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    // Eleven significant digits are beyond any 32-bit number.
    if (whole.size() > 10)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : whole)
        magnitude = magnitude * 10 + (c - '0');

    if (!fraction.empty()) {
        const char first = fraction.front();
        const bool beyondHalf = fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
        if (first > '5' || (first == '5' && (beyondHalf || magnitude % 2 == 1)))
            ++magnitude;
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace zelmo
