/*
 * Checks how texts get from the localization file to the screen: parsing entries, filling
 * placeholders, choosing the language, reporting keys that are missing, and colouring phrases. The
 * first tests call the parser and formatter alone. The others write resource files first, then
 * load templates or data that name keys, and compare the shown text and the warnings. The current
 * language is shared static state, which labels already on screen follow when it changes.
 */
#include <gmock/gmock.h>

#include "app/localisation/LocalizableText.h"
#include "app/localisation/TextColorizer.h"
#include "app/localisation/Translation.h"
#include "app/windows/CommonWindowDefinition.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "support/WorldTest.h"

namespace pawlora {
namespace {

TEST(TranslationTest, ReadsEntriesAndSkipsTheRest) {
    Translation texts;
    // \r, \n and \r\n all end a line. A line that starts with # or has no = is skipped, the first
    // = splits key from text, the first of two equal keys wins, an empty key is allowed, and
    // spaces are kept on both sides.
    texts.Parse("#A=1\r\nB\rC=x=y\nC=z\r\n=e\nD = d ");
    EXPECT_EQ(*texts.Find("C"), "x=y");
    EXPECT_EQ(*texts.Find(""), "e");
    EXPECT_EQ(*texts.Find("D "), " d ");
    EXPECT_FALSE(texts.Find("#A") || texts.Find("B"));
}

TEST(TranslationTest, BadBracesStayAsTheyAre) {
    const std::string parameters[] = {"a", "{0}"};
    // Inserted text isn't searched again, so a parameter "{0}" stays. Doubled braces become single
    // ones. An index out of range, a name, a negative number and an open brace stay as written. In
    // "{0:00}}" the format after the colon is ignored and the spare brace is kept.
    const std::pair<const char*, const char*> cases[] = {
        {"{1}-{0}", "{0}-a"},
        {"{{0}}", "{0}"},
        {"{2} {x} {-1} {", "{2} {x} {-1} {"},
        {"{0:00}}", "a}"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(FormatText(format, parameters), text);
}

// Gives each test two languages of unequal content: Polish has only GEMS, so MANY and ONLY are
// missing there. In the raw string, \\n is a line break within a text, while \n ends an entry.
class LocalisationTest : public WorldTest {
protected:
    LocalisationTest() {
        resources.Write("Localization/Localization.json",
                        R"({"en": "GEMS={0} gems\\nleft\nMANY=many\nONLY=English", "pl": "GEMS={0} klejnotów"})");
    }
};

TEST_F(LocalisationTest, ALabelKeepsItsAffixesThroughEveryChange) {
    const ExpectedErrors missing{"A{1}B: no such text key"};
    // Braces at the ends of the key hold a prefix and a suffix that are not part of it. The
    // parameter MANY is a key too, and shows as its text.
    const auto label =
        Make(R"(<Node><Label/><LocalizableText key="{+}GEMS{x}" parameters="MANY"/></Node>)").Get<LocalizableText>();
    // A reference to the label's own text, so the later check sees the changes without asking
    // again.
    const std::string& shown = label->TextComponent().Text();
    EXPECT_EQ(label->IDS(), "GEMS");
    EXPECT_EQ(shown, "+many gems\nleftx");

    label->SetParameter(0, "5");
    // The text has no {1}, so this parameter must change nothing.
    label->SetParameter(1, "ignored");
    label->SetUpperCase(true);
    LocalizationManager::SetCurrentLanguage("pl");
    EXPECT_EQ(shown, "+5 KLEJNOTÓWX");

    // Spaces round the key are cut off, but braces in its middle belong to the key and are not
    // affixes.
    label->SetIDS(" A{1}B ");
    EXPECT_EQ(label->IDS(), "A{1}B");
}

TEST_F(LocalisationTest, AnUnsupportedCodeFallsBackButAMissingKeyDoesNot) {
    const ExpectedErrors missing{"ONLY: no such text key"};
    // Codes are case-sensitive. "pl" is supported and lacks the key, so the key shows; "PL" isn't,
    // so the English texts are used.
    LocalizationManager::SetCurrentLanguage("pl");
    EXPECT_EQ(LocalizationManager::GetText("ONLY"), "ONLY");
    LocalizationManager::SetCurrentLanguage("PL");
    EXPECT_EQ(LocalizationManager::GetText("ONLY"), "English");
}

/// Wherever a key that the language lacks is named, it shows as itself, and a warning names the file and line once.
TEST_F(LocalisationTest, AMissingKeyShowsAsItselfAndIsWarnedOfOnceWhereItIsWritten) {
    const ExpectedErrors missing{"no such text key"};
    std::vector<std::string> warnings;
    const Log::Tap tap([](Log::Level level, std::string_view line) {
        EXPECT_TRUE(level != Log::Level::Error) << "logged as an error: " << line;
    });
    // Kinds are told apart by address, so each warning has to be the very MissingKey object and
    // not merely one with the same words.
    const Log::KindTap kinds([&](const Log::WarningKind& kind, std::string_view line) {
        EXPECT_EQ(&kind, &LocalizationManager::MissingKey) << line;
        warnings.emplace_back(line);
    });
    resources.Write("Templates/Missing.xml",
                    "<Node>\n  <Label/><LocalizableText key=\"{+}NONE\" parameters=\"MANY\"/>\n</Node>");
    resources.Write("Templates/Shared.xml", R"(<Templates>
  <Node name="Caption">
    <Param name="text" value=""/>
    <Label/><LocalizableText key="$text"/>
  </Node>
</Templates>)");
    // The key is written here and only passed through the shared template, so the warning must
    // name this file.
    resources.Write("Templates/Uses.xml", "<Node>\n  <Node use=\"Shared/Caption\" text=\"GONE\"/>\n</Node>");
    resources.Write("Config/Dialog.xml", R"(<dialog header="ONLY" text="NONE" confirmButton="LATER"/>)");
    resources.Write("Config/Keys.xml", R"(<keys list="ONLY NONE MANY"/>)");
    struct Keys {
        std::vector<TextKey> List;
        void Describe(Fields& fields) { fields("list", List); }
    };

    const auto label = [this](const char* name) {
        return TemplateRef(name).Instantiate(world.Root()).GetInChildren<Label>()->Text();
    };
    const auto dialog = [] { return LoadData<CommonWindowDefinition>("Config/Dialog.xml"); };
    // The expected warning names the line of the SetIDS call, which codeLine finds by counting
    // back. Keep the lines from that call to codeLine together, or change the count.
    const auto byCode = [this](std::string_view ids) {
        const auto text = Make("<Node><Label/><LocalizableText/></Node>").Get<LocalizableText>();
        text->SetIDS(ids);
        return text->TextComponent().Text();
    };
    const int codeLine = __LINE__ - 3;
    // Here too the next statement counts back to this line, so nothing may come between them.
    const auto asked = [](std::string_view ids) { return LocalizationManager::GetText(ids, {"5"}); };
    const int askedLine = __LINE__ - 1;
    // A braced list is evaluated in order, so the warnings come in the order of these rows. A
    // repeated row warns no second time, but the same key in another place does. A missing key
    // still gets its parameters: "NONE {0}" shows as "NONE 5".
    const std::pair<std::string, std::string> cases[] = {
        {label("Missing"), "+NONE"},
        {label("Missing"), "+NONE"},
        {label("Uses"), "GONE"},
        {LocalizationManager::GetText(dialog().TextDescriptionIds), "NONE"},
        {LocalizationManager::GetText(dialog().ConfirmButton.Ids), "LATER"},
        {fmt::format("{}", fmt::join(LoadData<Keys>("Config/Keys.xml").List, " ")), "ONLY NONE MANY"},
        {byCode("NONE"), "NONE"},
        {byCode("NONE"), "NONE"},
        {asked("NONE {0}"), "NONE 5"},
        {asked("NONE {0}"), "NONE 5"},
        {asked("ONLY"), "English"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
    EXPECT_THAT(
        warnings,
        testing::ElementsAre(
            R"(Templates/Missing.xml:2: <LocalizableText key="{+}NONE">: no such text key)",
            R"(Templates/Uses.xml:2: <LocalizableText key="GONE">: no such text key)",
            R"(Config/Dialog.xml:1: <dialog text="NONE">: no such text key)",
            R"(Config/Dialog.xml:1: <dialog confirmButton="LATER">: no such text key)",
            R"(Config/Keys.xml:1: <keys list="ONLY NONE MANY">: no such text key)",
            testing::EndsWith(fmt::format("LocalisationTest.cpp:{}: NONE: no such text key", codeLine)),
            testing::EndsWith(fmt::format("LocalisationTest.cpp:{}: NONE {{0}}: no such text key", askedLine))));
}

TEST_F(LocalisationTest, LongerPhrasesAreColouredFirstInTheirOwnCase) {
    // The empty language list leaves the game on English, so the Polish phrase "q" stays plain in
    // the check below.
    const TextColorizer colorizer({{{"", {"111111", "222222"}, {{"EN", {"ż", "żyż"}}, {"pl", {"q"}}}}}, {"M"}, {}});
    const auto letter = [](int color, const char* text) { return fmt::format("<color=#{}>{}</color>", color, text); };
    // The match ignores case, also beyond ASCII, and the phrase is written as the list has it: "Ż"
    // becomes "ż".
    EXPECT_EQ(colorizer.LookForPhrasesToColor("q Ż"), "q <material=M>" + letter(111111, "ż") + "</material>");
    // The colours go letter by letter, so "y" gets the second one. Were the short "ż" taken first,
    // the long phrase would be broken up and "y" left without a colour.
    EXPECT_TRUE(colorizer.LookForPhrasesToColor("ŻYŻ").find(letter(222222, "y")) != std::string::npos);
}

}  // namespace
}  // namespace pawlora
