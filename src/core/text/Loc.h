#pragma once

#include "base/Guard.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/text/TextTemplate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

struct LocaleTexts;

/// Where `Loc` takes its texts from: the list of shipped languages and the texts of the chosen one.
class ILocalePackage {
public:
    virtual ~ILocalePackage() = default;
    /// Lists the languages and loads the chosen one's texts, letting the frame loop go on where it can.
    virtual Task<> LoadAsync() = 0;
    /// The same, at once, for a lookup that comes before the asynchronous load has finished.
    virtual void Load() = 0;
    virtual const LocaleTexts& Texts() const = 0;
    virtual const std::vector<std::string>& AvailableLocaleCodes() const = 0;
    /// The language that is chosen, whose texts may still be on their way.
    virtual std::string SelectedCode() const = 0;
    /// Chooses one of the available languages and remembers the choice. Its texts follow in the background.
    virtual void Select(std::string_view code) = 0;
    /// An available language's name in its own script.
    virtual std::optional<std::string_view> DisplayName(std::string_view code) const = 0;
    /// Forgets the remembered choice.
    virtual void ForgetSelection() = 0;
};

/// Looks up the player's texts by key, in the chosen language with English as the fallback.
/// The face of the running app's `LocalizationService`; without one, every key is missing.
class Loc final {
public:
    static constexpr std::string_view SourceLocaleCode = "en";

    Loc() = delete;

    /// Loads the texts. Started first thing at boot; a second call, or one after a lookup has loaded them, returns at
    /// once. A lookup before it has finished loads them on the spot.
    static Task<> InitializeAsync();
    static bool IsInitialized();
    /// Empty until initialized.
    static const std::vector<std::string>& AvailableLocaleCodes();

    /// The key itself when it is missing.
    static std::string Get(std::string_view key) { return Get(key, key); }
    static std::string Get(std::string_view key, std::string_view fallback) {
        return std::string(TryGet(key).value_or(fallback));
    }
    /// The view lasts until the language changes.
    static std::optional<std::string_view> TryGet(std::string_view key);
    /// `Get` with nothing made: the text lasts until the language changes, and a missing key as long as `key` does.
    static std::string_view View(std::string_view key) { return TryGet(key).value_or(key); }
    static bool Has(std::string_view key) { return TryGet(key).has_value(); }

    /// Fills the text's placeholders (see `FillTemplate`). The key itself when it is missing or can't be filled.
    template <class... Args> static std::string Format(std::string_view key, const Args&... args) {
        return FormatWithFallback(key, key, args...);
    }

    /// `fallback`, as it stands, when the text is missing or can't be filled with these arguments.
    template <class... Args>
    static std::string FormatWithFallback(std::string_view key, std::string_view fallback, const Args&... args) {
        return Fill(key, fallback, std::array<TemplateArg, sizeof...(Args)>{TemplateArg(args)...});
    }
    /// The same, for arguments gathered at run time.
    static std::string Fill(std::string_view key, std::string_view fallback, std::span<const TemplateArg> args);

    /// The chosen language; "en" until there are texts.
    static std::string LocaleCode();
    /// Chooses an available language. Its texts are loaded in the background, and its package tells when they are
    /// in. An unknown code is logged and changes nothing.
    static void SetLocale(std::string_view code);
    /// An available language's own name; the code itself for any other.
    static std::string GetLocaleDisplayName(std::string_view code);
    /// The next start speaks the device's language again, until the player chooses one.
    static void ClearSavedLocale();

    /// Raised after a change of language, once its texts are loaded: a listener that looks texts up gets the new ones.
    static inline Signal<> LocaleChanged;
    /// Told by the package whose texts `Loc` answers from when the chosen language's texts are in. Another package's
    /// news changes nothing here.
    static void OnLocaleReloaded(const ILocalePackage& package);

    /// Takes the texts from `package`, once initialized, for as long as the guard lives.
    static Guard Attach(ILocalePackage& package);
    /// Answers from `texts`, already loaded, for as long as the guard lives.
    static Guard Bind(const LocaleTexts& texts);
};

} // namespace vg
