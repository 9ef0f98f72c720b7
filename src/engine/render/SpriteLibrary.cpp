#include "engine/render/SpriteLibrary.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace vg {
namespace {

template <std::size_t Count> std::optional<std::array<float, Count>> Numbers(pugi::xml_node root, const char* name) {
    if (!root.attribute(name)) return std::nullopt;
    std::istringstream text(root.attribute(name).value());
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        if (!(text >> number)) throw Error("1: {} needs {} numbers", name, Count);
    return numbers;
}

/// Errors begin with the line's number.
void ReadHeader(Sprite& sprite) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(sprite.source.c_str()); !parsed) {
        const std::string_view before =
            std::string_view(sprite.source).substr(0, static_cast<std::size_t>(parsed.offset));
        throw Error("{}: {}", std::ranges::count(before, '\n') + 1, parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    const auto box = Numbers<4>(root, "viewBox");
    sprite.size = box ? Vec2{(*box)[2], (*box)[3]}
                      : Vec2{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (!(sprite.size.x > 0 && sprite.size.y > 0)) throw Error("1: <svg> needs a viewBox");

    if (const auto pivot = Numbers<2>(root, "data-pivot"))
        sprite.pivot = {(*pivot)[0] / sprite.size.x, 1 - (*pivot)[1] / sprite.size.y};
    if (const auto slice = Numbers<4>(root, "data-slice"))
        sprite.slice = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
}

} // namespace

const Sprite* SpriteLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    Entry& entry = Load(name);
    if (!entry.sprite && !std::exchange(entry.reported, true))
        GameLogger::LogError("RENDER", "art/{}.svg is missing", name);
    return entry.sprite.get();
}

const Sprite* SpriteLibrary::Find(std::string_view name) { return Load(name).sprite.get(); }

SpriteLibrary::Entry& SpriteLibrary::Load(std::string_view name) {
    if (const auto known = _entries.find(name); known != _entries.end()) return known->second;

    const int index = static_cast<int>(_entries.size());
    Entry& entry = _entries[std::string(name)];
    auto source = _deps.assets.TryRead(fmt::format("art/{}.svg", name));
    if (!source) return entry;
    try {
        Sprite sprite{.name = std::string(name), .source = std::move(*source), .index = index};
        ReadHeader(sprite);
        entry.sprite = std::make_unique<Sprite>(std::move(sprite));
    } catch (const Error& error) {
        GameLogger::LogError("RENDER", "art/{}.svg:{}", name, error.what());
        entry.reported = true;
    }
    return entry;
}

} // namespace vg
