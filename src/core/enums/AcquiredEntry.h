#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace vg {

/// Whether a pick of a run was an item or a bargain.
enum class AcquiredEntryType { Item, Bargain };
BOOST_DESCRIBE_ENUM(AcquiredEntryType, Item, Bargain)

/// One pick of a run. The checkpoint keeps them in order, under these names, to replay them.
struct AcquiredEntry {
    std::string Id;
    AcquiredEntryType Type = AcquiredEntryType::Item;

    bool operator==(const AcquiredEntry&) const = default;
};
BOOST_DESCRIBE_STRUCT(AcquiredEntry, (), (Id, Type))

} // namespace vg
