/*
 * Turns prefab elements into nodes by calling the builders registered for their tags, attributes
 * and attachments. Instantiate makes a root node and hands it to Build, which applies the node's
 * own attributes and goes on to BuildContent, which calls Build again for each child node. A lazy
 * inactive node stops between the two until BuildDeferred. Nodes point back at their elements, so
 * an element must outlive what is built from it.
 */
#include "engine/scene/PrefabLibrary.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/files/AssetFiles.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/PrefabExpander.h"
#include "engine/scene/Theme.h"

namespace vg {
namespace {

// Without the file the theme is empty: names find nothing, but "#rrggbb" still parses.
Theme LoadTheme(const AssetFiles& files) {
    constexpr std::string_view file = "prefabs/theme.xml";
    const auto text = files.TryRead(file);
    return text ? Theme(ParseXml(*text, file), file) : Theme();
}

} // namespace

// The order of the fields counts: the theme is read through files, and the expander keeps
// references to both.
struct PrefabLibrary::State {
    const AssetFiles& files;
    Theme theme = LoadTheme(files);
    PrefabExpander expander{files, theme};
    StringMap<PrefabElement> loaded;
    StringMap<Builder> tags;
    StringMap<Builder> attachments;
    StringMap<Builder> attributes;
};

PrefabLibrary::PrefabLibrary(Deps deps) : _state(new State{deps.files}) {
    RegisterTag("node", [](Node&, const PrefabElement&) {});
}

PrefabLibrary::~PrefabLibrary() = default;

// Registering the same name again replaces its builder.
void PrefabLibrary::RegisterTag(std::string tag, Builder build) { _state->tags[tag] = std::move(build); }
void PrefabLibrary::RegisterAttachment(std::string tag, Builder build) { _state->attachments[tag] = std::move(build); }
void PrefabLibrary::RegisterAttribute(std::string name, Builder build) { _state->attributes[name] = std::move(build); }

bool PrefabLibrary::Exists(std::string_view prefab) const {
    return _state->loaded.contains(prefab) || _state->files.Exists(PrefabExpander::FileOf(prefab));
}

const PrefabElement& PrefabLibrary::Load(std::string_view prefab) {
    if (const auto found = _state->loaded.find(prefab); found != _state->loaded.end()) return found->second;
    // Expand runs before the entry is made, so a prefab that fails to expand is not remembered,
    // and the next Load tries again.
    return _state->loaded.emplace(prefab, _state->expander.Expand(prefab)).first->second;
}

Node& PrefabLibrary::Instantiate(const PrefabElement& element, Node& parent, bool active) {
    Node& node = parent.CreateChild({}, false);
    // If a builder throws, the half-built node is destroyed rather than left under its parent.
    Guard discard([&node] { node.Destroy(); });
    Build(node, element);
    discard.Dismiss();
    node.SetActive(active);
    return node;
}

void PrefabLibrary::Build(Node& node, const PrefabElement& element) {
    const auto tag = _state->tags.find(element.Tag());
    if (tag == _state->tags.end()) element.Fail("unknown tag");

    node._source = &element;
    ApplyNodeAttributes(node, element);
    // A part that starts out of sight, such as the flames of a pooled enemy, is only a place in the tree until it is
    // first shown: most of a crowd's never are.
    if (element.Bool("lazy") && !node.IsActiveSelf()) return;
    BuildContent(node, element);
}

// No flag marks such a node: it is told by its lazy source and by having neither behaviours nor
// children.
bool PrefabLibrary::IsBuildDeferred(const Node& node) {
    return node._source && node._behaviours.empty() && node._children.empty() && node._source->Bool("lazy");
}

void PrefabLibrary::BuildDeferred(Node& node) { BuildContent(node, *node._source); }

void PrefabLibrary::BuildContent(Node& node, const PrefabElement& element) {
    // Needs no check: Build refuses an unknown tag before it sets the source that BuildDeferred
    // works from.
    const auto tag = _state->tags.find(element.Tag());
    for (const PrefabElement& child : element.Children())
        if (!_state->attachments.contains(child.Tag())) Build(node.CreateChild({}, child.Bool("active", true)), child);
    // The children stand by now, so the builder can look among them.
    tag->second(node, element);

    for (const PrefabElement::Attribute& attribute : element._attributes)
        if (const auto known = _state->attributes.find(attribute.name); known != _state->attributes.end())
            if (element.Has(attribute.name)) known->second(node, element);
    for (const PrefabElement& child : element.Children()) {
        if (const auto attachment = _state->attachments.find(child.Tag()); attachment != _state->attachments.end()) {
            attachment->second(node, child);
            CheckAllRead(child);
        }
    }
    CheckAllRead(element);
}

// An attribute with a value that no builder has read counts as unknown, so this must run after
// them. An unread colr="gain" fails the build, while colr="" or data-colr="gain" passes.
void PrefabLibrary::CheckAllRead(const PrefabElement& element) {
    for (const auto& [name, value, read] : element._attributes)
        if (!read && !value.empty() && name != "active" && !name.starts_with("data-"))
            element.Fail(fmt::format("unknown attribute '{}'", name));
}

std::optional<Color> PrefabLibrary::FindColor(std::string_view name) const { return _state->theme.FindColor(name); }

Color PrefabLibrary::GetColor(std::string_view name) const {
    if (const auto color = FindColor(name)) return *color;
    throw Error("The theme has no colour '{}'", name);
}

} // namespace vg
