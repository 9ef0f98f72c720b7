/*
 * Builds the finished tree of elements for a prefab from XML files. `ExpandPrefab` sets up a `Use`
 * with the parameters and content from the place of use, and gives the root to `ExpandElement`.
 * That expands the children first and, where the tag stands for another prefab, goes back to
 * `ExpandPrefab` with the element as the site; styles come last. Parsed files, and which files
 * exist, are remembered between calls.
 */
#include "engine/scene/PrefabExpander.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "engine/scene/Theme.h"

#include <algorithm>
#include <sstream>

namespace vg {
namespace {

// Counts prefabs nested in one another, not elements; a longer chain is taken for a loop.
constexpr int MaxIncludeDepth = 16;

bool IsTrue(std::string_view value) { return !value.empty() && value != "false"; }

} // namespace

/// One use of a prefab: the values of its parameters, and the children that wait for a slot.
struct PrefabExpander::Use {
    std::string file;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<PrefabElement> content;

    std::string Substitute(std::string text) const {
        for (const auto& [name, value] : parameters) {
            const std::string mark = "{" + name + "}";
            // The search goes on behind the inserted value, so a value that holds its own mark
            // cannot loop forever.
            for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        return text;
    }

    // An element with both conditions must meet both. With `unless="{locked}"` and an empty
    // `locked`, the value is not true and the name is not "if", so the element stays.
    bool Keeps(const XmlElement& xml) const {
        return std::ranges::all_of(xml.attributes, [this](const auto& attribute) {
            const auto& [name, value] = attribute;
            return (name != "if" && name != "unless") || IsTrue(Substitute(value)) == (name == "if");
        });
    }

    void FillSlot(std::string_view slot, PrefabElement& parent) {
        for (auto child = content.begin(); child != content.end();) {
            if (child->Text("slot") != slot) {
                ++child;
                continue;
            }
            // If the slot stands inside another prefab's tag, the child becomes content there too,
            // and a slot name left on it would be looked for again in that prefab.
            Take(*child, "slot");
            parent._children.push_back(std::move(*child));
            child = content.erase(child);
        }
    }
};

std::string PrefabExpander::FileOf(std::string_view prefab) { return fmt::format("prefabs/{}.xml", prefab); }

PrefabElement PrefabExpander::Expand(std::string_view prefab) { return ExpandPrefab(prefab, {}, 0); }

PrefabElement PrefabExpander::ExpandPrefab(std::string_view prefab, PrefabElement site, int depth) {
    if (depth > MaxIncludeDepth) site.Fail("the prefab includes itself");
    Use use{.file = FileOf(prefab), .content = std::move(site._children)};
    const XmlElement* root = &Parsed(use.file, site);
    if (root->tag == "prefab") {
        if (root->children.size() != 1) throw Error("{}:{}: <prefab> must hold one element", use.file, root->line);
        // Parameters are taken out of the site, so that only the rest overrides the root below. A
        // default may use parameters declared before it: with `w="10" h="{w}"`, a use that gives
        // only `w="20"` gets 20 for both.
        for (const auto& [name, fallback] : root->attributes)
            use.parameters.emplace_back(name, Take(site, name).value_or(use.Substitute(fallback)));
        root = &root->children.front();
    }

    PrefabElement element = ExpandElement(*root, use, depth);
    // Content without a slot name that no unnamed slot took goes to the end of the root. Whatever
    // is left after this asks for a slot that was not found.
    use.FillSlot("", element);
    if (!use.content.empty()) use.content.front().Fail(fmt::format("{} has no such slot", use.file));

    // What the user of the prefab says, and is no parameter, overrides the root's own attributes.
    for (Attribute& attribute : site._attributes) {
        Take(element, attribute.name);
        element._attributes.push_back(std::move(attribute));
    }
    // Messages about the element then point to where the prefab is used. The empty site from
    // `Expand` has no line, so there the prefab's own place stays.
    if (site._line > 0) {
        element._file = site._file;
        element._line = site._line;
    }
    return element;
}

PrefabElement PrefabExpander::ExpandElement(const XmlElement& xml, Use& use, int depth) {
    PrefabElement element;
    element._tag = xml.tag;
    element._file = use.file;
    element._line = xml.line;
    element._theme = &_theme;
    for (const auto& [name, value] : xml.attributes)
        if (name != "if" && name != "unless") element._attributes.push_back({name, use.Substitute(value)});
    // Must come before the prefab is expanded: the children are written in this file and take this
    // use's parameters, and then go along as content for the other prefab's slots.
    AppendChildren(element, xml, use, depth);

    const std::string prefab = xml.tag == "include" ? Take(element, "prefab").value_or("") : "kit/" + xml.tag;
    // Inside `prefabs/kit/button.xml` a `button` tag means the plain element. Without the
    // comparison it would expand itself until the depth limit.
    const bool isPrefab = xml.tag == "include" || (FileOf(prefab) != use.file && HasFile(FileOf(prefab)));
    if (isPrefab) element = ExpandPrefab(prefab, std::move(element), depth + 1);
    // After a prefab's expansion only the style given at its use is left, as the root's was
    // applied inside. So it fills in just what neither the root nor the root's style has set.
    ApplyStyles(element);
    return element;
}

void PrefabExpander::AppendChildren(PrefabElement& parent, const XmlElement& xml, Use& use, int depth) {
    for (const XmlElement& child : xml.children) {
        if (!use.Keeps(child)) continue;
        if (child.tag == "slot")
            use.FillSlot(child.attributes.empty() ? "" : child.attributes.front().second, parent);
        else
            parent._children.push_back(ExpandElement(child, use, depth));
    }
}

void PrefabExpander::ApplyStyles(PrefabElement& element) const {
    std::istringstream names(Take(element, "style").value_or(""));
    std::vector<const XmlElement*> styles;
    for (std::string name; names >> name;) {
        styles.push_back(_theme.FindStyle(name));
        if (!styles.back()) element.Fail(fmt::format("the theme has no style '{}'", name));
    }
    // The element's own attributes win over its styles, and a later style over an earlier one.
    for (auto style = styles.rbegin(); style != styles.rend(); ++style) {
        for (const auto& [name, value] : (*style)->attributes) {
            const auto own = std::ranges::find(element._attributes, name, &Attribute::name);
            if (name == "name") continue;
            // Added as already read: a style may hold attributes that this element is never asked
            // for, which is no typing mistake.
            if (own == element._attributes.end())
                element._attributes.push_back({name, value, true});
            else if (own->value.empty())
                own->value = value;
        }
    }
}

bool PrefabExpander::HasFile(const std::string& file) {
    // Every element asks whether its tag is a kit prefab, and most tags are not: the disk is asked once a tag.
    if (_parsed.contains(file)) return true;
    if (const auto known = _hasFile.find(file); known != _hasFile.end()) return known->second;
    return _hasFile.emplace(file, _files.Exists(file)).first->second;
}

const XmlElement& PrefabExpander::Parsed(const std::string& file, const PrefabElement& site) {
    if (const auto found = _parsed.find(file); found != _parsed.end()) return found->second;
    // Checked here so that the message names the place of use; a prefab asked for through `Expand`
    // has none and goes straight to reading.
    if (site._line > 0 && !HasFile(file)) site.Fail(fmt::format("{} is missing", file));
    return _parsed.emplace(file, ParseXml(_files.Read(file), file)).first->second;
}

// Tells an absent attribute from an empty one, which `FindValue` does not. Some callers drop the
// result and only want the attribute gone.
std::optional<std::string> PrefabExpander::Take(PrefabElement& element, std::string_view name) {
    const auto attribute = std::ranges::find(element._attributes, name, &Attribute::name);
    if (attribute == element._attributes.end()) return std::nullopt;
    std::string value = std::move(attribute->value);
    element._attributes.erase(attribute);
    return value;
}

} // namespace vg
