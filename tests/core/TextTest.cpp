/*
 * Checks how numbers, times and texts are written in the player's language, and that the shipped
 * translations are complete and can be drawn. Several tests add small CSV tables as assets before
 * scope.Start(), switch the language through Loc and then run frames, because the new texts arrive
 * in the background. Others read the shipped tables instead, some of them for each locale that
 * StringTables lists. The label tests build a small canvas and watch how its texts and font sizes
 * follow the language.
 */
#include "base/files/AssetFiles.h"
#include "base/files/KeyValueSettings.h"
#include "base/tasks/TaskScope.h"
#include "base/tasks/Workers.h"
#include "base/text/Utf8.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "core/text/LocalizedLabel.h"
#include "core/text/NumberFormatter.h"
#include "core/text/StringTables.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/text/FontSet.h"
#include "engine/ui/Label.h"
#include "tests/core/support/CoreFixture.h"

#include <gmock/gmock.h>

#include <cctype>

namespace vg {
namespace {

// Numbers below 10,000 stay whole, and so does the negative one. Above that the rest is cut off:
// 19990 gives 19.9K and not 20K, and from 100 of a unit on the decimal goes too, so 100900 gives
// 100K. Q is the largest unit, which leaves the largest 64-bit value at 9223Q.
TEST(NumberFormatter, CutsAndNeverRoundsUp) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-50000, "-50000"},  {9999, "9999"},    {10000, "10K"},
        {19990, "19.9K"},    {99999, "99.9K"},  {100900, "100K"},
        {999999, "999K"},    {2300000, "2.3M"}, {1'000'000'000'000'000, "1Q"},
        {INT64_MAX, "9223Q"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatter::ToCompact(value), text);
}

TEST(NumberFormatter, WritesOrdinalsAndNumerals) {
    // stoi stops at the first letter, so each text is both the input and the answer. 12 and 113
    // take th although they end in 2 and 3.
    for (const std::string text : {"1st", "12th", "21st", "102nd", "113th", "23rd", "-1th"})
        EXPECT_EQ(NumberFormatter::ToOrdinal(std::stoi(text)), text);
    EXPECT_EQ(NumberFormatter::ToRoman(1994), "MCMXCIV");
    EXPECT_EQ(NumberFormatter::ToRoman(0), "0");
}

using Texts = CoreFixture;

// A cooldown drops what is below its two largest units, so 86399 seconds lose their last 59, but
// it keeps a zero in second place, as in 1d 0h. A timer counts its hours on past a day. With less
// than a second left the cooldown is empty, while the timer stays at 0:00 even for negative time.
TEST_F(Texts, CountdownsShowTheTwoLargestUnits) {
    scope.Start();
    const struct {
        double seconds;
        const char* cooldown;
        const char* timer;
    } cases[] = {{86400, "in 1d 0h!", "24:00:00"},
                 {86399, "in 23h 59m!", "23:59:59"},
                 {605, "in 10m 5s!", "10:05"},
                 {0.9, "", "0:00"},
                 {-5, "", "0:00"}};
    for (const auto& [seconds, cooldown, timer] : cases) {
        EXPECT_EQ(FormatCooldown(TimeSpan::FromSeconds(seconds), "in {0}!"), cooldown);
        // A format with no place for the time is passed over, and the bare time is shown.
        EXPECT_EQ(FormatTimer(TimeSpan::FromSeconds(seconds), "no placeholder"), timer);
    }
}

TEST_F(Texts, NumbersTakeTheFormsOfThePlayersLanguage) {
    for (const char* code : {"de", "fr", "ja", "pt", "zh-Hant"})
        AddAsset(fmt::format("text/{}/test.csv", code), "key,text\nT/A,a\n");
    scope.Start();
    const struct {
        const char* code;
        const char* compact;
        const char* grouped;
        const char* first;
        const char* sixteenth;
        const char* price;
        const char* places;
    } cases[] = {{"en", "12.3K", "1,234,567", "1st", "16th", "$1,234.50", "16th - 30th"},
                 {"de", "12,3K", "1.234.567", "1.", "16.", "1.234,50\u00A0$", "16. - 30."},
                 {"fr", "12,3K", "1\u00A0234\u00A0567", "1er", "16e", "1\u00A0234,50\u00A0$", "16e - 30e"},
                 {"pt", "12,3K", "1.234.567", "1\u00BA", "16\u00BA", "$1.234,50", "16\u00BA - 30\u00BA"},
                 {"ja", "12.3K", "1,234,567", "1位", "16位", "$1,234.50", "16～30位"},
                 {"zh-Hant", "12.3K", "1,234,567", "第1名", "第16名", "$1,234.50", "第16-30名"}};
    // Separators and ordinal marks change with the language, and so does the side on which the
    // dollar sign stands. The no-break spaces in the German and French rows keep an amount on one
    // line.
    for (const auto& [code, compact, grouped, first, sixteenth, price, places] : cases) {
        Loc::SetLocale(code);
        RunFrames();
        EXPECT_EQ(NumberFormatter::ToCompact(12345), compact) << code;
        EXPECT_EQ(NumberFormatter::ToGrouped(1234567), grouped) << code;
        EXPECT_EQ(NumberFormatter::ToOrdinal(1), first) << code;
        EXPECT_EQ(NumberFormatter::ToOrdinal(16), sixteenth) << code;
        EXPECT_EQ(NumberFormatter::ToPrice(1234.5, "USD"), price) << code;
        // Japanese writes its mark once, after both numbers, and Traditional Chinese puts its
        // signs around the pair, so a range can't be made by joining two ordinals.
        EXPECT_EQ(NumberFormatter::ToOrdinalRange(16, 30), places) << code;
        EXPECT_EQ(NumberFormatter::ToOrdinalRange(16, 16), sixteenth) << code;
    }
    Loc::SetLocale("de");
    RunFrames();
    EXPECT_EQ(NumberFormatter::ToPrice(0.99, "EUR"), "0,99\u00A0EUR");
}

TEST_F(Texts, FallBackToEnglishAndThenToTheKey) {
    // T/Broken asks for a second argument, as placeholders count from 0, and the call below passes
    // just one.
    AddAsset("text/en/test.csv", "key,text\nT/Hello,Hello {0}\nT/Empty,English\nT/Broken,{1}\n");
    AddAsset("text/de/test.csv", "key,text\nT/Hello,\"Hallo, {0}\"\nT/Empty,\n");
    scope.Start();
    Loc::SetLocale("de");
    RunFrames();

    EXPECT_EQ(Loc::Format("T/Hello", "Ada"), "Hallo, Ada");
    EXPECT_EQ(Loc::Get("T/Empty"), "English");
    EXPECT_EQ(Loc::Format("T/Absent", 1), "T/Absent");
    // German has no T/Broken, so the English template is used; when it can't be filled, the
    // caller's own text steps in.
    EXPECT_EQ(Loc::FormatWithFallback("T/Broken", "plain", 1), "plain");
    // A template that its arguments can't fill is told as news, not as a warning.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[Loc] Template 'T/Broken' cannot format 1: ")));
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_THAT(Get<LocalizationService>().AvailableLanguages(),
                testing::Contains(testing::Field(&LanguageOption::displayName, "Deutsch")));
}

TEST_F(Texts, LoadOnceWhetherTheBootOrAnEarlierLookupComesFirst) {
    AddAsset("text/en/test.csv", "key,text\nT/Hello,Hello\n");
    const auto initialized = [&] {
        return std::ranges::count(log.lines, std::string("[LOC] [Loc] Initialized. Locale: en"));
    };
    scope.Start();
    ASSERT_FALSE(Loc::IsInitialized());
    EXPECT_THAT(Loc::AvailableLocaleCodes(), testing::IsEmpty());
    EXPECT_TRUE(Loc::InitializeAsync().IsCompleted());
    EXPECT_TRUE(Loc::IsInitialized());
    EXPECT_THAT(Loc::AvailableLocaleCodes(), testing::Contains("en"));
    EXPECT_TRUE(Loc::InitializeAsync().IsCompleted());
    EXPECT_EQ(initialized(), 1);

    // Another start, where a screen looks a text up before the boot has begun.
    LocalizationService again(scope.Fill<LocalizationService::Deps>());
    // Building a second service is enough to make Loc uninitialized again, whatever the first one
    // had loaded.
    EXPECT_FALSE(Loc::IsInitialized());
    EXPECT_EQ(Loc::Get("T/Hello"), "Hello");
    EXPECT_TRUE(Loc::IsInitialized());
    EXPECT_TRUE(Loc::InitializeAsync().IsCompleted());
    // Still the line of the first service: neither the lookup nor the call after it wrote another.
    EXPECT_EQ(initialized(), 1);
}

// Takes system locale names such as de_DE.UTF-8 as well as language tags such as zh-MO. Encoding
// and modifier are cut off and case is ignored, so EN-gb gives en. In Chinese a script decides
// before the region, so zh-Hans-HK stays Simplified; without a script, TW, HK and MO mean
// Traditional and the other cases Simplified. The language part must match as a whole, so english
// doesn't pass for en.
TEST(DeviceLanguages, StandForTheSupportedLanguageOfTheirScriptOrRegion) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"}, {"EN-gb", "en"}, {"pt_BR", "pt"}, {"pt-PT", "pt"}, {"es-419", "es"},
        {"fr_CA@euro", "fr"}, {"ja_JP.eucJP", "ja"}, {"ko-KR", "ko"}, {"tr_TR", "tr"},
        {"zh_CN", "zh-Hans"}, {"zh_SG.GB2312", "zh-Hans"}, {"zh", "zh-Hans"}, {"zh-Hans", "zh-Hans"},
        {"zh-Hans-HK", "zh-Hans"}, {"zh_TW.UTF-8", "zh-Hant"}, {"zh_HK", "zh-Hant"}, {"zh-MO", "zh-Hant"},
        {"zh-Hant", "zh-Hant"}, {"zh-Hant-CN", "zh-Hant"},
        {"C", nullptr}, {"C.UTF-8", nullptr}, {"POSIX", nullptr}, {"", nullptr}, {"nl_NL", nullptr},
        {"sr_RS@latin", nullptr}, {"english", nullptr}, {"-de", nullptr}};
    // clang-format on
    for (const auto& [device, code] : cases)
        EXPECT_EQ(LocalizationService::SupportedCodeOf(device),
                  code ? std::optional<std::string_view>(code) : std::nullopt)
            << device;
}

