#pragma once

#include "base/files/SafeFile.h"
#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vg {

class GuidSource;
class IDeviceClock;

/// One mail that the server keeps for a player until the player deletes it. What `content` holds depends on `code`.
struct ServerNotification {
    std::string id;
    std::string subject;
    std::string content;
    int code = 0;
    /// In Unix milliseconds; 0 when unknown.
    std::int64_t createTimeMs = 0;
};
BOOST_DESCRIBE_STRUCT(ServerNotification, (), (id, subject, content, code, createTimeMs))
VG_DESCRIBE_RANGES(ServerNotification, {"createTimeMs", 0, ValueRanges::LatestDate * 1000})

/// The server's mail, by account, kept in server/mail.json of the data folder. Oldest first.
class ServerMailbox final {
public:
    ServerMailbox(std::string path, IDeviceClock& clock, GuidSource& guids);

    void Send(const std::string& userId, std::string subject, std::string content, int code);
    /// The first `limit` of the player's mail, as one page.
    std::vector<ServerNotification> List(const std::string& userId, std::size_t limit) const;
    /// Ids that the player doesn't hold are passed over: a delete that repeats changes nothing.
    void Delete(const std::string& userId, const std::vector<std::string>& ids);

private:
    void Store();

    SafeFile _file;
    IDeviceClock& _clock;
    GuidSource& _guids;
    std::map<std::string, std::vector<ServerNotification>> _mail;
};

} // namespace vg
