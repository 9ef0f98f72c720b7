#pragma once

#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

namespace vg {

/// Whether the install of this copy of the game has been reported.
struct DeviceData {
    int dataVersion = 1;
    bool installEventSent = false;
};
BOOST_DESCRIBE_STRUCT(DeviceData, (), (dataVersion, installEventSent))

/// Remembers that this install has been reported.
class DeviceDataRepo final : public DataRepo<DeviceData> {
public:
    using DataRepo::DataRepo;

    bool HasInstallEventBeenSent() const { return _runtimeData.installEventSent; }
    void MarkInstallEventSent() { Store(_runtimeData.installEventSent, true); }
};

} // namespace vg
