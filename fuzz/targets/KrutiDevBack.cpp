// The font adapter's mapping of legacy-encoded text back to Unicode, on any text.
#include <cstring>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "data/store/Utf8.h"
#include "text/KrutiDevFontAdapter.h"

int FuzzKrutiDevBack(const std::uint8_t* data, std::size_t size) {
    const std::string shown = huefall::KrutiDevFontAdapter::ToUnicode(huefall::fuzz::AsText(data, size));
    huefall::fuzz::Check(huefall::Utf8::IsValid(shown), "The font adapter made text that is not UTF-8");
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    (void)huefall::KrutiDevFontAdapter::ToUnicode(std::u16string_view(units));
    return 0;
}