TEST_F(Texts, TheDevicesLanguageIsSpokenUntilThePlayerChoosesOne) {
    scope.Start();
    // Each call builds a throwaway service, as a new start of the game would, and asks which
    // language it settled on.
    const auto startWith = [&](std::vector<std::string> device) {
        host.preferredLanguages = std::move(device);
        return LocalizationService(scope.Fill<LocalizationService::Deps>()).CurrentLanguageCode();
    };
    // The device's list is walked in order up to the first supported language: nl-NL and C are
    // passed over, and fr_FR.UTF-8 wins over the later de. With none supported, English is used.
    const std::pair<std::vector<std::string>, const char*> cases[] = {{{}, "en"},
                                                                      {{"de-DE"}, "de"},
                                                                      {{"nl-NL", "C", "fr_FR.UTF-8", "de"}, "fr"},
                                                                      {{"zh-TW"}, "zh-Hant"},
                                                                      {{"zh_CN.UTF-8"}, "zh-Hans"},
                                                                      {{"pt-BR", "en-US"}, "pt"},
                                                                      {{"sv-SE", "nb"}, "en"}};
    // Has to run before the Select below, whose remembered choice would answer for each of these
    // rows.
    for (const auto& [device, code] : cases) EXPECT_EQ(startWith(device), code) << testing::PrintToString(device);

    // A choice in the settings is remembered, and wins over the device at every later start.
    Get<LocalizationService>().Select("ja");
    EXPECT_EQ(startWith({"de-DE"}), "ja");
}

