/*
 * Checks the pages that the settings link to, by reading the HTML that a link leads to and
 * comparing it with the texts of the running game. ForEveryLanguage switches the game to one
 * locale after another, asks SettingsPages for the link of a page, and hands its HTML with its
 * entry in Pages to a check. The checks look at the raw HTML or, through VisibleText, at what a
 * reader would see. The first test runs with no support address set; the second sets one before it
 * asks for a link.
 */
#include "ui/popups/SettingsPages.h"

#include "base/files/AssetFiles.h"
#include "base/files/Files.h"
#include "base/text/PercentEncoding.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "core/text/StringTables.h"
#include "core/util/ServiceAddresses.h"
#include "tests/ui/support/UiFixture.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace vg {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The settings' rows and buttons whose names the pages may give.
constexpr const char* SettingsTexts[] = {"Settings/Sound",      "Settings/Music",         "Settings/Haptics",
                                         "Settings/ReducedVfx", "Settings/Notifications", "Settings/Language",
                                         "Settings/Privacy",    "Settings/Terms",         "Settings/Support",
                                         "Settings/UserId",     "Settings/Consent",       "Settings/ChangeConsent"};

/// Each page with the rows that it must name, and whether it tells where to write. Its heading is the name of the
/// button that opens it.
const struct {
    const char* page;
    const char* button;
    bool givesTheAddress;
    std::vector<const char*> rows;
} Pages[] = {
    {"privacy", "Settings/Privacy", true, {"Settings/Consent", "Settings/ChangeConsent"}},
    {"terms", "Settings/Terms", false, {}},
    {"support",
     "Settings/Support",
     true,
     {"Settings/Consent", "Settings/ChangeConsent", "Settings/Language", "Settings/Sound", "Settings/Music",
      "Settings/Haptics", "Settings/ReducedVfx", "Settings/Notifications", "Settings/Privacy"}},
};

std::string ReadLinked(const std::string& link) {
    EXPECT_TRUE(link.starts_with("file://")) << link;
    return ReadFile(PercentDecode(link.substr(std::string_view("file://").size()))).value_or("");
}

/// What a browser shows of the page: its text, without the passages that it hides.
std::string VisibleText(const std::string& html) {
    // Hidden elements go first, since the second pass strips the tags that mark them as hidden.
    // The match ends at the first closing tag of the same name. Entities stay escaped, so a
    // less-than sign still reads as &lt; in the result.
    static const std::regex hidden(R"(<(\w+)[^>]*\shidden[^>]*>[\s\S]*?</\1>)");
    static const std::regex tag("<[^>]*>");
    return std::regex_replace(std::regex_replace(html, hidden, ""), tag, "");
}

std::set<std::string> Named(const std::string& html) {
    static const std::regex bold("<b>([^<]*)</b>");
    std::set<std::string> names;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), bold); match != std::sregex_iterator(); ++match)
        names.insert((*match)[1]);
    return names;
}

struct SettingsPagesTest : UiFixture {
    SettingsPagesTest() { scope.Start(); }

    template <class Check> void ForEveryLanguage(Check check) {
        for (const std::string& code : StringTables::ListLocales(Get<AssetFiles>())) {
            Loc::SetLocale(code);
            RunFrames();
            for (const auto& page : Pages) {
                SCOPED_TRACE(code + " " + page.page);
                check(page, ReadLinked(Get<SettingsPages>().Link({}, page.page)));
            }
        }
    }
};

TEST_F(SettingsPagesTest, NameTheSettingsByTheirOwnTextsInEveryLanguage) {
    ForEveryLanguage([](const auto& page, const std::string& html) {
        std::set<std::string> texts;
        for (const char* key : SettingsTexts) texts.insert(Loc::Get(key));
        EXPECT_THAT(html, HasSubstr(fmt::format("<h1>{}</h1>", Loc::Get(page.button))));
        const std::set<std::string> named = Named(html);
        // The two loops check opposite directions: a bold name that is no settings text fails, and
        // so does a row of the page's entry that is not named. For the terms, which have no rows,
        // the second loop checks nothing.
        for (const std::string& name : named) EXPECT_TRUE(texts.contains(name)) << "no row of the settings: " << name;
        for (const char* row : page.rows) EXPECT_TRUE(named.contains(Loc::Get(row))) << "names no " << row;
        // Without a support address, each page that would give one says once that there is none.
        std::size_t saysSo = 0;
        for (std::size_t at = html.find("<p data-without-address>"); at != std::string::npos;
             at = html.find("<p data-without-address>", at + 1))
            ++saysSo;
        EXPECT_EQ(saysSo, page.givesTheAddress ? 1u : 0u);
        EXPECT_THAT(VisibleText(html), Not(HasSubstr("{"))) << "shows a placeholder";
    });
}

TEST_F(SettingsPagesTest, ShowTheSupportAddressInEveryLanguageOnceOneIsSet) {
    // The plus and the angle brackets show both escapings: the text must carry the brackets as
    // HTML entities, the mailto link as %3C and %3E, with the plus unchanged in both.
    Get<ServiceAddresses>().supportEmail = "help+<i>@example.com";
    ForEveryLanguage([this](const auto& page, const std::string& html) {
        const std::string shown = VisibleText(html);
        if (!page.givesTheAddress) {
            EXPECT_THAT(shown, Not(HasSubstr("example.com")));
            return;
        }
        EXPECT_THAT(shown, HasSubstr("help+&lt;i&gt;@example.com"));
        EXPECT_THAT(html, HasSubstr(R"(href="mailto:help+%3Ci%3E@example.com")"));
        // The page as it ships, before an address is filled in, is where the sentence that says
        // there is none can be read in the current language.
        const std::string shipped = ReadLinked(FileLink(*Get<AssetFiles>().PathOf(
            fmt::format("pages/{}/{}.html", Get<LocalizationService>().CurrentLanguageCode(), page.page))));
        static const std::regex withoutAddress("<p data-without-address>([^<]*)</p>");
        std::smatch none;
        ASSERT_TRUE(std::regex_search(shipped, none, withoutAddress));
        EXPECT_THAT(shown, Not(HasSubstr(none[1].str()))) << "still says that there is no address";
        EXPECT_THAT(shown, Not(HasSubstr("{")));
        EXPECT_TRUE(host.OpenLink(Get<SettingsPages>().Link({}, page.page))) << "the host opens the filled page";
    });
}

} // namespace
} // namespace vg
