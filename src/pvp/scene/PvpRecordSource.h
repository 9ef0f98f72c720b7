#pragma once

#include "data/pvp/PvpMatchDto.h"

#include <optional>

namespace vg {

class AssetFiles;
class IPvpPendingMatch;
struct PvpSceneRequest;
struct SheetDatabase;

/// The record that the scene plays: the one that a developer's tool asked for, else the arena's pending one, else
/// the shipped test record, with the seed that the tool may set. Each request is taken once.
class PvpRecordSource final {
public:
    struct Deps {
        const SheetDatabase& tables;
        const AssetFiles& files;
        IPvpPendingMatch& pending;
        PvpSceneRequest& request;
    };
    explicit PvpRecordSource(Deps deps) : _deps(deps) {}

    /// None when no record can be read.
    std::optional<PvpMatchDto> Take();

private:
    Deps _deps;
};

} // namespace vg
