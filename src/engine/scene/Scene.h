#pragma once

#include "engine/scene/Node.h"

namespace vg {

class Scope;

/// A tree of nodes, whose behaviours draw on one container scope. It is unloaded when that scope ends, if not before.
class Scene final {
public:
    Scene(Stage& stage, std::string name, Scope& scope);

    const std::string& Name() const { return _root->Name(); }
    Node& Root() const { return *_root; }
    Stage& GetStage() const { return _stage; }
    Scope& GetScope() const { return _scope; }
    Resolver& Services() const;

    /// Destroys all its nodes. The scene itself is freed at the end of the frame.
    void Unload() { _root->Destroy(); }
    bool IsUnloaded() const { return _root->IsDestroyed(); }
    std::shared_ptr<const Lifetime> GetLifetime() const { return _root->GetLifetime(); }

private:
    Stage& _stage;
    Scope& _scope;
    std::unique_ptr<Node> _root;
};

} // namespace vg
