#include "app/StartFailure.h"

#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/files/SafeFile.h"
#include "base/records/Json.h"
#include "core/text/LocalizationService.h"
#include "core/text/StringTables.h"
#include "engine/host/Engine.h"
#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <optional>

namespace vg {
namespace {

/// The language that the player chose, where the folder's settings can be read.
std::optional<std::string> ChosenLanguage(const std::string& dataFolder) {
    std::optional<std::string> chosen;
    try {
        SafeFile(dataFolder + "/settings.json").Read([&chosen](std::string_view text) {
            const Json settings = Json::Parse(text, "settings.json");
            if (const Json* code = settings.Find(LocalizationService::LocaleSetting)) chosen = code->AsString();
        });
    } catch (const std::exception&) {
        // Then the device's language will do.
    }
    return chosen;
}

/// The player's choice, else the first of the device's languages, whose texts ship; else English.
LocaleTexts TextsFor(const Host& host, const std::string& dataFolder) {
    const std::vector<std::string> shipped = StringTables::ListLocales(host.assets);
    if (const auto chosen = ChosenLanguage(dataFolder); chosen && std::ranges::find(shipped, *chosen) != shipped.end())
        return StringTables::Load(host.assets, *chosen);
    for (const std::string& language : host.PreferredLanguages())
        if (const auto code = LocalizationService::SupportedCodeOf(language);
            code && std::ranges::find(shipped, *code) != shipped.end())
            return StringTables::Load(host.assets, std::string(*code));
    return StringTables::Load(host.assets, "en");
}

std::string TextOf(const LocaleTexts& texts, std::string_view key) {
    for (const auto* map : {&texts.translated, &texts.source})
        if (const auto found = map->find(key); found != map->end()) return found->second;
    return std::string(key);
}

/// A folder that another copy holds, a folder that can't be made or written, or something else.
std::string_view ReasonKey(const std::exception& error) {
    if (dynamic_cast<const DataFolderInUse*>(&error)) return "Common/StartFailedInUse";
    if (dynamic_cast<const FileError*>(&error)) return "Common/StartFailedUnwritable";
    return "Common/StartFailed";
}

} // namespace

void ShowStartFailure(Host& host, const std::exception& error, const std::string& dataFolder,
                      const std::function<bool()>& stop) {
    const LocaleTexts texts = TextsFor(host, dataFolder);
    const std::string_view reason = ReasonKey(error);

    Engine engine(host);
    engine.Root().Start();
    Node& screen = engine.Root().Get<Stage>().PersistentScene().Root().Instantiate("app/start_failure");
    screen.Find<Label>("title").SetText(TextOf(texts, "Common/StartFailedTitle"));
    screen.Find<Label>("reason").SetText(TextOf(texts, reason));
    // Which folder, where the folder is the reason; it isn't a text of the game, and stays as it is.
    screen.Find<Label>("folder").SetText(reason == "Common/StartFailed" ? "" : dataFolder);
    screen.Find<Label>("close").SetText(TextOf(texts, "Common/StartFailedClose"));

    while (!host.IsQuitting()) {
        engine.RunFrame();
        if (stop() || host.input.KeyWentDown(Key::Escape) || host.input.PointerWentUp()) host.Quit();
    }
}

} // namespace vg
