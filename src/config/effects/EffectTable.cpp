/*
 * Turns one CSV file of effects into lines grouped by id and answers lookups from memory. `Load`
 * splits the text into rows and cells, `ParseLine` checks the cells, and `ApplyOperation` reads
 * the operation cell according to the kind; a row refused at either step is only counted.
 * `LinesOf` loads on demand, so callers needn't call `Load` first. The spans it returns point into
 * the table's own storage and must not outlive it.
 */
#include "config/effects/EffectTable.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"

#include <algorithm>
#include <utility>

namespace vg {

namespace {

constexpr std::pair<std::string_view, EffectKind> KindNames[] = {
    {"stat", EffectKind::Stat}, {"globalStat", EffectKind::GlobalStat},   {"custom", EffectKind::Custom},
    {"item", EffectKind::Item}, {"skillRarity", EffectKind::SkillRarity}, {"skillType", EffectKind::SkillType},
};

// The order is that of the cells in a row. `ColumnCount` is the least a row must have; cells
// beyond it are ignored.
enum Column { Id, Threshold, Kind, Name, Operation, Value, ColumnCount };

// A known kind that the format doesn't allow is refused like an unknown word: `item` in a hero
// file gives nothing, and the row counts as an error.
std::optional<EffectKind> ParseKind(std::string_view text, std::span<const EffectKind> allowed) {
    for (const auto& [name, kind] : KindNames)
        if (name == text && std::ranges::count(allowed, kind) > 0) return kind;
    return std::nullopt;
}

/// Reads the column whose meaning depends on the kind of line.
bool ApplyOperation(EffectLine& line, std::string_view operation) {
    switch (line.kind) {
    case EffectKind::Stat:
    case EffectKind::GlobalStat: {
        const auto stat = ParseEnum<StatType>(line.name);
        const auto effectType = ParseEnum<EffectType>(operation);
        // Copies the value, so `line.value` must be set before this function is called.
        if (stat && effectType) line.effect = {*stat, *effectType, line.value};
        return stat && effectType;
    }
    case EffectKind::SkillRarity:
    case EffectKind::SkillType:
        // The direction is kept as the sign: `Dec` with 20 is stored as -20, `Inc` with 20 as 20.
        if (operation == "Dec") line.value = -line.value;
        return operation == "Dec" || operation == "Inc";
    case EffectKind::Custom:
    case EffectKind::Item: return true;
    }
    return false;
}

std::optional<EffectLine> ParseLine(std::span<const std::string_view> cells, const EffectTable::Format& format) {
    if (cells.size() < ColumnCount) return std::nullopt;
    const auto threshold = format.parseThreshold(cells[Threshold]);
    const auto kind = ParseKind(cells[Kind], format.kinds);
    const auto value = StringUtils::ParseFloat(cells[Value]);
    if (!threshold || !kind || !value) return std::nullopt;

    EffectLine line{.threshold = *threshold, .kind = *kind, .name = std::string(cells[Name]), .value = *value};
    if (!ApplyOperation(line, cells[Operation])) return std::nullopt;
    return line;
}

// The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = StringUtils::Split(text, separator);
    std::ranges::transform(pieces, pieces.begin(), StringUtils::Trim);
    return pieces;
}

} // namespace

EffectTable::EffectTable(const AssetFiles& assets, std::string name, Format format)
    : _assets(assets), _name(std::move(name)), _format(std::move(format)) {}

void EffectTable::Load() const {
    if (_lines) return;
    // Set before the read, so that a missing file also leaves an empty map behind, which `LinesOf`
    // can search.
    _lines.emplace();
    const std::optional<std::string> text = _assets.TryRead(fmt::format("config/{}.csv", _name));
    if (!text) return;

    int valid = 0;
    int errors = 0;
    const std::vector<std::string_view> rows = SplitTrimmed(*text, '\n');
    for (const std::string_view row : std::span(rows).subspan(1)) { // The first is the header.
        if (row.empty() || row.starts_with('#')) continue;
        const std::vector<std::string_view> cells = SplitTrimmed(row, ',');
        std::optional<EffectLine> line = ParseLine(cells, _format);
        ++(line ? valid : errors);
        // The id is copied because the cells die with the text. Rows that share an id are
        // appended, which keeps them in file order.
        if (line) (*_lines)[std::string(cells[Id])].push_back(std::move(*line));
    }
    GameLogger::ReportToCrashReporter(fmt::format("{} {} valid rows ({} errors)", _format.logPrefix, valid, errors),
                                      "CONFIG");
}

std::span<const EffectLine> EffectTable::LinesOf(std::string_view id) const {
    Load();
    const auto found = _lines->find(id);
    return found != _lines->end() ? found->second : std::span<const EffectLine>{};
}

// File order decides, not the threshold: if a field is 2 from threshold 5 and a later row says 3
// from threshold 1, reaching 5 gives 3.
void EffectTable::MergeCustomFields(std::string_view id, int reached, CustomFields& fields) const {
    for (const EffectLine& line : LinesOf(id))
        if (line.kind == EffectKind::Custom && line.threshold <= reached) fields[line.name] = line.value;
}

} // namespace vg
