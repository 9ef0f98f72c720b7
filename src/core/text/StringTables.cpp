#include "core/text/StringTables.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Csv.h"
#include "base/text/StringUtils.h"
#include "core/text/Loc.h"

namespace vg::StringTables {
namespace {

constexpr std::string_view Tag = "LOC";

void ReadFile(const AssetFiles& assets, const std::string& file, StringMap<std::string>& texts) {
    const std::vector<CsvRow> rows = ParseCsv(assets.Read(file), file);
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const CsvRow& row = rows[index];
        if (row.size() > 2) GameLogger::LogError(Tag, "{}, row {}: a text with a comma needs quotes", file, index + 1);
        if (row.size() >= 2 && !row[1].empty()) texts[row[0]] = StringUtils::ReplaceAll(row[1], "\\n", "\n");
    }
}

void ReadLocale(const AssetFiles& assets, std::string_view code, StringMap<std::string>& texts) {
    for (const std::string& file : assets.List(fmt::format("text/{}", code), ".csv"))
        RunLogged(Tag, [&] { ReadFile(assets, file, texts); });
}

} // namespace

std::vector<std::string> ListLocales(const AssetFiles& assets) {
    std::vector<std::string> codes;
    for (const std::string& file : assets.List("text", ".csv")) {
        const auto path = StringUtils::Split(file, '/');
        if (path.size() > 2 && (codes.empty() || codes.back() != path[1])) codes.emplace_back(path[1]);
    }
    return codes;
}

LocaleTexts Load(const AssetFiles& assets, std::string code) {
    LocaleTexts texts{.code = std::move(code)};
    ReadLocale(assets, Loc::SourceLocaleCode, texts.source);
    if (texts.code != Loc::SourceLocaleCode) ReadLocale(assets, texts.code, texts.translated);
    return texts;
}

} // namespace vg::StringTables