TEST_F(Texts, ChecksFindWhatKeepsATranslationFromShipping) {
    AddAsset("checked/en/a.csv",
             "key,text\nT/Hi,Hi <color=#ffc933>{0}</color>!\nT/Sprite,\"<sprite name=\"\"gem\"\"> {1}\"\n");
    // T/Hi comes a second time with another text, which is a fault; T/Sprite comes again with the
    // same text, which isn't.
    AddAsset("checked/en/b.csv", "key,text\n"
                                 "T/Lines,One<br>two\n"
                                 "T/Gone,Gone\n"
                                 "T/Away,Away\n"
                                 "T/Hi,Again\n"
                                 "T/Sprite,\"<sprite name=\"\"gem\"\"> {1}\"\n");
    // T/Lines loses its line break in German and isn't reported, while the opening and closing
    // colour tags that T/Hi loses are reported one by one.
    AddAsset(
        "checked/de/a.csv",
        "key,text\nT/Hi,Hallo {0}!\nT/Sprite,\"<sprite name=\"\"gem\"\"> {1} {2}\"\nT/Lines,Eins zwei\nT/Extra,x\n");
    // An empty text and a missing one are different faults: T/Gone is named with its file and row,
    // T/Away, which neither German table has, only with its folder.
    AddAsset("checked/de/b.csv", "key,text\nT/Gone,\n");
    scope.Start();

    EXPECT_THAT(StringTables::FindFaults(Get<AssetFiles>(), "checked"),
                testing::UnorderedElementsAre(
                    "checked/de: T/Away is missing",
                    "checked/en/b.csv, row 5: T/Hi has another text in checked/en/a.csv, row 2",
                    "checked/de/b.csv, row 2: T/Gone is empty", "checked/de/a.csv, row 2: T/Hi lacks <color=#ffc933>",
                    "checked/de/a.csv, row 2: T/Hi lacks </color>",
                    "checked/de/a.csv, row 3: T/Sprite has {2}, which the English lacks",
                    "checked/de/a.csv, row 5: T/Extra is not in the English"));
}

