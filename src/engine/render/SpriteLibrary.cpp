/*
 * Loads sprites on first request and keeps the outcome, failures included, so that a name isn't
 * read from the assets again. Get and Find both go through Load, where ReadHeader takes the layout
 * from the attributes of the root element.
 */
#include "engine/render/SpriteLibrary.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "base/log/GameLogger.h"
#include "base/records/Xml.h"
#include "base/text/StringUtils.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace vg {
namespace {

template <std::size_t Count>
std::optional<std::array<float, Count>> Numbers(const XmlElement& root, std::string_view name, std::string_view file) {
    const auto attribute =
        std::ranges::find(root.attributes, name, [](const auto& pair) { return std::string_view(pair.first); });
    // An absent attribute is no error, but one with too few numbers is. Blanks must part them, as
    // a comma stops the stream; what follows the last number needed is ignored.
    if (attribute == root.attributes.end()) return std::nullopt;
    std::istringstream text(attribute->second);
    std::array<float, Count> numbers{};
    for (float& number : numbers)
        if (!(text >> number)) throw Error("{}:{}: {} needs {} numbers", file, root.line, name, Count);
    return numbers;
}

void ReadHeader(Sprite& sprite, std::string_view file) {
    const XmlElement root = ParseXml(sprite.source, file);
    // A missing viewBox becomes four zeros and so fails the size check below.
    const auto box = Numbers<4>(root, "viewBox", file).value_or(std::array<float, 4>{});
    sprite.size = {box[2], box[3]};
    if (sprite.size.x <= 0 || sprite.size.y <= 0) throw Error("{}:{}: <svg> needs a viewBox", file, root.line);

    // Given in pixels with y down, kept as a share with y up: "25 80" in a box of 100 by 100
    // becomes 0.25, 0.2.
    if (const auto pivot = Numbers<2>(root, "data-pivot", file))
        sprite.pivot = {(*pivot)[0] / sprite.size.x, 1 - (*pivot)[1] / sprite.size.y};
    if (const auto slice = Numbers<4>(root, "data-slice", file))
        sprite.slice = {(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
    if (const auto sharpest = Numbers<1>(root, "data-sharpest", file)) sprite.sharpest = (*sharpest)[0];
}

} // namespace

const Sprite* SpriteLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    Entry& entry = Load(name);
    // The flag is set only when a sprite is lacking. Find leaves it alone, so a Get after a Find
    // still logs.
    if (!entry.sprite && !std::exchange(entry.reported, true))
        GameLogger::LogError("RENDER", "art/{}.svg is missing", name);
    return entry.sprite.get();
}

std::vector<const Sprite*> SpriteLibrary::GetAll(std::string_view names) {
    std::vector<const Sprite*> sprites;
    for (const std::string_view name : StringUtils::Split(names, ' '))
        if (const Sprite* sprite = Get(name)) sprites.push_back(sprite);
    return sprites;
}

const Sprite* SpriteLibrary::Find(std::string_view name) { return Load(name).sprite.get(); }

SpriteLibrary::Entry& SpriteLibrary::Load(std::string_view name) {
    if (const auto known = _entries.find(name); known != _entries.end()) return known->second;

    // Taken before the insertion, so the first name gets 0. Names without a picture use up a
    // number too.
    const int index = static_cast<int>(_entries.size());
    Entry& entry = _entries[std::string(name)];
    const std::string file = fmt::format("art/{}.svg", name);
    auto source = _deps.assets.TryRead(file);
    if (!source) return entry;
    try {
        Sprite sprite{.name = std::string(name), .source = std::move(*source), .index = index};
        ReadHeader(sprite, file);
        entry.sprite = std::make_unique<Sprite>(std::move(sprite));
    } catch (const std::exception& error) {
        GameLogger::LogError("RENDER", "{}", error.what());
        // The failure was logged just now, so Get won't report the file as missing as well.
        entry.reported = true;
    }
    return entry;
}

} // namespace vg
