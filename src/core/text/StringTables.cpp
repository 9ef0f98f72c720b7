/*
 * Reads CSV rows of key and text into maps by key, in one way for play and in another for
 * checking. Load fills a source map and, for another locale, a translated one. The two fault
 * finders share a stricter reader, which also keeps empty texts and remembers the file and row of
 * each text, so that a message can point at the place. Both read the source locale first, hold
 * every other locale folder against it, and gather their findings as lines instead of stopping at
 * the first.
 */
#include "core/text/StringTables.h"

#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Csv.h"
#include "base/text/StringUtils.h"
#include "core/text/Loc.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <map>
#include <set>

namespace vg::StringTables {
namespace {

constexpr std::string_view Tag = "LOC";

void ReadFile(const AssetFiles& assets, const std::string& file, StringMap<std::string>& texts) {
    const std::vector<CsvRow> rows = ParseCsv(assets.Read(file), file);
    // The first row is passed over as a heading. Messages count rows from 1, so index 1 is
    // reported as row 2.
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const CsvRow& row = rows[index];
        if (row.size() > 2) GameLogger::LogError(Tag, "{}, row {}: a text with a comma needs quotes", file, index + 1);
        // A later row replaces an earlier one with the same key, across the files of a locale too.
        // A row with an empty text stores nothing, so a text read earlier for its key stays.
        if (row.size() >= 2 && !row[1].empty()) texts[row[0]] = StringUtils::ReplaceAll(row[1], "\\n", "\n");
    }
}

void ReadLocale(const AssetFiles& assets, std::string_view code, StringMap<std::string>& texts) {
    // Each file runs by itself, and ParseCsv goes through the whole of it before the first text is
    // stored, so a file that fails to parse adds nothing.
    for (const std::string& file : assets.List(fmt::format("text/{}", code), ".csv"))
        RunLogged(Tag, [&] { ReadFile(assets, file, texts); });
}

std::vector<std::string> ListLocalesIn(const AssetFiles& assets, std::string_view folder) {
    std::vector<std::string> codes;
    for (const std::string& file : assets.List(folder, ".csv")) {
        // Cuts off the folder and its slash: "text/de/ui.csv" becomes "de/ui.csv", whose first
        // part is the code "de".
        const auto path = StringUtils::Split(std::string_view(file).substr(folder.size() + 1), '/');
        // A file directly in the folder has a path of one part and names no locale. Comparing with
        // the last code alone is enough only while the list keeps the files of one locale
        // together.
        if (path.size() > 1 && (codes.empty() || codes.back() != path[0])) codes.emplace_back(path[0]);
    }
    return codes;
}

struct CheckedText {
    std::string text;
    std::string where;
};

/// The placeholders and the tags, each as written; line breaks left out.
std::set<std::string> MarkupOf(std::string_view text) {
    // Being a set, it counts a repeated mark once and ignores the order, which a translation may
    // change.
    std::set<std::string> marks;
    while (!text.empty()) {
        std::string_view rest = text;
        if (const auto tag = RichTag::Take(rest)) {
            // Take has moved `rest` past the tag, so the difference in length is the length of the
            // tag.
            if (tag->kind != RichTag::Kind::Break) marks.emplace(text.substr(0, text.size() - rest.size()));
            text = rest;
            continue;
        }
        const std::size_t end = text.find('}');
        // The search starts behind the brace, so `digits` is above 1 only when a digit follows it.
        // "{0}" and "{12:00}" are taken whole, format included, while "{name}" stops at 1 and is
        // passed over character by character.
        const std::size_t digits = text.find_first_not_of("0123456789", 1);
        if (text.front() == '{' && end != std::string_view::npos && digits > 1 && digits != std::string_view::npos &&
            (text[digits] == '}' || text[digits] == ':')) {
            marks.emplace(text.substr(0, end + 1));
            text.remove_prefix(end + 1);
            continue;
        }
        text.remove_prefix(1);
    }
    return marks;
}

std::map<std::string, CheckedText, std::less<>> ReadForCheck(const AssetFiles& assets, const std::string& folder,
                                                             std::vector<std::string>& faults) {
    std::map<std::string, CheckedText, std::less<>> texts;
    for (const std::string& file : assets.List(folder, ".csv")) {
        try {
            const std::vector<CsvRow> rows = ParseCsv(assets.Read(file), file);
            for (std::size_t index = 1; index < rows.size(); ++index) {
                const CsvRow& row = rows[index];
                const std::string where = fmt::format("{}, row {}", file, index + 1);
                // A row of one empty field, as a blank line gives, is no fault.
                if (row.size() == 1 && row[0].empty()) continue;
                if (row.size() != 2)
                    faults.push_back(fmt::format("{}: not a key and a text", where));
                else if (row[1].empty())
                    faults.push_back(fmt::format("{}: {} is empty", where, row[0]));
                // A row with too many fields or an empty text has been reported by now but still
                // enters the map, so that its key isn't reported as missing too.
                if (row.size() < 2) continue;
                // The first text of a key is kept for the comparisons, and a repeat with the same
                // text passes.
                const auto [entry, isNew] = texts.try_emplace(row[0], CheckedText{row[1], where});
                if (!isNew && entry->second.text != row[1])
                    faults.push_back(fmt::format("{}: {} has another text in {}", where, row[0], entry->second.where));
            }
        } catch (const std::exception& error) {
            // A file that can't be read or parsed becomes one fault, and the files after it are
            // still checked.
            faults.emplace_back(error.what());
        }
    }
    return texts;
}

// Goes on past a match inside a longer word: "Rune" is refused in "Runes" but found in "Runes and
// a Rune".
bool HasWord(std::string_view text, std::string_view word) {
    const auto isWordPart = [](char c) { return CharUtils::IsEnglishAlphanumeric(static_cast<unsigned char>(c)); };
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isWordPart(text[at - 1])) && (end == text.size() || !isWordPart(text[end]))) return true;
    }
    return false;
}