// Every language that ships has every text, with the English's placeholders and tags.
TEST_F(Texts, ShippedTextsPassTheChecks) {
    scope.Start();
    EXPECT_THAT(StringTables::FindFaults(Get<AssetFiles>()), testing::IsEmpty());
}

TEST_F(Texts, GlossariesFixTheirTermsWhereverTheEnglishHasThem) {
    // Only T/Chest and T/Twice hold the term Gold: Golden is another word, and gold in small
    // letters doesn't match. T/Chest also holds Gold Chest and must satisfy both terms.
    AddAsset("checked/en/a.csv", "key,text\n"
                                 "T/Chest,Open the Gold Chest\n"
                                 "T/Golden,A Golden sky\n"
                                 "T/Lower,gold is shiny\n"
                                 "T/Twice,\"Gold, Gold!\"\n");
    // Goldstück is enough for T/Twice, as a term may be part of a longer word and needn't come as
    // often as in the English.
    AddAsset("checked/de/a.csv", "key,text\n"
                                 "T/Chest,Öffne die Truhe\n"
                                 "T/Golden,Ein goldener Himmel\n"
                                 "T/Lower,Glänzend\n"
                                 "T/Twice,Goldstück!\n");
    AddAsset("checked/tr/a.csv", "key,text\nT/Chest,x\nT/Golden,x\nT/Lower,x\nT/Twice,x\n");
    AddAsset("terms/de.csv", "en,text,note\nGold,Gold,the coins\nGold Chest,Goldtruhe,\nGem,,\n");
    scope.Start();

    // Turkish has texts but no glossary, which is a fault of its own; English, the source, isn't
    // asked for one.
    EXPECT_THAT(StringTables::FindGlossaryFaults(Get<AssetFiles>(), "checked", "terms"),
                testing::UnorderedElementsAre("terms/de.csv, row 4: Gem has no translation",
                                              "checked/de/a.csv, row 2: T/Chest lacks \"Gold\" for \"Gold\"",
                                              "checked/de/a.csv, row 2: T/Chest lacks \"Goldtruhe\" for \"Gold Chest\"",
                                              "terms/tr.csv is missing"));
}

TEST_F(Texts, ShippedTextsFollowTheirGlossaries) {
    scope.Start();
    EXPECT_THAT(StringTables::FindGlossaryFaults(Get<AssetFiles>()), testing::IsEmpty());
}

