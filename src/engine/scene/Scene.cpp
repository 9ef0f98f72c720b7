/*
 * Makes a scene's parentless root node, and hands out its scope as a Resolver.
 */
#include "engine/scene/Scene.h"

#include "base/container/Scope.h"

namespace vg {

Scene::Scene(Stage& stage, std::string name, Scope& scope)
    : _stage(stage), _scope(scope), _root(new Node(*this, nullptr, std::move(name), true)) {}

Resolver& Scene::Services() const { return _scope; }

} // namespace vg
