/*
 * Checks which languages are read from a set of environment variables, and in what order, using a
 * map in place of the real environment.
 */
#include "engine/host/DeviceLanguages.h"

#include <gmock/gmock.h>

#include <map>

namespace vg {
namespace {

TEST(DeviceLanguages, TheEnvironmentListsLanguageThenTheVariableThatDecides) {
    using Environment = std::map<std::string, std::string>;
    const std::pair<Environment, std::vector<std::string>> cases[] = {
        {{}, {}},
        {{{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {{{"LANGUAGE", "nl:fr::pt_BR"}, {"LANG", "de_DE.UTF-8"}}, {"nl", "fr", "pt_BR", "de_DE.UTF-8"}},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "de_DE"}}, {"C"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "de_DE"}}, {"ja_JP"}},
        {{{"LANGUAGE", ""}, {"LANG", "zh_TW.UTF-8"}}, {"zh_TW.UTF-8"}}};
    for (const auto& [environment, languages] : cases) {
        const auto variable = [&environment](const char* name) {
            const auto entry = environment.find(name);
            // A variable missing from the map gives null, one set to nothing gives an empty
            // string; the cases need both, since an empty LC_ALL must let LC_MESSAGES decide.
            return entry == environment.end() ? nullptr : entry->second.c_str();
        };
        EXPECT_EQ(LanguagesOfEnvironment(variable), languages) << testing::PrintToString(environment);
    }
}

} // namespace
} // namespace vg
