/*
 * Checks how JSON is written, read into a struct, refused and merged, with Offer as the struct
 * whose ToJson and ReadJson the conversions go through.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct Offer {
    int Amount = 1;
    std::vector<int> Costs{9};
    std::optional<std::string> Label;

    Json ToJson() const { return Json::Object({{"Label", Label}, {"Amount", Amount}, {"Costs", Costs}}); }
    void ReadJson(const Json& json) {
        json.Read("Amount", Amount);
        json.Read("Costs", Costs);
        json.Read("Label", Label);
    }
};

TEST(Json, WritesCompactlyInTheOrderOfSetting) {
    EXPECT_EQ(Json::Object({{"z", Offer{}}, {"a", 0.4f}, {"é", "\"\n"}}).Dump(),
              R"({"z":{"Label":null,"Amount":1,"Costs":[9]},"a":0.4,"é":"\"\n"})");
}

TEST(Json, ReadingPrefersTheExactKeyThenIgnoresCaseAndKeepsWhatIsMissing) {
    // The exact "Amount" wins over "amount" although it comes later, and its string "3" is read as
    // a number. The number 7 becomes a string, and Costs keeps its default.
    const auto offer = Json::Parse(R"({"amount":2,"Amount":"3","LABEL":7,"Unknown":[]})").As<Offer>();
    EXPECT_EQ(offer.Amount, 3);
    EXPECT_EQ(offer.Label, "7");
    EXPECT_EQ(offer.Costs, std::vector{9});
}

TEST(Json, AValueThatDoesNotFitIsAnErrorThatNamesItsKey) {
    // 4294967296 is 2 to the power of 32, one past the largest unsigned 32-bit value.
    for (const char* amount : {"1.5", "null", "\"many\"", "4294967296", "1e300", "[]", "true"}) {
        const Json json = Json::Parse(std::string(R"({"Amount":)") + amount + "}");
        EXPECT_THAT([&] { json.As<Offer>(); }, ThrowsMessage<JsonError>(HasSubstr("Amount"))) << amount;
    }
}

TEST(Json, ASyntaxErrorGivesTheLineAndQuotesNothing) {
    EXPECT_THAT([] { Json::Parse("{\n\"token\":\"hunter2"); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("line 2"), Not(HasSubstr("hunter2")))));
    // Nesting this deep must give an empty result and not exhaust the stack.
    EXPECT_FALSE(Json::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
}

TEST(Json, AnOverlayMergesObjectsAndReplacesTheRest) {
    Json json = Json::Parse(R"({"a":{"b":1,"c":[1,2]},"d":2})");
    json.Overlay(Json::Parse(R"({"a":{"c":[3],"e":4}})"));
    // The array under "c" is replaced as a whole, while "b" and "d", which the overlay does not
    // name, stay.
    EXPECT_EQ(json.Dump(), R"({"a":{"b":1,"c":[3],"e":4},"d":2})");
}

}  // namespace
}  // namespace engine
