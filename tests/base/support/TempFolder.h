#pragma once

#include <string>
#include <string_view>

namespace vg {

/// An empty folder that is removed, with all in it, at the end of the test. It is in memory where the system allows,
/// so that syncing a save costs nothing.
class TempFolder final {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

    /// Creates the folders on the way.
    void Write(std::string_view name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;
    void Remove(std::string_view name) const;

private:
    std::string _path;
};

} // namespace vg
