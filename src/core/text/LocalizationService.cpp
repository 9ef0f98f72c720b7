/*
 * Loads the shipped texts, decides which language to start in, and carries out changes of
 * language. Loading goes through `Loc` where possible, so that both agree on what is loaded.
 * `Select` stores the choice and switches the code at once, while the texts follow a frame later
 * in `ReloadAsync`, which then notifies `Loc`. `ApplyAndRestartAsync` wraps that path in a splash
 * screen and a restart request.
 */
#include "core/text/LocalizationService.h"

#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/text/StringUtils.h"
#include "core/flow/AppRestart.h"
#include "core/messages/OverlayMessages.h"
#include "core/scenes/SceneLoader.h"
#include "core/text/Loc.h"
#include "core/text/StringTables.h"
#include "engine/input/IDesktop.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "LOC";
constexpr std::string_view LocaleKey = LocalizationService::LocaleSetting;

constexpr std::span<const LanguageOption> Supported = SupportedLanguages;

} // namespace

// `Attach` only notes the address and loads nothing. The guard is the last member, so it is made
// after the others and released before them.
LocalizationService::LocalizationService(Deps deps) : _deps(deps), _attachedToLoc(Loc::Attach(*this)) {}

// The texts are files beside the game, read in one go.
Task<> LocalizationService::LoadAsync() {
    Load();
    return {};
}

void LocalizationService::Load() {
    // Listed first, because `StartingCode` accepts only codes found in this list.
    _availableCodes = StringTables::ListLocales(_deps.assets);
    _texts = StringTables::Load(_deps.assets, StartingCode());
    _selectedCode = _texts.code;
    _loaded = true;
}

void LocalizationService::EnsureLoaded() const {
    (void)Loc::LocaleCode();
    // Still unloaded here means that `Loc` answers from another source, so the service loads for
    // itself.
    if (!_loaded) const_cast<LocalizationService&>(*this).Load();
}

std::string LocalizationService::CurrentLanguageCode() const {
    EnsureLoaded();
    return _selectedCode;
}

// Must not call `EnsureLoaded`: that asks `Loc::LocaleCode`, which calls back here, and the two
// would recurse without end.
std::string LocalizationService::SelectedCode() const { return _selectedCode; }

const std::vector<std::string>& LocalizationService::AvailableLocaleCodes() const {
    EnsureLoaded();
    return _availableCodes;
}

// The player's choice wins over the device, which is asked again at every start until there is one.
std::string LocalizationService::StartingCode() const {
    // A saved code whose texts aren't shipped is passed over. `IsShipped` is used because
    // `IsAvailable` would start loading again from within `Load`.
    if (std::string saved = _deps.settings.GetString(LocaleKey); IsShipped(saved)) return saved;
    // The device's order counts: with "it-IT" before "pt-BR", Italian is skipped as unsupported
    // and "pt" is taken if shipped.
    for (const std::string& language : _deps.desktop.PreferredLanguages())
        if (const auto code = SupportedCodeOf(language); code && IsShipped(*code)) return std::string(*code);
    return std::string(Loc::SourceLocaleCode);
}

std::optional<std::string_view> LocalizationService::SupportedCodeOf(std::string_view deviceLanguage) {
    // A language, then a script, a region or both, joined by '-' or '_'; an encoding or a variant may follow.
    const std::string tag = StringUtils::ToLower(
        StringUtils::ReplaceAll(deviceLanguage.substr(0, deviceLanguage.find_first_of(".@")), "_", "-"));
    // The parts are views into `tag`, so what is returned comes from literals or the language
    // table instead.
    const std::vector<std::string_view> parts = StringUtils::Split(tag, '-');
    if (parts.empty()) return std::nullopt;
    // Script goes before region: "zh-Hans-HK" is "zh-Hans" although "hk" is among the regions
    // below, and a bare "zh" ends up as "zh-Hans" too.
    if (parts[0] == "zh") {
        // The script decides; without one, the regions that write the traditional characters.
        if (std::ranges::find(parts, "hant") != parts.end()) return "zh-Hant";
        if (std::ranges::find(parts, "hans") != parts.end()) return "zh-Hans";
        for (const std::string_view region : {"tw", "hk", "mo"})
            if (std::ranges::find(parts, region) != parts.end()) return "zh-Hant";
        return "zh-Hans";
    }
    // Only the first part is compared, so "en-GB" matches "en" whatever its region.
    const auto language = std::ranges::find(Supported, parts[0], &LanguageOption::code);
    if (language == Supported.end()) return std::nullopt;
    return language->code;
}

