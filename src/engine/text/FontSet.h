#pragma once

#include "engine/render/Glyph.h"

#include <future>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace vg {

class AssetFiles;
class FontSet;
class Workers;

/// A glyph of one of the fonts.
struct FontGlyph final : Glyph {
    FT_FaceRec_* face = nullptr;
    unsigned int id = 0;
    /// In ems.
    float advance = 0;
    /// How much heavier than its font it is drawn, in FreeType's 64ths of a pixel at the size it is rasterised at.
    long emboldening = 0;
    /// The set that loaded it, which works out its field.
    FontSet* fonts = nullptr;

    Bitmap DistanceField() const override;
};

/// The game's font, and the fallbacks for characters that it lacks. They are listed in render/fonts.txt, and the
/// build ships them cut down to the characters in use. A font listed with ranges such as "U+AC00-D7A3" draws only
/// those, so that it can stand before the fallbacks for one script without taking the others' letters. One listed
/// "heavier 0.03" has its strokes drawn that many ems thicker, so that a script whose font is lighter than the game's
/// own reads as boldly.
class FontSet final {
public:
    /// Distance fields by character.
    using Fields = std::unordered_map<char32_t, Bitmap>;

    struct Deps {
        AssetFiles& assets;
        Workers& workers;
    };
    /// Throws when none of the fonts is installed.
    explicit FontSet(Deps deps);
    FontSet(const FontSet&) = delete;
    ~FontSet();

    /// Whether a font has the character, so that it isn't drawn as the mark for unknown ones.
    bool Covers(char32_t character) const;
    /// From the first font that has the character; failing that, the first font's mark for unknown ones.
    const FontGlyph& GlyphOf(char32_t character);
    /// What to add to the advance of `left`, in ems.
    static float Kerning(const FontGlyph& left, const FontGlyph& right);
    /// The glyph's distance field. A text that has just been set asks for the fields of many new glyphs in a row, and
    /// each takes a while: so the first that is asked for works out, side by side, those of every glyph loaded since,
    /// and the others are kept until they are asked for. Only on the main thread.
    Bitmap FieldOf(const FontGlyph& glyph);

    /// The fields of these characters, as a set made from `assets` works them out, all on the calling thread: on any
    /// thread, before the game's own set is made.
    static Fields WorkOutFields(AssetFiles& assets, std::u32string_view characters);
    /// Fields from `WorkOutFields`, which the glyphs of their characters then take in place of working them out. They
    /// are waited for when the first glyph is loaded; if they failed, the glyphs work theirs out.
    void TakeFieldsAhead(std::future<Fields> fields);

private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        /// First and last characters; all of them when empty.
        std::vector<std::pair<char32_t, char32_t>> only;
        /// What its glyphs are made heavier by, in FreeType's 64ths of a pixel.
        long emboldening = 0;

        bool Has(char32_t character) const;
    };

    Workers& _workers;
    FT_LibraryRec_* _library = nullptr;
    std::vector<Face> _faces;
    std::unordered_map<char32_t, FontGlyph> _glyphs;
    /// Loaded, with something to draw, and with no field worked out yet.
    std::vector<const FontGlyph*> _fieldless;
    /// Fields worked out ahead, by glyph index, until they are asked for.
    std::unordered_map<int, Bitmap> _fields;
    std::future<Fields> _comingFields;
    /// Worked out before the set was made, for glyphs not loaded yet.
    Fields _fieldsAhead;
};

} // namespace vg
