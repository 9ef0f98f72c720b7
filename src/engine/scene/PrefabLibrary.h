#pragma once

#include "engine/scene/PrefabElement.h"

#include <functional>
#include <memory>

namespace vg {

class AssetFiles;
class Node;

/// Loads the prefabs of assets/prefabs/ once, and builds nodes from them; see `Node::Instantiate`. Each module
/// registers the tags that it brings.
///
/// A node is built in this order: its own attributes, its children, its tag, registered attributes, attachments.
/// Nothing wakes until the whole prefab stands.
class PrefabLibrary final {
public:
    using Builder = std::function<void(Node&, const PrefabElement&)>;

    struct Deps {
        const AssetFiles& files;
    };
    explicit PrefabLibrary(Deps deps);
    ~PrefabLibrary();

    /// A tag that makes a node, such as `<label>`.
    void RegisterTag(std::string tag, Builder build);
    /// A tag that adds to the node it stands in, such as `<animator>`. Its children are for `build` to read.
    void RegisterAttachment(std::string tag, Builder build);
    /// An attribute that any node may have.
    void RegisterAttribute(std::string name, Builder build);

    bool Exists(std::string_view prefab) const;
    const PrefabElement& Load(std::string_view prefab);
    /// With `active` false the root is left inactive; otherwise it is active, whatever the element says.
    Node& Instantiate(const PrefabElement& element, Node& parent, bool active = true);

    /// Takes a theme name or "#rrggbb[aa]".
    std::optional<Color> FindColor(std::string_view name) const;
    Color GetColor(std::string_view name) const;

private:
    struct State;

    void Build(Node& node, const PrefabElement& element);
    static void CheckAllRead(const PrefabElement& element);

    std::unique_ptr<State> _state;
};

} // namespace vg