bool LocalizationService::IsAvailable(std::string_view code) const {
    EnsureLoaded();
    return IsShipped(code);
}

bool LocalizationService::IsShipped(std::string_view code) const {
    return std::ranges::find(_availableCodes, code) != _availableCodes.end();
}

std::vector<LanguageOption> LocalizationService::AvailableLanguages() const {
    std::vector<LanguageOption> languages;
    for (const LanguageOption& language : Supported)
        if (IsAvailable(language.code)) languages.push_back(language);
    return languages;
}

std::optional<std::string_view> LocalizationService::DisplayName(std::string_view code) const {
    const auto language = std::ranges::find(Supported, code, &LanguageOption::code);
    if (language == Supported.end() || !IsAvailable(code)) return std::nullopt;
    return language->displayName;
}

std::string_view LocalizationService::SourceText(std::string_view key) const {
    EnsureLoaded();
    const auto entry = _texts.source.find(key);
    // The view points into `_texts` and lasts until the next load replaces them.
    return entry == _texts.source.end() ? std::string_view() : entry->second;
}

bool LocalizationService::IsRunActive() const {
    return _deps.scenes.Find(SceneIndex::Gameplay) || _deps.scenes.Find(SceneIndex::Pvp);
}

// The choice is remembered at once, and its texts come at the next frame: screens read them when told so.
void LocalizationService::Select(std::string_view code) {
    EnsureLoaded();
    // Stored even for the current language, which turns one taken from the device into the
    // player's choice.
    _deps.settings.SetString(LocaleKey, code);
    if (code == _selectedCode) return;
    // Set before the reload is spawned: of two choices within one frame, both reloads read the
    // later one.
    _selectedCode = code;
    _deps.tasks.Spawn(ReloadAsync());
}

Task<> LocalizationService::ReloadAsync() {
    co_await _deps.scheduler.NextFrame();
    _texts = StringTables::Load(_deps.assets, _selectedCode);
    // After the texts are replaced, since listeners look them up as soon as they are told.
    Loc::OnLocaleReloaded(*this);
}

// Only the setting goes; the language in use stays until the next load.
void LocalizationService::ForgetSelection() { _deps.settings.DeleteKey(LocaleKey); }

// Only for a language that differs from the current one: nothing else completes it.
Task<> LocalizationService::SwitchLocaleAsync(std::string code) {
    TaskSource<> changed;
    // Subscribed before the change is requested, so the signal can't be missed. The pending check
    // lets a repeated signal pass without completing twice.
    const Subscription once = Loc::LocaleChanged.Subscribe([changed] {
        if (changed.IsPending()) changed.Complete();
    });
    Loc::SetLocale(code);
    co_await changed.GetFuture();
}

Task<bool> LocalizationService::ApplyAndRestartAsync(std::string code) {
    // Turning away the current language also keeps `SwitchLocaleAsync` from waiting for a change
    // that wouldn't come.
    if (code == CurrentLanguageCode() || IsRunActive()) co_return false;
    if (!IsAvailable(code)) {
        GameLogger::LogWarning(Tag, "[LocalizationService] Unknown locale '{0}'", code);
        co_return false;
    }
    // Awaited before the switch, because labels on screen refresh as soon as the new texts are in.
    co_await _deps.router.PublishAsync(ShowSplashCommand{});
    co_await SwitchLocaleAsync(code);
    GameLogger::Log(Tag, "[LocalizationService] Restarting from MainMenu in '{0}'", CurrentLanguageCode());
    _deps.restart.Request();
    co_return true;
}

} // namespace vg
