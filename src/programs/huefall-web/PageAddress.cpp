/*
 * Turns the query of a page address into CommandLine fields. Parse cuts it into pairs at "&" and
 * "=", Decode undoes the escapes in each half, and Take checks the value and writes it to the
 * options. The first bad value ends the reading with a sentence to show, and fields set by earlier
 * pairs stay set. When a key comes twice, the later one wins.
 */
#include "programs/huefall-web/PageAddress.h"

#include <charconv>

#include "replay/InputRecording.h"
#include "replay/LevelId.h"

namespace huefall {
namespace {

// The -1 lets Decode tell a real escape from a stray percent sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding of one query value; "+" is a space.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // Two hex digits make one byte: "%3A" gives 3 * 16 + 10 = 58, a colon. A "%" without
            // two hex digits after it is kept as it stands.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> Take(const std::string& key, const std::string& value, CommandLine& out) {
    if (key == "replay") {
        const auto level = LevelId::Parse(value);
        if (!level) return "The address names level \"" + value.substr(0, 16) + "\"; write it as episode:level, like 0:3.";
        out.level = level;
        out.replay = InputRecording::SolutionFile(*level);
        out.headless = true;
        return std::nullopt;
    }
    if (key == "seed") {
        std::uint32_t seed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
        // An overflow sets the error, and the end check refuses trailing text, so "12x", "-1",
        // "4294967296" and an empty value are all turned down.
        if (error != std::errc() || end != value.data() + value.size()) return "The address's seed must be a whole number from 0 to 4294967295.";
        out.seed = seed;
        return std::nullopt;
    }
    return std::nullopt;  // other keys belong to the page (or to nobody)
}

}  // namespace

std::optional<std::string> PageAddress::Parse(std::string_view query, CommandLine& out) {
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        // Decoding comes after the cutting, so an escaped "&" or "=" stays part of its key or
        // value.
        const std::string key = Decode(pair.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string{} : Decode(pair.substr(eq + 1));
        if (auto problem = Take(key, value, out)) return problem;
    }
    return std::nullopt;
}

}  // namespace huefall
