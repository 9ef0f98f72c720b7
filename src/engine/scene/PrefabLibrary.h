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
/// Nothing wakes until the whole prefab stands. An inactive node with `lazy="true"` gets its attributes alone: its tag,
/// children and attachments are built when it is first made active.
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
    /// A `lazy` node that is still only a place in the tree. Code that adds to it before it is first shown keeps it
    /// so.
    static bool IsBuildDeferred(const Node& node);
    /// The rest of a `lazy` node, as it is first made active.
    void BuildDeferred(Node& node);

    /// Takes a theme name or "#rrggbb[aa]".
    std::optional<Color> FindColor(std::string_view name) const;
    Color GetColor(std::string_view name) const;

private:
    struct State;

    void Build(Node& node, const PrefabElement& element);
    void BuildContent(Node& node, const PrefabElement& element);
    static void CheckAllRead(const PrefabElement& element);

    std::unique_ptr<State> _state;
};

} // namespace vg
