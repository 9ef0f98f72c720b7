/*
 * Makes a uniquely named folder for one test, resolves names inside it, and deletes it with the
 * object. Files are written and read through the same functions that the game's code uses.
 */
#include "tests/base/support/TempFolder.h"

#include "base/files/Files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace vg {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    const fs::path parent = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    _path = parent / "veilgate-test-XXXXXX";
    // mkdtemp overwrites the six X's in _path itself, so the member holds the real name from here
    // on.
    if (!::mkdtemp(_path.data())) throw FileError("Cannot create {}", _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    fs::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const { return fs::path(_path) / name; }

void TempFolder::Write(std::string_view name, std::string_view content) const {
    fs::create_directories(fs::path(PathOf(name)).parent_path());
    ReplaceFile(PathOf(name), content);
}

std::string TempFolder::Read(std::string_view name) const { return ReadFile(PathOf(name)).value_or(""); }
bool TempFolder::Has(std::string_view name) const { return fs::exists(PathOf(name)); }
void TempFolder::Remove(std::string_view name) const { fs::remove_all(PathOf(name)); }

} // namespace vg
