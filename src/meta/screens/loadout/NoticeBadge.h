#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/screens/loadout/LoadoutNotices.h"

namespace vg {

/// Keeps the kit's `<notice-badge>` up to date with one of the notices.
///
///     Find("badge").Add<NoticeBadge>(&LoadoutNotices::ForGear);
class NoticeBadge final : public Behaviour {
public:
    using Question = Notice (LoadoutNotices::*)() const;
    struct Deps {
        LoadoutNotices& notices;
    };

    NoticeBadge(Node& node, Deps deps, Question question);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// The badges of runes log their coming and going.
    bool IsRuneBadge() const;

    Deps _deps;
    Question _question;
    /// Several repositories often change in one tick, and the question can be a long one.
    bool _isStale = true;
};

} // namespace vg
