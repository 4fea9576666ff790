/*
 * Checks how the alert texts travel to and from JSON, and how the text keys of the buttons and
 * panels line up with them. One declaration order ties the parts together: the JSON is written in
 * the order of Members(), and AlertFields() matches Members() position by position. A text that is
 * not set is written as null, and null reads back as not set.
 */
#include <gtest/gtest.h>

#include "data/Json.h"
#include "data/RecordShapeError.h"
#include "text/ButtonAndPanelText.h"
#include "text/SystemAlertMessage.h"

namespace huefall {
namespace {

TEST(SystemAlertMessage, WritesItsTextsByNameInDeclarationOrder) {
    SystemAlertMessage message;
    message.TermsAndConditionsDescription = "Terms";
    message.HomeShowText = "Home";
    Json json = message;
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.begin().key(), "TermsAndConditionsDescription");
    EXPECT_EQ(json.back(), nullptr);  // ShowLevelWonText was never set
    EXPECT_EQ(json["HomeShowText"], "Home");
    auto members = SystemAlertMessage::Members();
    size_t i = 0;
    for (auto it = json.begin(); it != json.end(); ++it, ++i) EXPECT_EQ(it.key(), members[i].name);
}

TEST(SystemAlertMessage, ReadsPresentTextsAndLeavesTheRestNull) {
    // An explicit null and an absent name both give nullopt, and the unknown "Other" is skipped
    // although its value is a number.
    auto message = Json::parse(R"({"ShieldInstruction": "Shield!", "HomeShowText": null, "Other": 5})")
                       .get<SystemAlertMessage>();
    EXPECT_EQ(message.ShieldInstruction, "Shield!");
    EXPECT_EQ(message.HomeShowText, std::nullopt);
    EXPECT_EQ(message.WelcomeText, std::nullopt);
    Json roundTrip = message;
    EXPECT_EQ(roundTrip.get<SystemAlertMessage>().ShieldInstruction, "Shield!");
}

TEST(SystemAlertMessage, RejectsJsonOfTheWrongShape) {
    // One case each: not an object, a number where text belongs, and an object with no known name
    // at all. An unknown name beside known ones is accepted, as the test above shows.
    for (const char* text : {R"([1, 2])", R"({"WelcomeText": 3})", R"({"SomethingElse": "x"})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Json::parse(text).get<SystemAlertMessage>(), RecordShapeError);
    }
}

TEST(ButtonAndPanelText, SharedKeysServeSeveralFields) {
    EXPECT_EQ(ButtonAndPanelText::AudioButton, ButtonAndPanelText::AudioPanel);
    EXPECT_EQ(ButtonAndPanelText::PrivacyButton, ButtonAndPanelText::PrivacyPanel);
    EXPECT_EQ(ButtonAndPanelText::CoinsPanel, ButtonAndPanelText::ShopPanelCoins);
    EXPECT_EQ(ButtonAndPanelText::ShopPanelBoosters, ButtonAndPanelText::InventoryPanelBoosters);
    EXPECT_NE(ButtonAndPanelText::InventoryButton, ButtonAndPanelText::InventoryPanel);  // "inventory", "Inventory"
    auto keys = ButtonAndPanelText::Keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "coins"), 1);
    EXPECT_EQ(keys.front(), "ostrel");
    EXPECT_EQ(keys.back(), "fillme");
}

TEST(ButtonAndPanelText, AlertFieldsMirrorTheAlertMessageInOrder) {
    auto fields = ButtonAndPanelText::AlertFields();
    auto members = SystemAlertMessage::Members();
    ASSERT_EQ(fields.size(), members.size());
    EXPECT_EQ(fields.front().name, "TermsandConditiontxt");
    EXPECT_EQ(fields.back().name, "ShowLevelWonText");
    // Pairs go by position, not by equal names: the first field is "TermsandConditiontxt" while
    // the first member is "TermsAndConditionsDescription". Index 19 checks a pair in the middle.
    EXPECT_EQ(fields[19].key, ButtonAndPanelText::ShieldInstructionText);
    EXPECT_EQ(members[19].name, "ShieldInstruction");
}

}  // namespace
}  // namespace huefall