struct Term {
    std::string english;
    std::string text;
};

std::vector<Term> ReadGlossary(const AssetFiles& assets, const std::string& file, std::vector<std::string>& faults) {
    std::vector<Term> terms;
    const auto content = assets.TryRead(file);
    if (!content) {
        // The empty list that follows means no term is checked, so this one line stands for the
        // language's whole glossary.
        faults.push_back(fmt::format("{} is missing", file));
        return terms;
    }
    const std::vector<CsvRow> rows = ParseCsv(*content, file);
    for (std::size_t index = 1; index < rows.size(); ++index) {
        const CsvRow& row = rows[index];
        // Skipping rows without an English term also keeps HasWord from being asked for an empty
        // word.
        if (row.empty() || row[0].empty()) continue;
        if (row.size() < 2 || row[1].empty())
            faults.push_back(fmt::format("{}, row {}: {} has no translation", file, index + 1, row[0]));
        else
            terms.push_back({row[0], row[1]});
    }
    return terms;
}

} // namespace

std::vector<std::string> FindFaults(const AssetFiles& assets, std::string_view folder) {
    std::vector<std::string> faults;
    const auto source = ReadForCheck(assets, fmt::format("{}/{}", folder, Loc::SourceLocaleCode), faults);
    for (const std::string& code : ListLocalesIn(assets, folder)) {
        if (code == Loc::SourceLocaleCode) continue;
        const std::string localeFolder = fmt::format("{}/{}", folder, code);
        const auto translated = ReadForCheck(assets, localeFolder, faults);
        for (const auto& [key, english] : source) {
            const auto entry = translated.find(key);
            if (entry == translated.end()) {
                faults.push_back(fmt::format("{}: {} is missing", localeFolder, key));
                continue;
            }
            // Marks are compared as written. With "{0:00}" in the English and "{0}" in the
            // translation, one fault names the mark that is lacking and another the one that is
            // extra.
            const std::set<std::string> wanted = MarkupOf(english.text);
            const std::set<std::string> found = MarkupOf(entry->second.text);
            for (const std::string& mark : wanted)
                if (!found.contains(mark))
                    faults.push_back(fmt::format("{}: {} lacks {}", entry->second.where, key, mark));
            // Only an extra placeholder is a fault; a translation may add tags of its own.
            for (const std::string& mark : found)
                if (mark.starts_with('{') && !wanted.contains(mark))
                    faults.push_back(
                        fmt::format("{}: {} has {}, which the English lacks", entry->second.where, key, mark));
        }
        for (const auto& [key, text] : translated)
            if (!source.contains(key)) faults.push_back(fmt::format("{}: {} is not in the English", text.where, key));
    }
    return faults;
}

std::vector<std::string> FindGlossaryFaults(const AssetFiles& assets, std::string_view folder,
                                            std::string_view glossary) {
    std::vector<std::string> faults;
    // The texts' own faults are the other check's.
    std::vector<std::string> textFaults;
    const auto source = ReadForCheck(assets, fmt::format("{}/{}", folder, Loc::SourceLocaleCode), textFaults);
    for (const std::string& code : ListLocalesIn(assets, folder)) {
        if (code == Loc::SourceLocaleCode) continue;
        const auto terms = ReadGlossary(assets, fmt::format("{}/{}.csv", glossary, code), faults);
        const auto translated = ReadForCheck(assets, fmt::format("{}/{}", folder, code), textFaults);
        for (const auto& [key, text] : translated) {
            const auto english = source.find(key);
            // A key without an English text has nothing to be compared with here; FindFaults
            // reports it.
            if (english == source.end()) continue;
            for (const Term& term : terms)
                if (HasWord(english->second.text, term.english) && !StringUtils::Contains(text.text, term.text))
                    faults.push_back(
                        fmt::format("{}: {} lacks \"{}\" for \"{}\"", text.where, key, term.text, term.english));
        }
    }
    return faults;
}

std::vector<std::string> ListLocales(const AssetFiles& assets) { return ListLocalesIn(assets, "text"); }

LocaleTexts Load(const AssetFiles& assets, std::string code) {
    LocaleTexts texts{.code = std::move(code)};
    ReadLocale(assets, Loc::SourceLocaleCode, texts.source);
    // Asks `texts.code`, since `code` has been moved from. For the source locale `translated`
    // stays empty.
    if (texts.code != Loc::SourceLocaleCode) ReadLocale(assets, texts.code, texts.translated);
    return texts;
}

} // namespace vg::StringTables
