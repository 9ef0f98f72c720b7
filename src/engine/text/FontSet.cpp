#include "engine/text/FontSet.h"

#include "base/Error.h"
#include "base/files/AssetFiles.h"
#include "base/tasks/Workers.h"
#include "engine/text/DistanceField.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <sstream>

namespace vg {
namespace {

/// Glyphs are rasterised this much finer than their field, which keeps large outlines smooth.
constexpr int Oversampling = 2;
constexpr int RasterEm = Glyph::FieldEm * Oversampling;
/// FreeType counts in 64ths of a pixel.
constexpr float UnitsPerEm = RasterEm * 64;
constexpr FT_Int32 LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// What a line of the list says after the font's path.
struct FontOptions {
    /// First and last characters; all of them when empty.
    std::vector<std::pair<char32_t, char32_t>> only;
    /// In ems.
    float heavier = 0;
};

/// "U+1100-11FF U+3131": the characters that a font in the list is kept to; "heavier 0.03": how much thicker than the
/// font its strokes are drawn, in ems. Other words are an error.
FontOptions ParseOptions(std::string_view words) {
    FontOptions options;
    std::vector<std::pair<char32_t, char32_t>>& ranges = options.only;
    std::istringstream list{std::string(words)};
    for (std::string word; list >> word;) {
        if (word == "heavier") {
            std::string amount;
            list >> amount;
            const char* end = amount.data() + amount.size();
            const auto [stop, error] = std::from_chars(amount.data(), end, options.heavier);
            if (amount.empty() || error != std::errc() || stop != end || options.heavier < 0)
                throw Error("render/fonts.txt: 'heavier {}' is not a number of ems such as heavier 0.03", amount);
            continue;
        }
        const auto fault = [&word] { return Error("render/fonts.txt: '{}' is not a range such as U+AC00-D7A3", word); };
        const auto hex = [&](std::string_view digits) {
            std::uint32_t value = 0;
            const char* end = digits.data() + digits.size();
            const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
            if (digits.empty() || error != std::errc() || stop != end) throw fault();
            return static_cast<char32_t>(value);
        };
        if (!word.starts_with("U+")) throw fault();
        const std::string_view range = std::string_view(word).substr(2);
        const std::size_t dash = std::min(range.find('-'), range.size());
        const char32_t first = hex(range.substr(0, dash));
        ranges.emplace_back(first, dash < range.size() ? hex(range.substr(dash + 1)) : first);
    }
    return options;
}

/// Whole pixels of the field, so that the field and the quad agree exactly.
Rect FieldBounds(const FT_Glyph_Metrics& metrics) {
    if (metrics.width == 0) return {};
    const Vec2 min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * (Glyph::FieldEm / UnitsPerEm);
    const Vec2 max = min + Vec2(metrics.width, metrics.height) * (Glyph::FieldEm / UnitsPerEm);
    const Rect pixels =
        Rect{{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}}.Expanded(Glyph::FieldSpread);
    return {pixels.min / float(Glyph::FieldEm), pixels.max / float(Glyph::FieldEm)};
}

/// Thickens the loaded outline by as much on every side, about its own middle, and measures it anew. The advance stays,
/// so that a line takes no more room: the glyph grows into its side bearings.
void Embolden(FT_GlyphSlot slot, long strength) {
    if (strength <= 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return;
    // FreeType grows the outline to the right and upwards only.
    FT_Outline_EmboldenXY(&slot->outline, strength, strength);
    FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
    FT_BBox box;
    FT_Outline_Get_CBox(&slot->outline, &box);
    slot->metrics.horiBearingX = box.xMin;
    slot->metrics.horiBearingY = box.yMax;
    slot->metrics.width = box.xMax - box.xMin;
    slot->metrics.height = box.yMax - box.yMin;
}

PixelSize HalfOf(PixelSize fine) { return {fine.width / 2, fine.height / 2}; }

/// Into a bitmap of `HalfOf` the fine one's size.
void Halve(const Bitmap& fine, Bitmap& half) {
    static_assert(Oversampling == 2);
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const int sum = fine.At(2 * x, 2 * y)[3] + fine.At(2 * x + 1, 2 * y)[3] + fine.At(2 * x, 2 * y + 1)[3] +
                            fine.At(2 * x + 1, 2 * y + 1)[3];
            half.At(x, y).fill(static_cast<std::uint8_t>((sum + 2) / 4));
        }
    }
}

/// The glyph's coverage, finer than its field: FreeType's part of the work, which a face does for one thread at a time.
Bitmap Coverage(const FontGlyph& glyph) {
    Bitmap fine =
        Bitmap::Filled({RoundToInt(glyph.bounds.Width() * RasterEm), RoundToInt(glyph.bounds.Height() * RasterEm)}, {});
    const FT_GlyphSlot slot = glyph.face->glyph;
    if (FT_Load_Glyph(glyph.face, glyph.id, LoadFlags) != 0) return fine;
    Embolden(slot, glyph.emboldening);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return fine;
    const FT_Bitmap& ink = slot->bitmap;
    const int left = slot->bitmap_left - RoundToInt(glyph.bounds.min.x * RasterEm);
    const int top = RoundToInt(glyph.bounds.max.y * RasterEm) - slot->bitmap_top;
    for (int y = 0; y < static_cast<int>(ink.rows); ++y)
        for (int x = 0; x < static_cast<int>(ink.width); ++x)
            fine.At(left + x, top + y)[3] = ink.buffer[y * ink.pitch + x];
    return fine;
}

} // namespace

