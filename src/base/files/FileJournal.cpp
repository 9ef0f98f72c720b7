#include "base/files/FileJournal.h"

#include "base/files/Files.h"
#include "base/files/OpenFile.h"
#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace vg {
namespace {

// The journal is "veilgate journal 1", then for each file its name, its length and its content, each on a line of
// its own, and last "end", the count of files and a checksum of everything before it.
constexpr std::string_view Heading = "veilgate journal 1\n";
constexpr std::string_view Ending = "end ";

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

/// Only a file of the folder itself: a damaged journal must not reach anywhere else.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\n\0", 3)) == name.npos;
}

/// Into `text`, which keeps its room from one commit to the next.
void Encode(const FileJournal::Contents& contents, std::string& text) {
    std::size_t size = Heading.size() + 64;
    for (const auto& [name, content] : contents) size += name.size() + content.size() + 24;
    text.clear();
    text.reserve(size);
    text += Heading;
    for (const auto& [name, content] : contents) {
        if (!IsPlainName(name)) throw Error("\"{}\" is not the name of a file of the save's folder", name);
        fmt::format_to(std::back_inserter(text), "{}\n{}\n", name, content.size());
        text += content;
        text += '\n';
    }
    fmt::format_to(std::back_inserter(text), "{}{} {:016x}\n", Ending, contents.size(), Checksum(text));
}

/// Takes the next line off the front of `text`.
std::optional<std::string_view> NextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == text.npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

template <class Number> std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// None for a journal that is not whole.
std::optional<FileJournal::Contents> Decode(std::string_view journal) {
    if (!journal.starts_with(Heading)) return std::nullopt;
    std::string_view rest = journal.substr(Heading.size());
    FileJournal::Contents contents;
    while (!rest.starts_with(Ending)) {
        const auto name = NextLine(rest);
        const auto sizeLine = name ? NextLine(rest) : std::nullopt;
        const auto size = sizeLine ? ParseNumber<std::size_t>(*sizeLine) : std::nullopt;
        if (!size || !IsPlainName(*name) || rest.size() <= *size || rest[*size] != '\n') return std::nullopt;
        contents.insert_or_assign(std::string(*name), std::string(rest.substr(0, *size)));
        rest.remove_prefix(*size + 1);
    }
    const std::string_view checked = journal.substr(0, journal.size() - rest.size());
    rest.remove_prefix(Ending.size());
    const auto line = NextLine(rest);
    if (!line || !rest.empty()) return std::nullopt;
    const std::size_t space = line->find(' ');
    if (space == line->npos || ParseNumber<std::size_t>(line->substr(0, space)) != contents.size() ||
        ParseNumber<std::uint64_t>(line->substr(space + 1), 16) != Checksum(checked))
        return std::nullopt;
    return contents;
}

} // namespace

/// More than a commit in play usually holds: the first start writes every file at once, and leaves its entries to go.
constexpr std::size_t MostSpareEntries = 16;

FileJournal::FileJournal(std::string folder, std::string_view name)
    : _folder(std::move(folder)), _path(PathOf(name)), _draftPath(_path + ".tmp") {
    _spareEntries.reserve(MostSpareEntries);
}

FileJournal::Contents::node_type FileJournal::TakeSpareEntry() {
    const std::lock_guard lock(_sparesMutex);
    if (_spareEntries.empty()) return {};
    Contents::node_type entry = std::move(_spareEntries.back());
    _spareEntries.pop_back();
    return entry;
}

void FileJournal::GiveSpareEntry(Contents::node_type entry) {
    const std::lock_guard lock(_sparesMutex);
    if (_spareEntries.size() < MostSpareEntries) _spareEntries.push_back(std::move(entry));
}

std::string FileJournal::PathOf(std::string_view name) const { return fmt::format("{}/{}", _folder, name); }

// The folder stays open from its first sync on, as every commit syncs it twice.
void FileJournal::SyncTheFolder() {
    if (!_folderFile) _folderFile.emplace(_folder, O_RDONLY | O_DIRECTORY);
    _folderFile->Sync();
}

const FileJournal::Paths& FileJournal::PathsOf(std::string_view name) {
    if (const auto known = _paths.find(name); known != _paths.end()) return known->second;
    std::string file = PathOf(name);
    Paths paths{.file = file, .draft = file + ".tmp", .previous = file + ".previous"};
    return _paths.emplace(std::string(name), std::move(paths)).first->second;
}

