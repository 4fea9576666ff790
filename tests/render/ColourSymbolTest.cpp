/*
 * Runs a table of picture names through ColourSymbolOf and, for the names that have a symbol,
 * through SymbolDrawnOnTop as well. An empty symbol in a row means that the name must give none.
 */
#include <gtest/gtest.h>

#include "render/ColourSymbol.h"

namespace huefall {
namespace {

TEST(ColourSymbol, PicturesOfPlayColoursNameTheirSymbol) {
    struct Case {
        const char* sprite;
        const char* symbol;
        bool onTop;
    };
    const Case cases[] = {
        {"ball_red", "symbol_red", false},
        {"ball_basic", "symbol_basic", false},
        {"bucket_space_orange", "symbol_orange", true},
        {"bucket_beach_basic", "symbol_basic", true},
        {"filter_cyan", "symbol_cyan", true},
        {"gear_black", "symbol_black", false},
        {"ball_small", "", false},           // no colour of play
        {"gear_plain", "", false},
        {"bucket_basic_filled", "", true},   // the glow
        {"bucket_red", "", true},            // not a bucket picture's shape of name
        {"ball_red_glow", "", false},
        {"frame_basic", "", false},
        {"background_space", "", false},
        {"symbol_red", "", false},
        {"", "", false},
        {"red", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColourSymbolOf(c.sprite), c.symbol) << c.sprite;
        // Rows without a symbol skip this check, so their onTop value is not compared: the true
        // beside bucket_red says nothing about SymbolDrawnOnTop.
        if (*c.symbol) {
            EXPECT_EQ(SymbolDrawnOnTop(c.sprite), c.onTop) << c.sprite;
        }
    }
}

}  // namespace
}  // namespace huefall
