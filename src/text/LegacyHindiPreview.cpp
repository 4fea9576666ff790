/*
 * Sends Hindi text into the KrutiDev encoding and back to Unicode, so that the result shows what
 * the encoding loses.
 */
#include "text/LegacyHindiPreview.h"

#include "text/KrutiDevFontAdapter.h"
#include "text/ModifyHindiText.h"
#include "data/store/Utf8.h"

namespace huefall {

std::string LegacyHindiPreview::Shown(std::string_view unicode) {
    return KrutiDevFontAdapter::ToUnicode(ModifyHindiText::UnicodeToKrutiDev(unicode));
}

bool LegacyHindiPreview::ShowsAsWritten(std::string_view unicode) {
    std::u16string written = Utf8::ToUtf16(unicode);
    std::u16string shown = KrutiDevFontAdapter::ToUnicode(ModifyHindiText::UnicodeToKrutiDev(written));
    // Folding just one side would report differences that are only in nukta spelling.
    ModifyHindiText::FoldNukta(written);
    ModifyHindiText::FoldNukta(shown);
    return written == shown;
}

}  // namespace huefall
