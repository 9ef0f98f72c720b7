/*
 * Picks the link behind a settings button: the given address if there is one, else a shipped HTML
 * page in the player's language or the source language. Without a support address the shipped file
 * is linked directly. With one, the page is read, filled in and written below the data folder, and
 * the link leads to that copy. The constructor has the desktop trust that folder under the same
 * condition, so it must run before such a link is opened.
 */
#include "ui/popups/SettingsPages.h"

#include "base/files/AssetFiles.h"
#include "base/files/DataFolder.h"
#include "base/files/Files.h"
#include "base/log/GameLogger.h"
#include "base/text/PercentEncoding.h"
#include "core/text/Loc.h"
#include "core/util/ServiceAddresses.h"
#include "engine/input/IDesktop.h"

#include <fmt/core.h>

#include <filesystem>

namespace vg {
namespace {

namespace fs = std::filesystem;

/// Where the filled pages go, below the data folder.
constexpr std::string_view FilledFolder = "pages";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text. FillPage replaces "data-without-address" with a
    // longer text that starts with the same words, and searching from the old position would find
    // it again without end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

/// The address comes from a file beside the saves: as text of the page it may hold nothing that reads as markup.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // One pass over the source characters, so the ampersand of an inserted entity isn't escaped
    // again: "a<b" gives "a&lt;b", not "a&amp;lt;b".
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#x27;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string LinkToFile(const fs::path& path) { return FileLink(fs::absolute(path).lexically_normal().string()); }

} // namespace

std::string FillPage(std::string html, std::string_view supportAddress, std::string_view styleLink) {
    // The page's own link is relative to the folder it ships in and would lead nowhere from the
    // data folder. This happens before the early return, so it applies without an address too.
    ReplaceAll(html, R"(href="../pages.css")", fmt::format(R"(href="{}")", EscapeHtml(styleLink)));
    if (supportAddress.empty()) return html;
    ReplaceAll(html, "data-without-address", "data-without-address hidden");
    ReplaceAll(html, "data-with-address hidden", "data-with-address");
    ReplaceAll(html, R"(<a class="address"></a>)",
               fmt::format(R"(<a class="address" href="mailto:{}">{}</a>)",
                           EscapeHtml(PercentEncode(supportAddress, "@+")), EscapeHtml(supportAddress)));
    return html;
}

SettingsPages::SettingsPages(Deps deps) : _deps(deps) {
    if (!_deps.addresses.supportEmail.empty()) _deps.desktop.TrustPages(_deps.folder.PathOf(FilledFolder));
}

std::string SettingsPages::Link(const std::string& address, std::string_view page) const {
    if (!address.empty()) return address;
    // Kept in a local string because the loop below only holds views of it.
    const std::string chosen = Loc::LocaleCode();
    for (const std::string_view language : {std::string_view(chosen), Loc::SourceLocaleCode}) {
        const auto shipped = _deps.assets.PathOf(fmt::format("pages/{}/{}.html", language, page));
        // A language that lacks this page falls through to the source language. For "terms" under
        // "de", pages/de/terms.html is tried before the source language's terms.html.
        if (!shipped) continue;
        if (_deps.addresses.supportEmail.empty()) return LinkToFile(*shipped);
        return WriteFilled(*shipped, language, page);
    }
    return {};
}

std::string SettingsPages::WriteFilled(const std::string& shipped, std::string_view language,
                                       std::string_view page) const {
    const fs::path folder = fs::path(_deps.folder.PathOf(FilledFolder)) / language;
    const fs::path filled = folder / fmt::format("{}.html", page);
    try {
        // The style sheet lies one folder above the language: from pages/de/terms.html two steps
        // up give pages, and so pages/pages.css.
        const std::string style = LinkToFile(fs::path(shipped).parent_path().parent_path() / "pages.css");
        fs::create_directories(folder);
        ReplaceFile(filled.string(), FillPage(ReadFile(shipped).value_or(""), _deps.addresses.supportEmail, style));
        return LinkToFile(filled);
    } catch (const std::exception& error) {
        // The page as it ships still helps, though it says that the build has no address.
        GameLogger::LogWarning("UI", "Could not write {}: {}", filled.string(), error.what());
        return LinkToFile(shipped);
    }
}

} // namespace vg
