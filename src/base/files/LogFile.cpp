/*
 * Appends lines under a lock to a file that is opened at the first line, and again after a failure
 * or when the size limit is reached.
 */
#include "base/files/LogFile.h"

#include "base/files/Files.h"

#include <fcntl.h>

namespace vg {

LogFile::LogFile(std::string path, std::size_t maxSize) : _path(std::move(path)), _maxSize(maxSize) {}

bool LogFile::Append(std::string_view line) {
    const std::lock_guard lock(_mutex);
    // One byte is left for the line break, so even a cut line fits the limit: of 100 bytes, 99 are
    // text.
    _text.assign(line.substr(0, _maxSize - 1));
    _text += '\n';
    std::optional<std::size_t> wholeLines;
    try {
        if (!_file) Open();
        if (_file->Size() + _text.size() > _maxSize) {
            // Replaces the .old of the time before, so at most two files exist.
            RenameFile(_path, _path + ".old");
            Open();
        }
        // Noted right before the write, so a failure to open or rename cuts nothing off.
        wholeLines = _file->Size();
        _file->Write(_text);
        return true;
    } catch (const FileError&) {
        // Half a line would run into the next one, and spoil both.
        try {
            if (wholeLines) _file->Truncate(*wholeLines);
        } catch (const FileError&) {
        }
        _file.reset();
        return false;
    }
}

void LogFile::Open() { _file.emplace(_path, O_WRONLY | O_CREAT | O_APPEND); }

} // namespace vg
