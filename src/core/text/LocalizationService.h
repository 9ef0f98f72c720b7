#pragma once

#include "base/Guard.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "core/text/Loc.h"
#include "core/text/LocaleTexts.h"

#include <optional>

namespace vg {

class AppRestart;
class AssetFiles;
class IDesktop;
class KeyValueSettings;
class Router;
struct Sprite;
class SceneLoader;
class Scheduler;
class TaskScope;

/// A language as the settings offer it, named in its own script, with the picture of its flag where it has one.
struct LanguageOption {
    std::string_view code;
    std::string_view displayName;
    const Sprite* flag = nullptr;
};

/// Every language the game can speak, in the order the settings offer them. None of them has a flag.
inline constexpr LanguageOption SupportedLanguages[] = {
    {"en", "English"}, {"ja", "日本語"},  {"ko", "한국어"},   {"zh-Hans", "简体中文"}, {"zh-Hant", "繁體中文"},
    {"es", "Español"}, {"de", "Deutsch"}, {"fr", "Français"}, {"tr", "Türkçe"},        {"pt", "Português"},
};

/// Holds the texts that `Loc` answers from, remembers the player's language, and changes it. Until the player has
/// chosen one, the game speaks the first of the device's languages that it supports, else English. Its texts are
/// loaded when `Loc` is initialized.
class LocalizationService final : public ILocalePackage {
public:
    struct Deps {
        AssetFiles& assets;
        KeyValueSettings& settings;
        const IDesktop& desktop;
        Router& router;
        SceneLoader& scenes;
        AppRestart& restart;
        Scheduler& scheduler;
        TaskScope& tasks;
    };
    explicit LocalizationService(Deps deps);

    /// The setting that keeps the player's choice.
    static constexpr std::string_view LocaleSetting = "Settings_Locale";

    std::string CurrentLanguageCode() const;
    const std::vector<std::string>& AvailableLocaleCodes() const override;
    bool IsAvailable(std::string_view code) const;
    /// The supported languages whose texts are shipped, in the order they are offered.
    std::vector<LanguageOption> AvailableLanguages() const;
    /// The supported language that a device's name of a language stands for ("de_DE.UTF-8" is "de", "zh-TW" and
    /// "zh-Hant-CN" are "zh-Hant", "pt-BR" is "pt"); none for any other.
    static std::optional<std::string_view> SupportedCodeOf(std::string_view deviceLanguage);
    /// The English for a key; empty when there is none.
    std::string_view SourceText(std::string_view key) const;
    /// A battle is going on.
    bool IsRunActive() const;

    /// Chooses an available language that is not the current one, and completes at the next `Loc::LocaleChanged`.
    Task<> SwitchLocaleAsync(std::string code);
    /// Changes the language behind the splash cover and restarts the app at the end of the frame, since screens keep
    /// the texts they were built with. False for the current language, an unknown one, and during a battle.
    Task<bool> ApplyAndRestartAsync(std::string code);

    Task<> LoadAsync() override;
    void Load() override;
    const LocaleTexts& Texts() const override { return _texts; }
    std::string SelectedCode() const override;
    void Select(std::string_view code) override;
    std::optional<std::string_view> DisplayName(std::string_view code) const override;
    void ForgetSelection() override;

private:
    std::string StartingCode() const;
    bool IsShipped(std::string_view code) const;
    /// Through `Loc` when it takes its texts from here; by itself when another service has taken its place.
    void EnsureLoaded() const;
    /// At the next frame, the texts of the language chosen by then.
    Task<> ReloadAsync();

    Deps _deps;
    // Loaded on first use, or when `Loc` is initialized.
    std::vector<std::string> _availableCodes;
    std::string _selectedCode;
    LocaleTexts _texts;
    bool _loaded = false;
    Guard _attachedToLoc;
};

} // namespace vg
