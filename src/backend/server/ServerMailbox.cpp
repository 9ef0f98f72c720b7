/*
 * Holds the players' mail in memory as a map from account to list, and writes the whole map to its
 * file once mail is added or removed. The constructor reads the file, and List answers from memory
 * alone. Send appends at the end, so List's page holds the oldest mail.
 */
#include "backend/server/ServerMailbox.h"

#include "backend/server/ServerFile.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/IDeviceClock.h"

#include <algorithm>
#include <filesystem>

namespace vg {

ServerMailbox::ServerMailbox(std::string path, IDeviceClock& clock, GuidSource& guids)
    : _file(std::move(path)), _clock(clock), _guids(guids) {
    const bool mended = ReadServerFile(_file, _mail, [](auto& mail, std::vector<std::string>& outOfRange) {
        // The lists sit directly in the map at the file's root, so no record's field declares a
        // range for them. The account's id tells which list was out of range.
        for (auto& [userId, theirs] : mail) BringIntoRange(theirs, ServerListRange, userId, outOfRange);
    });
    if (mended) Store();
}

void ServerMailbox::Send(const std::string& userId, std::string subject, std::string content, int code) {
    _mail[userId].push_back(
        {_guids.NewGuid(), std::move(subject), std::move(content), code, _clock.UtcNow().ToUnixMilliseconds()});
    Store();
}

std::vector<ServerNotification> ServerMailbox::List(const std::string& userId, std::size_t limit) const {
    const auto found = _mail.find(userId);
    if (found == _mail.end()) return {};
    const auto& mail = found->second;
    return {mail.begin(), mail.begin() + static_cast<std::ptrdiff_t>(std::min(limit, mail.size()))};
}

void ServerMailbox::Delete(const std::string& userId, const std::vector<std::string>& ids) {
    auto& mail = _mail[userId];
    // The kept mail moves forward in its order and the matches end up in the tail; an empty tail
    // means that no id matched, and the file is left alone.
    const auto removed = std::ranges::remove_if(
        mail, [&](const ServerNotification& one) { return std::ranges::find(ids, one.id) != ids.end(); });
    if (removed.empty()) return;
    mail.erase(removed.begin(), removed.end());
    Store();
}

void ServerMailbox::Store() {
    std::filesystem::create_directories(std::filesystem::path(_file.Path()).parent_path());
    _file.Write(ToJsonText(_mail));
}

} // namespace vg