Bitmap FontGlyph::DistanceField() const { return fonts->FieldOf(*this); }

FontSet::FontSet(Deps deps) : _workers(deps.workers) {
    // The whole list is read before FreeType starts, so that a line it can't read leaves nothing behind.
    struct Listed {
        std::string path;
        FontOptions options;
    };
    std::vector<Listed> listed;
    std::istringstream list(deps.assets.Read("render/fonts.txt"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t optionsStart = std::min({line.find(" U+"), line.find(" heavier "), line.size()});
        const std::string installed = line.substr(0, optionsStart);
        // The build cuts each font down to the glyphs in use; a build that hasn't yet takes the whole font.
        const std::string file = std::filesystem::path(installed).filename();
        listed.push_back(
            {deps.assets.PathOf("baked/fonts/" + file).value_or(installed), ParseOptions(line.substr(optionsStart))});
    }
    if (FT_Init_FreeType(&_library) != 0) throw Error("FreeType won't start");
    for (Listed& font : listed) {
        FT_Face face = nullptr;
        if (FT_New_Face(_library, font.path.c_str(), 0, &face) != 0) continue;
        FT_Set_Pixel_Sizes(face, 0, RasterEm);
        _faces.push_back({face, std::move(font.options.only), std::lround(UnitsPerEm * font.options.heavier)});
    }
    if (_faces.empty()) {
        FT_Done_FreeType(_library);
        throw Error("none of the fonts in render/fonts.txt is installed");
    }
}

FontSet::~FontSet() { FT_Done_FreeType(_library); }

bool FontSet::Face::Has(char32_t character) const {
    const bool allowed = only.empty() || std::ranges::any_of(only, [character](const auto& range) {
                             return range.first <= character && character <= range.second;
                         });
    return allowed && FT_Get_Char_Index(face, character) != 0;
}

bool FontSet::Covers(char32_t character) const {
    return std::ranges::any_of(_faces, [&](const Face& face) { return face.Has(character); });
}

const FontGlyph& FontSet::GlyphOf(char32_t character) {
    auto [entry, isNew] = _glyphs.try_emplace(character);
    FontGlyph& glyph = entry->second;
    if (!isNew) return glyph;

    const auto owner = std::ranges::find_if(_faces, [&](const Face& face) { return face.Has(character); });
    glyph.index = static_cast<int>(_glyphs.size()) - 1;
    glyph.fonts = this;
    const Face& face = owner == _faces.end() ? _faces.front() : *owner;
    glyph.face = face.face;
    glyph.emboldening = face.emboldening;
    glyph.id = FT_Get_Char_Index(glyph.face, character);
    if (FT_Load_Glyph(glyph.face, glyph.id, LoadFlags) == 0) {
        Embolden(glyph.face->glyph, glyph.emboldening);
        glyph.advance = float(glyph.face->glyph->metrics.horiAdvance) / UnitsPerEm;
        glyph.bounds = FieldBounds(glyph.face->glyph->metrics);
    }
    if (glyph.bounds.IsEmpty()) return glyph;

    if (_comingFields.valid()) {
        // Only time is lost when they couldn't be worked out: then they are worked out here, as any others.
        try {
            _fieldsAhead = _comingFields.get();
        } catch (const std::exception&) {
            _fieldsAhead.clear();
        }
    }
    if (auto ahead = _fieldsAhead.extract(character))
        _fields.insert_or_assign(glyph.index, std::move(ahead.mapped()));
    else
        _fieldless.push_back(&glyph);
    return glyph;
}

FontSet::Fields FontSet::WorkOutFields(AssetFiles& assets, std::u32string_view characters) {
    Workers alone(1);
    FontSet fonts({assets, alone});
    // Every glyph is loaded before the first field is asked for, so that they are all worked out in one batch.
    std::u32string distinct(characters);
    std::ranges::sort(distinct);
    distinct.erase(std::ranges::unique(distinct).begin(), distinct.end());
    std::vector<std::pair<char32_t, const FontGlyph*>> glyphs;
    for (const char32_t character : distinct)
        if (const FontGlyph& glyph = fonts.GlyphOf(character); !glyph.bounds.IsEmpty())
            glyphs.emplace_back(character, &glyph);
    Fields fields;
    for (const auto& [character, glyph] : glyphs) fields.emplace(character, fonts.FieldOf(*glyph));
    return fields;
}

void FontSet::TakeFieldsAhead(std::future<Fields> fields) { _comingFields = std::move(fields); }

Bitmap FontSet::FieldOf(const FontGlyph& glyph) {
    if (auto ahead = _fields.extract(glyph.index)) return std::move(ahead.mapped());
    std::vector<const FontGlyph*> batch = std::exchange(_fieldless, {});
    // Asked again once the atlas has started over, or never waited.
    if (std::ranges::find(batch, &glyph) == batch.end()) batch.push_back(&glyph);

    // All the memory is taken here: what a worker's thread takes stays with that thread's own heap, where the main
    // thread would never use it again. The fine coverage is one face's work, which is for one thread at a time.
    std::vector<Bitmap> fine;
    std::vector<Bitmap> fields;
    fine.reserve(batch.size());
    fields.reserve(batch.size());
    for (const FontGlyph* each : batch) {
        fine.push_back(Coverage(*each));
        fields.push_back(Bitmap::Filled(HalfOf(fine.back().size), {}));
    }
    const auto threads = static_cast<std::size_t>(_workers.Threads());
    const std::size_t grain = (batch.size() + threads - 1) / threads;
    std::vector<DistanceFieldRoom> rooms(Workers::PartCount(batch.size(), grain));
    for (std::size_t index = 0; index < batch.size(); ++index) rooms[index / grain].Reserve(fine[index].size);
    _workers.ForEachPart(batch.size(), grain, [&](std::size_t part, std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            ConvertToDistanceField(fine[index], Glyph::FieldSpread * Oversampling, rooms[part]);
            Halve(fine[index], fields[index]);
        }
    });

    Bitmap asked;
    for (std::size_t index = 0; index < batch.size(); ++index) {
        if (batch[index] == &glyph)
            asked = std::move(fields[index]);
        else
            _fields.insert_or_assign(batch[index]->index, std::move(fields[index]));
    }
    return asked;
}

float FontSet::Kerning(const FontGlyph& left, const FontGlyph& right) {
    FT_Vector kerning{};
    if (left.face == right.face) FT_Get_Kerning(left.face, left.id, right.id, FT_KERNING_UNFITTED, &kerning);
    return float(kerning.x) / UnitsPerEm;
}

} // namespace vg
