/*
 * Answers text lookups from one shared `state`, which holds either an attached package or a bound,
 * already loaded set of texts. Lookups go through `EnsureInitialized`, so the first one loads a
 * package's texts if `InitializeAsync` hasn't finished. A change of language goes to the package,
 * which reports back through `OnLocaleReloaded`, and that raises `LocaleChanged`.
 */
#include "core/text/Loc.h"

#include "base/log/GameLogger.h"
#include "core/text/LocaleTexts.h"

#include <algorithm>

namespace vg {
namespace {

constexpr std::string_view Tag = "LOC";

struct State {
    ILocalePackage* package = nullptr;
    // Borrowed, not copied: a package that replaces its texts in place needs no update here.
    const LocaleTexts* texts = nullptr;
    bool initialized = false;
    bool initializing = false;
};
State state;

// Every lookup comes through here: before the asynchronous load has finished, the texts are loaded at once.
const LocaleTexts* EnsureInitialized() {
    if (!state.initialized) {
        // Without a package, `texts` stays null and lookups miss; a later `Attach` resets the
        // flag, so its package still gets loaded.
        if (state.package) {
            state.package->Load();
            state.texts = &state.package->Texts();
        }
        state.initialized = true;
    }
    return state.texts;
}

} // namespace

Task<> Loc::InitializeAsync() {
    if (state.initialized || state.initializing) co_return;
    state.initializing = true;
    // Kept to compare after the await, during which `state` may be replaced as a whole.
    ILocalePackage* const package = state.package;
    if (!package) {
        state.initialized = true;
        co_return;
    }
    co_await package->LoadAsync();
    // A lookup may have loaded them on the spot meanwhile, or another package been attached.
    if (state.package != package) co_return;
    state.texts = &package->Texts();
    // Set before logging, because `LocaleCode` would otherwise find the state uninitialized and
    // load the package a second time.
    state.initialized = true;
    GameLogger::Log(Tag, "[Loc] Initialized. Locale: {0}", LocaleCode());
}

bool Loc::IsInitialized() { return state.initialized; }

const std::vector<std::string>& Loc::AvailableLocaleCodes() {
    // Static, so that the returned reference outlives the call.
    static const std::vector<std::string> none;
    return state.initialized && state.package ? state.package->AvailableLocaleCodes() : none;
}

Guard Loc::Attach(ILocalePackage& package) {
    state = State{.package = &package};
    return Guard([&package] {
        // With A attached and then B, the end of A's guard leaves B in place.
        if (state.package == &package) state = State{};
    });
}

Guard Loc::Bind(const LocaleTexts& texts) {
    state = State{.texts = &texts, .initialized = true};
    return Guard([&texts] {
        // The package check spares an attached package whose texts happen to be this same object.
        if (state.texts == &texts && !state.package) state = State{};
    });
}

std::optional<std::string_view> Loc::TryGet(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const LocaleTexts* texts = EnsureInitialized();
    if (!texts) return std::nullopt;
    // The order is the fallback: the source language is asked only when the translation lacks the
    // key.
    for (const auto* table : {&texts->translated, &texts->source})
        if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    return std::nullopt;
}

std::string Loc::Fill(std::string_view key, std::string_view fallback, std::span<const TemplateArg> args) {
    const auto text = TryGet(key);
    if (!text) return std::string(fallback);
    // Only a `FormatError` leads to the fallback; other exceptions pass on to the caller.
    try {
        return FillTemplate(*text, args);
    } catch (const FormatError& error) {
        GameLogger::Log(Tag, "[Loc] Template '{0}' cannot format {1}: {2} — showing fallback", key,
                        args.empty() ? "" : FormatValue(args.front(), ""), error.what());
        return std::string(fallback);
    }
}

std::string Loc::LocaleCode() {
    const LocaleTexts* texts = EnsureInitialized();
    if (state.package) return state.package->SelectedCode();
    return texts ? texts->code : std::string(SourceLocaleCode);
}

void Loc::SetLocale(std::string_view code) {
    // Comes first because `AvailableLocaleCodes` is empty until initialized, and every code would
    // then count as unknown.
    EnsureInitialized();
    if (!state.package || std::ranges::find(AvailableLocaleCodes(), code) == AvailableLocaleCodes().end())
        return GameLogger::Log(Tag, "[Loc] Unknown locale '{0}'", code);
    state.package->Select(code);
}

std::string Loc::GetLocaleDisplayName(std::string_view code) {
    EnsureInitialized();
    const auto name = state.package ? state.package->DisplayName(code) : std::nullopt;
    return std::string(name.value_or(code));
}

void Loc::OnLocaleReloaded(const ILocalePackage& package) {
    if (state.package != &package) return;
    GameLogger::Log(Tag, "[Loc] Locale changed to {0}", LocaleCode());
    LocaleChanged.Emit();
}

void Loc::ClearSavedLocale() {
    if (state.package) state.package->ForgetSelection();
}

} // namespace vg