// The build ships the fonts cut down to what the texts use, so a character that none of them has would be drawn as
// the mark for unknown ones.
TEST_F(Texts, EveryShippedCharacterHasAGlyph) {
    scope.Start();
    const AssetFiles& assets = Get<AssetFiles>();
    Workers workers(1);
    const FontSet fonts({.assets = Get<AssetFiles>(), .workers = workers});
    std::vector<std::string> missing;
    // Collects instead of failing at once, so that one run names all the missing characters and
    // where they stand.
    const auto check = [&](std::string_view where, std::string_view text) {
        // Line breaks and other characters below the space are let through without a glyph.
        for (const char32_t character : DecodeUtf8(text))
            if (character >= U' ' && !fonts.Covers(character))
                missing.push_back(fmt::format("{}: U+{:04X}", where, std::uint32_t(character)));
    };
    for (const std::string& code : StringTables::ListLocales(assets)) {
        const LocaleTexts texts = StringTables::Load(assets, code);
        for (const auto& [key, text] : code == Loc::SourceLocaleCode ? texts.source : texts.translated)
            check(fmt::format("{} {}", code, key), text);
    }
    // Checked like a text, so characters listed there need glyphs even if no table uses them.
    check("render/glyphs.txt", assets.Read("render/glyphs.txt"));
    EXPECT_THAT(missing, testing::IsEmpty());
}

// The texts that name the game name it as the rest of its language does, and a hero's name stands where the English
// has it, not where a count would.
TEST_F(Texts, ShippedTextsNameTheGameAndTheHeroAsTheirLanguageDoes) {
    const struct {
        const char* code;
        const char* game;
        const char* boltShards;
    } cases[] = {{"en", "Veilgate", "Bolt shards"},          {"de", "Veilgate", "Bolt-Splitter"},
                 {"es", "Veilgate", "Fragmentos de Bolt"},   {"fr", "Veilgate", "Éclats de Bolt"},
                 {"pt", "Veilgate", "Fragmentos de Bolt"},   {"tr", "Veilgate", "Bolt Parçaları"},
                 {"ja", "ヴェイルゲート", "ボルトのかけら"}, {"ko", "베일게이트", "볼트 조각"},
                 {"zh-Hans", "帷幕之门", "博尔特碎片"},      {"zh-Hant", "帷幕之門", "博爾特碎片"}};
    scope.Start();
    for (const auto& [code, game, boltShards] : cases) {
        Loc::SetLocale(code);
        RunFrames();
        for (const char* key : {"Consent/Description", "Services/ANewVersionIsAvailable"})
            EXPECT_THAT(Loc::Get(key), testing::HasSubstr(game)) << code << " " << key;
        // The hero's name is itself translated and then put into the template. The whole result is
        // compared, so a template with the name in the wrong place fails: Spanish needs Fragmentos
        // de Bolt, with the name last.
        EXPECT_EQ(Loc::Format("GetHeroCards/Cards", Loc::Get("Hero/hero_bolt/Name")), boltShards) << code;
    }
}

// A feature has one name on screen: its announcement, its badge and its row among the places of hero cards say the
// name that its own screen shows, in every language.
TEST_F(Texts, EachFeatureGoesByTheNameThatItsScreenShows) {
    const std::pair<const char*, const char*> cases[] = {
        {"NewFeatures/VeilgateWatchUnlocked", "Patrol/Title"},
        {"Patrol/Badge", "Patrol/Title"},
        {"GetHeroCards/VeilgateWatch", "Patrol/Title"},
        {"NewFeatures/InstantCollectUnlocked", "Patrol/QuickEarn"},
        {"NewFeatures/SkyscraperUnlocked", "TreasureTower/Title"},
        {"Common/Skyscraper", "TreasureTower/Title"},
        {"NewFeatures/VeilgateRushUnlocked", "RushArena/Title"},
        {"NewFeatures/SevenDayChallengeUnlocked", "SevenDayChallenge/Title"},
        {"NewFeatures/EvolutionUnlocked", "Evolution/Title"},
        {"NewFeatures/ArenaUnlocked", "PvpArena/Title"},
        {"NewFeatures/TrialsUnlocked", "Trial/Title"},
        {"NewFeatures/QuestsUnlocked", "Missions/Badge"},
        {"NewFeatures/ShopUnlocked", "Menu/Shop"},
        {"NewFeatures/EquipmentUnlocked", "Menu/Equipment"},
    };
    // Works byte by byte, so in the standard C locale only A to Z change and UTF-8 letters such as
    // É stay as they are. The cast to unsigned char is needed because tolower can't take the
    // negative values that their bytes may have as char.
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    scope.Start();
    for (const std::string& code : StringTables::ListLocales(Get<AssetFiles>())) {
        Loc::SetLocale(code);
        RunFrames();
        // Small letters let a badge in capitals count, and a substring lets an announcement say
        // more than the name.
        for (const auto& [text, name] : cases)
            EXPECT_THAT(lower(Loc::Get(text)), testing::HasSubstr(lower(Loc::Get(name)))) << code << " " << text;
    }
}