void FileJournal::Recover() {
    const std::lock_guard lock(_mutex);
    try {
        // A draft that was never renamed into place is a commit that never happened.
        RemoveFile(_draftPath);
        const std::optional<std::string> journal = ReadFile(_path);
        if (!journal) return;
        std::optional<Contents> contents = Decode(*journal);
        if (!contents) {
            GameLogger::LogWarning("DATA", "Set aside a damaged save journal, {0}", _path);
            RenameFile(_path, _path + ".unreadable");
            return;
        }
        _unapplied = std::move(*contents);
        Apply(true);
    } catch (const FileError& error) {
        GameLogger::LogError("DATA", "Failed to save data: {0}", error.what());
    }
}

const std::string* FileJournal::Pending(std::string_view name) const {
    const std::lock_guard lock(_mutex);
    const auto found = _unapplied.find(name);
    return found == _unapplied.end() ? nullptr : &found->second;
}

bool FileJournal::Commit(Contents contents) {
    const std::lock_guard lock(_mutex);
    if (_isClosed) return false;
    CommitLocked(std::move(contents));
    return true;
}

void FileJournal::Close() {
    const std::lock_guard lock(_mutex);
    _isClosed = true;
}

void FileJournal::CommitLast(Contents contents) {
    const std::lock_guard lock(_mutex);
    CommitLocked(std::move(contents));
}

void FileJournal::CommitLocked(Contents contents) {
    // The files of an earlier change that are not all replaced yet go along, since this journal takes that one's place.
    const bool hasCarried = !_unapplied.empty();
    contents.merge(Contents(_unapplied));
    if (contents.empty()) return;
    Encode(contents, _encoded);
    WriteDraftAt(_draftPath, _encoded);
    if (!RenameFile(_draftPath, _path)) throw FileError("{} vanished while it was written", _draftPath);
    SyncTheFolder();
    _unapplied = std::move(contents);
    Apply(hasCarried);
}

void FileJournal::Apply(bool skipUnchanged) {
    // Each file that can be replaced is, so that one that can't holds up no other.
    std::exception_ptr failure;
    const auto failed = [&failure] {
        if (!failure) failure = std::current_exception();
    };
    // The drafts are written side by side: the disk syncs them together, where one after the other each would wait
    // for the sync of the one before. A lone draft is written here, when it is needed, with no thread of its own.
    const bool sideBySide = _unapplied.size() > 1;
    _drafts.clear();
    // The writers read the paths in place, so the list never moves. However this ends, it waits for them.
    _drafts.reserve(_unapplied.size());
    struct Waiting {
        std::vector<Draft>& drafts;
        ~Waiting() { drafts.clear(); }
    } const waiting{_drafts};
    for (auto entry = _unapplied.begin(); entry != _unapplied.end(); ++entry) {
        const auto& [name, content] = *entry;
        try {
            const Paths& paths = PathsOf(name);
            // Once a file holds its new content, replacing it again would put that content over the previous one too.
            const bool isChanged = !skipUnchanged || ReadFile(paths.file) != content;
            Draft& draft = _drafts.emplace_back(entry, &paths, isChanged);
            if (isChanged && sideBySide)
                draft.written = std::async(std::launch::async | std::launch::deferred,
                                           [&draftPath = paths.draft, &content] { WriteDraftAt(draftPath, content); });
        } catch (const FileError&) {
            failed();
        }
    }
    for (auto& [entry, paths, isChanged, written] : _drafts) {
        try {
            if (isChanged) {
                if (written.valid())
                    written.get();
                else
                    WriteDraftAt(paths->draft, entry->second);
                RenameFile(paths->file, paths->previous);
                if (!RenameFile(paths->draft, paths->file))
                    throw FileError("{} vanished while it was written", paths->draft);
            }
            GiveSpareEntry(_unapplied.extract(entry));
        } catch (const FileError&) {
            failed();
        }
    }
    // The journal may go only once every file that it holds would outlast a power cut.
    SyncTheFolder();
    if (failure) std::rethrow_exception(failure);
    RemoveFile(_path);
}

} // namespace vg
