#include "core/text/Loc.h"

#include "base/log/GameLogger.h"
#include "core/text/LocaleTexts.h"

namespace vg {
namespace {

const LocaleTexts* boundTexts = nullptr;

} // namespace

Guard Loc::Bind(const LocaleTexts& texts) {
    boundTexts = &texts;
    return Guard([&texts] {
        if (boundTexts == &texts) boundTexts = nullptr;
    });
}

std::optional<std::string_view> Loc::TryGet(std::string_view key) {
    if (!boundTexts) return std::nullopt;
    for (const auto* table : {&boundTexts->translated, &boundTexts->source})
        if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    return std::nullopt;
}

std::string Loc::Fill(std::string_view key, std::string_view fallback, std::span<const TemplateArg> args) {
    const auto text = TryGet(key);
    if (!text) return std::string(fallback);
    try {
        return FillTemplate(*text, args);
    } catch (const FormatError& error) {
        GameLogger::LogWarning("LOC", "[Loc] Template '{0}' cannot format {1}: {2} — showing fallback", key,
                               args.empty() ? "" : FormatValue(args.front(), ""), error.what());
        return std::string(fallback);
    }
}

std::string Loc::LocaleCode() { return boundTexts ? boundTexts->code : std::string(SourceLocaleCode); }

} // namespace vg
