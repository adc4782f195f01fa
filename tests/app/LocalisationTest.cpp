#include "app/localisation/LocalizableText.h"
#include "app/localisation/TextColorizer.h"
#include "app/localisation/Translation.h"
#include "engine/text/Label.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

TEST(TranslationTest, ReadsEntriesAndSkipsTheRest) {
    Translation texts;
    texts.Parse("#A=1\r\nB\rC=x=y\nC=z\r\n=e\nD = d ");
    EXPECT_EQ(*texts.Find("C"), "x=y");
    EXPECT_EQ(*texts.Find(""), "e");
    EXPECT_EQ(*texts.Find("D "), " d ");
    EXPECT_FALSE(texts.Find("#A") || texts.Find("B"));
}

TEST(TranslationTest, BadBracesStayAsTheyAre) {
    const std::string parameters[] = {"a", "{0}"};
    const std::pair<const char*, const char*> cases[] = {
        {"{1}-{0}", "{0}-a"},
        {"{{0}}", "{0}"},
        {"{2} {x} {-1} {", "{2} {x} {-1} {"},
        {"{0:00}}", "a}"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatText(format, parameters), text);
}

class LocalisationTest : public WorldTest {
protected:
    LocalisationTest() {
        resources.Write("Localization/Localization.json",
                        R"({"en": "GEMS={0} gems\\nleft\nMANY=many\nONLY=English", "pl": "GEMS={0} klejnotów"})");
    }
};

TEST_F(LocalisationTest, ALabelKeepsItsAffixesThroughEveryChange) {
    const auto label =
        Make(R"(<Node><Label/><LocalizableText key="{+}GEMS{x}" parameters="MANY"/></Node>)").Get<LocalizableText>();
    const std::string& shown = label->TextComponent().Text();
    EXPECT_EQ(label->IDS(), "GEMS");
    EXPECT_EQ(shown, "+many gems\nleftx");

    label->SetParameter(0, "5");
    label->SetParameter(1, "ignored");
    label->SetUpperCase(true);
    LocalizationManager::SetCurrentLanguage("pl");
    EXPECT_EQ(shown, "+5 KLEJNOTÓWX");

    label->SetIDS(" A{1}B ");
    EXPECT_EQ(label->IDS(), "A{1}B");
}

TEST_F(LocalisationTest, AnUnsupportedCodeFallsBackButAMissingKeyDoesNot) {
    LocalizationManager::SetCurrentLanguage("pl");
    EXPECT_EQ(LocalizationManager::GetText("ONLY"), "ONLY");
    LocalizationManager::SetCurrentLanguage("PL");
    EXPECT_EQ(LocalizationManager::GetText("ONLY"), "English");
}

TEST_F(LocalisationTest, LongerPhrasesAreColouredFirstInTheirOwnCase) {
    const TextColorizer colorizer({{{"", {"111111", "222222"}, {{"EN", {"ż", "żyż"}}, {"pl", {"q"}}}}}, {"M"}, {}});
    const auto letter = [](int color, const char* text) { return fmt::format("<color=#{}>{}</color>", color, text); };
    EXPECT_EQ(colorizer.LookForPhrasesToColor("q Ż"), "q <material=M>" + letter(111111, "ż") + "</material>");
    EXPECT_TRUE(colorizer.LookForPhrasesToColor("ŻYŻ").find(letter(222222, "y")) != std::string::npos);
}

}  // namespace
}  // namespace pawlora
