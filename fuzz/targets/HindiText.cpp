// Hindi labels: Unicode to the legacy font encoding, and back again for the font adapter.
#include <cstring>

#include "../support/FuzzCheck.h"
#include "../support/FuzzTargets.h"
#include "data/store/Utf8.h"
#include "text/KrutiDevFontAdapter.h"
#include "text/ModifyHindiText.h"

using huefall::fuzz::Check;

int FuzzHindiText(const std::uint8_t* data, std::size_t size) {
    const std::string legacy = huefall::ModifyHindiText::UnicodeToKrutiDev(huefall::fuzz::AsText(data, size));
    Check(huefall::Utf8::IsValid(legacy), "The legacy encoding of a label is not UTF-8");
    const std::string shown = huefall::KrutiDevFontAdapter::ToUnicode(legacy);
    Check(huefall::Utf8::IsValid(shown), "The Unicode the font adapter makes of a label is not UTF-8");
    // The same bytes as UTF-16 code units, lone surrogates included.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    (void)huefall::ModifyHindiText::UnicodeToKrutiDev(units);
    return 0;
}
