#include <gtest/gtest.h>

#include <string>

#include "text/KrutiDevFontAdapter.h"
#include "text/ModifyHindiText.h"

namespace huefall {
namespace {

std::string RoundTrip(const std::string& unicode) {
    return KrutiDevFontAdapter::ToUnicode(ModifyHindiText::UnicodeToKrutiDev(unicode));
}

// Text that the legacy encoding can express comes back exactly as it was written.
TEST(KrutiDevFontAdapter, RestoresLogicalOrderOfConvertedText) {
    for (const char* word : {
             "हिन्दी", "कर्म", "धर्मों", "प्रिय", "स्थिति", "स\u095Cक", "र्क", "र्कर्म", "",
             "\"अ\"", "\u2018नमस्ते\u2019", "नमस्ते।", "क्या (तुम) तैयार हो?", "अ-ब, क=ख.", "क् ख",
             "२०२४ 10x", "प\u095Dना", "पत्ता", "सत्त्व", "शक्ति", "दृश्य", "कृपया", "चिह्न", "हृदय",
             "ब्राह्मण", "ह्रास", "उद्देश्य", "लक्ष्मी", "परीक्षा", "पत्र", "ज्ञान", "विद्या", "द्वार",
             "ट्रक", "राष्ट्र", "क्रम", "ग्राम", "रुपया", "रूप", "ओस", "औरत", "ईख", "ऊन", "ऐसा", "एक",
             "ऋषि", "ठंडा", "ढोल", "बच्चा", "घण्टा", "सम्मान", "चैन", "पक्का", "चिट्ठी", "गड्ढा", "युद्ध",
             "कोई", "कौन", "आँख", "दुःख", "सोऽहम्", "क\u0949फी", "पर्दा", "दर्शन", "आशीर्वाद", "कार्य",
             "मूर्ति", "शिक्षित", "कीर्ति", "स्तर पूरा हुआ!",
         }) {
        EXPECT_EQ(RoundTrip(word), word);
    }
}

// What the legacy font cannot tell apart comes back the way the font draws it.
TEST(KrutiDevFontAdapter, ShowsAmbiguousCodesAsTheLegacyFontDraws) {
    struct Case {
        const char* unicode;
        const char* shown;
    } cases[] = {
        {"\u0958लम", "कलम"},                   // only ड़ and ढ़ keep their nukta
        {"\u095Bरूरी \u095E \u095A \u0959", "जरूरी फ ग ख"},
        {"'अ'", "\u2018अ\u2019"},              // straight single quotes become curly pairs
        {"\u201Cअ\u201D", "\"अ\""},            // double quotes are drawn straight
        {"चौ", "चै"},                          // both are written pkS
        {"\u0915\u093C", "क"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unicode);
        EXPECT_EQ(RoundTrip(c.unicode), c.shown);
    }
}

TEST(KrutiDevFontAdapter, DecodesLegacyCodesDirectly) {
    struct Case {
        const char* legacy;
        const char* unicode;
    } cases[] = {
        {"fgUnh", "हिन्दी"},
        {"ewfrZ", "मूर्ति"},
        {"vkxs c<+s", "आगे ब\u095D\u0947"},
        {"Ldksj % 120", "स्कोर ः 120"},  // the legacy font draws % as the visarga
        {"Z", "र्"},                       // a reph with nothing to sit on stays a plain reph
        {"f", "ि"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legacy);
        EXPECT_EQ(KrutiDevFontAdapter::ToUnicode(std::string(c.legacy)), c.unicode);
    }
}

}  // namespace
}  // namespace huefall