// The settings open these when services.json names no address of its own.
TEST_F(Texts, EveryShippedLanguageHasThePagesOfTheSettings) {
    const AssetFiles& assets = Get<AssetFiles>();
    // A locale that the string tables list needs all three pages, such as pages/de/privacy.html,
    // so a new language can't be added by its texts alone.
    for (const std::string& code : StringTables::ListLocales(assets))
        for (const char* page : {"privacy", "terms", "support"})
            EXPECT_TRUE(assets.Exists(fmt::format("pages/{}/{}.html", code, page))) << code << " " << page;
}

TEST_F(Texts, AFixedLabelShrinksUntilItsTranslationTakesNoMoreLines) {
    AddAsset("text/en/test.csv", "key,text\nT/Play,Play now\n");
    AddAsset("text/de/test.csv", "key,text\nT/Play,Jetzt sofort spielen\n");
    scope.Start();
    // The least size equals the authored one, so the label has no range of its own to shrink
    // within. The box is high enough for several lines at 40, so the German gets smaller to keep
    // to the English line count, not to fit the height.
    Node& canvas =
        Build(R"(<canvas><label name="fixed" text="@T/Play" size="260 200" font-size="40" min-font-size="40"/>
                                    <label name="replaced" text="@T/Play"/></canvas>)");
    const Label& fixed = canvas.Find<Label>("fixed");
    // Text set from code cuts the label loose from its key, so the change of language must leave
    // 42 alone.
    canvas.Find<Label>("replaced").SetText("42");
    EXPECT_EQ(fixed.Style().size, 40);

    Loc::SetLocale("de");
    RunFrames();
    EXPECT_EQ(fixed.Text(), "Jetzt sofort spielen");
    EXPECT_EQ(fixed.Typeset().lineCount, 1);
    EXPECT_LT(fixed.Style().size, 40);
    EXPECT_EQ(canvas.Find<Label>("replaced").Text(), "42");

    Label& label = canvas.Find<Label>("fixed");
    const LocalizedLabel::Sizing authored{.fontSize = 40, .min = 40, .max = 40};
    EXPECT_TRUE(LocalizedLabel::Apply(label, authored, "Play now", "Jetzt sofort spielen", false, 0.7f));
    // The same texts with true as the fifth argument give false, and the label ends at the
    // authored 40 that the change of language had taken from it.
    EXPECT_FALSE(LocalizedLabel::Apply(label, authored, "Play now", "Jetzt sofort spielen", true, 0.7f));
    EXPECT_EQ(label.Style().size, 40);
    EXPECT_EQ(LocalizedLabel::Capture(label).ToString(), "fixed 40");
}

// The choice is remembered at once; its texts come in the background, and are in by the time the change is told.
TEST_F(Texts, AChosenLanguageIsToldOnlyOnceItsTextsAreIn) {
    AddAsset("text/en/test.csv", "key,text\nT/Play,Play\n");
    AddAsset("text/de/test.csv", "key,text\nT/Play,Spielen\n");
    scope.Start();
    auto& languages = Get<LocalizationService>();
    std::vector<std::string> told;
    // Looks the text up inside the handler, so the list shows what a listener would read at that
    // moment.
    const Subscription changed = Loc::LocaleChanged.Subscribe([&told] { told.push_back(Loc::Get("T/Play")); });
    // Runs up to its first wait within this call: the checks before RunFrames() already find the
    // code and the setting changed, but the old text still in use.
    const Future<> switched = Get<TaskScope>().Spawn(languages.SwitchLocaleAsync("de"));

    EXPECT_EQ(Loc::LocaleCode(), "de");
    EXPECT_EQ(Get<KeyValueSettings>().GetString(LocalizationService::LocaleSetting), "de");
    EXPECT_EQ(Loc::Get("T/Play"), "Play");
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(switched.IsPending());
    RunFrames();
    EXPECT_THAT(told, testing::ElementsAre("Spielen"));
    EXPECT_TRUE(switched.IsCompleted());
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[Loc] Locale changed to de")));

    Loc::SetLocale("xx");
    RunFrames();
    EXPECT_EQ(Loc::LocaleCode(), "de");
    EXPECT_EQ(told.size(), 1u);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[Loc] Unknown locale 'xx'")));
    EXPECT_EQ(Loc::GetLocaleDisplayName("de"), "Deutsch");
    EXPECT_EQ(Loc::GetLocaleDisplayName("xx"), "xx");

    Loc::ClearSavedLocale();
    EXPECT_EQ(Get<KeyValueSettings>().GetString(LocalizationService::LocaleSetting), "");
}

TEST_F(Texts, ALabelFollowsTheLanguageWhileItShowsAndCatchesUpAsItComesBack) {
    AddAsset("text/en/test.csv", "key,text\nT/Play,Play\n");
    AddAsset("text/de/test.csv", "key,text\nT/Play,Spielen\n");
    scope.Start();
    Node& canvas = Build(R"(<canvas><node name="row"><label name="play" text="@T/Play"/></node></canvas>)");
    const Label& play = canvas.Find<Label>("play");
    canvas.Find("row").SetActive(false);
    Loc::SetLocale("de");
    RunFrames();
    EXPECT_EQ(play.Text(), "Play") << "hidden";
    // Coming back brings the text up to date at once, before another frame runs.
    canvas.Find("row").SetActive(true);
    EXPECT_EQ(play.Text(), "Spielen");
    Loc::SetLocale("en");
    RunFrames();
    EXPECT_EQ(play.Text(), "Play");
}

TEST(LocalizedLabel, KnowsDenseScriptsAndTags) {
    EXPECT_EQ(LocalizedLabel::ShrinkFloor(40, 0.7f, "Spielen"), 28);
    // 0.7 of 30 would be 21, but dense characters get a floor of 24. A label authored at 20 keeps
    // its 20, as the floor doesn't rise above the authored size.
    EXPECT_EQ(LocalizedLabel::ShrinkFloor(30, 0.7f, "開始"), 24);
    EXPECT_EQ(LocalizedLabel::ShrinkFloor(20, 0.7f, "시작"), 20);
    // Tags are left out, while the lone less-than sign in a<3 is kept as text. A hyphen ends a
    // unit and stays with it, 開 and 始 stand alone, and the Korean word holds together.
    EXPECT_EQ(LocalizedLabel::BreakUnits("<b>well-known</b> a<3 開始 시작"),
              (std::vector<std::string>{"well-", "known", "a<3", "開", "始", "시작"}));
    // Korean is dense for the floor and the sample, but breaks at its spaces.
    for (const auto& [text, dense, perCharacter, sample] : {std::tuple{"Play", false, false, "X"},
                                                            {"Go 開始", true, true, "開"},
                                                            {"시작", true, false, "시"},
                                                            {"\u3000", true, true, "\u3000"},
                                                            {"\uFF01", true, true, "\uFF01"},
                                                            {"\u2FFF", false, false, "X"}}) {
        // Dense characters include the ideographic space U+3000 but not U+2FFF just before it. The
        // sample is the first dense character of the text, or X where there is none.
        EXPECT_EQ(LocalizedLabel::HasDenseScript(text), dense) << text;
        EXPECT_EQ(LocalizedLabel::WrapsPerCharacter(text), perCharacter) << text;
        EXPECT_EQ(LocalizedLabel::SampleGlyph(text), sample) << text;
    }
    // U+1100 is a Korean letter and holds together like the words above, U+F900 is a Chinese
    // compatibility character that may break, and U+FFF0 lies past the dense ones.
    EXPECT_TRUE(LocalizedLabel::IsDenseScript(0x1100) && !LocalizedLabel::BreaksPerCharacter(0x1100));
    EXPECT_TRUE(LocalizedLabel::IsDenseScript(0xF900) && LocalizedLabel::BreaksPerCharacter(0xF900));
    EXPECT_FALSE(LocalizedLabel::IsDenseScript(0xFFF0));
    // Sizes are rounded for show: 19.6 becomes 20 here, and 40.4 becomes 40 below.
    EXPECT_EQ((LocalizedLabel::Sizing{.autoSize = true, .fontSize = 40, .min = 19.6f, .max = 40}.ToString()),
              "auto 20-40");
    EXPECT_EQ((LocalizedLabel::Sizing{.fontSize = 40.4f, .min = 40.4f, .max = 40.4f}.ToString()), "fixed 40");
}

} // namespace
} // namespace vg
