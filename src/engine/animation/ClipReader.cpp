/*
 * Turns an animator element into a ClipSet. The clips of the prefabs named in `use` are read
 * first, then the element's own, and a later clip replaces an earlier one of the same name. All
 * clips share one list of targets that only grows at its end, so the indexes in their tracks stay
 * valid. Mistakes go to PrefabElement::Fail, and the code after such a call relies on it not
 * returning.
 */
#include "engine/animation/ClipReader.h"

#include "base/records/EnumNames.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabLibrary.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace vg {
namespace {

// Sharing nested deeper than this is taken for a circle.
constexpr int MaxSharingDepth = 8;
// Bounds the keys that a high `fps` over a long clip would create.
constexpr float MaxFlipBookFrames = 10'000;

// How a channel is written in a track: its attribute, and the most words that a value may have,
// not counting the time and the ease.
struct ChannelForm {
    std::string_view attribute;
    ClipChannel channel;
    std::size_t maxWords;
};

constexpr ChannelForm ChannelForms[] = {
    {"x", ClipChannel::X, 1},
    {"y", ClipChannel::Y, 1},
    {"position", ClipChannel::Position, 2},
    {"rotation", ClipChannel::Rotation, 1},
    {"scale", ClipChannel::Scale, 2},
    {"size", ClipChannel::Size, 2},
    {"alpha", ClipChannel::Alpha, 1},
    {"tint", ClipChannel::Tint, 2},
    {"active", ClipChannel::Active, 1},
    {"sprite", ClipChannel::Sprite, 1},
};

using Words = std::vector<std::string_view>;

// The words are views into `text`, which must outlive them. Runs of separators give no empty
// words.
Words Split(std::string_view text, std::string_view separators = " \t\r\n") {
    Words words;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

template <class T> T ParseNumber(const PrefabElement& element, std::string_view word) {
    T number{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be used up, so "12px" fails. from_chars accepts "inf" and "nan", hence
    // the test for finite numbers.
    if (error != std::errc{} || end != word.end() || !std::isfinite(number))
        element.Fail(fmt::format("\"{}\" is not a number", word));
    return number;
}

void AllowOnly(const PrefabElement& element, std::initializer_list<std::string_view> names) {
    for (const PrefabElement::Attribute& attribute : element.Attributes())
        if (std::ranges::find(names, attribute.name) == names.end())
            element.Fail(fmt::format("unknown attribute '{}'", attribute.name));
}

Ease ReadEase(const PrefabElement& element, Ease fallback) {
    // The fallback passes the ease down: a key's own comes first, then its track's, then its
    // clip's.
    if (!element.Has("ease")) return fallback;
    const auto ease = ParseEnum<Ease>(element.Text("ease"));
    if (!ease) element.Fail(fmt::format("\"{}\" is not an ease", element.Text("ease")));
    return *ease;
}

float ParseTime(const PrefabElement& element, std::string_view word, float clipLength) {
    if (!word.ends_with('%')) return ParseNumber<float>(element, word);
    // `clipLength` is the length written or inherited, not one worked out from the content, which
    // is still unknown while keys are read. In a clip of 3 seconds, 50% is 1.5.
    if (clipLength <= 0) element.Fail("a time in percent needs a clip with a 'length'");
    return ParseNumber<float>(element, word.substr(0, word.size() - 1)) / 100 * clipLength;
}

/// "bug_{1..3}" stands for bug_1, bug_2 and bug_3; it may also count down.
std::vector<std::string> ReadFrameNames(const PrefabElement& flipBook) {
    std::vector<std::string> names;
    for (const std::string_view word : Split(flipBook.RequiredText("frames"))) {
        // A search that starts at npos finds nothing, so a missing brace or ".." carries through
        // to `close`, and one test covers all three.
        const std::size_t open = word.find('{');
        const std::size_t dots = word.find("..", open);
        const std::size_t close = word.find('}', dots);
        if (close == word.npos) {
            names.emplace_back(word);
            continue;
        }
        // Eight bits limit a range to 0..255, and so its length. Leading zeros are lost: {01..03}
        // gives 1, 2 and 3.
        const int first = ParseNumber<std::uint8_t>(flipBook, word.substr(open + 1, dots - open - 1));
        const int last = ParseNumber<std::uint8_t>(flipBook, word.substr(dots + 2, close - dots - 2));
        const int step = first <= last ? 1 : -1;
        // Runs until one step past `last`, so that `last` is included in both directions.
        for (int i = first; i != last + step; i += step)
            names.push_back(fmt::format("{}{}{}", word.substr(0, open), i, word.substr(close + 1)));
    }
    if (names.empty()) flipBook.Fail("there are no frames");
    return names;
}

float ReadFps(const PrefabElement& flipBook) {
    const float fps = flipBook.Float("fps", 12);
    // The rate is used as a divisor.
    if (fps <= 0) flipBook.Fail("'fps' must be above 0");
    return fps;
}

void Stretch(AnimationClip& clip, float length) {
    // Going from 2 seconds to 3 gives 1.5, which moves a key from 1 to 1.5. A clip without a
    // length has no scale to keep, so its times stay.
    const float factor = clip.length > 0 ? length / clip.length : 1;
    for (ClipTrack& track : clip.tracks)
        for (ClipKey& key : track.keys) key.time *= factor;
    for (ClipEvent& event : clip.events) event.time *= factor;
    clip.length = length;
}

// Good for a single Read, which moves the set out at the end.
class ClipReader final {
public:
    ClipReader(PrefabLibrary& prefabs, SpriteLibrary& sprites) : _prefabs(prefabs), _sprites(sprites) {}

    ClipSet Read(const PrefabElement& animator) {
        ReadAnimator(animator);
        // Checked after all clips are read, since `next` may name a clip that is written further
        // down.
        for (const AnimationClip& clip : _set.clips)
            if (!clip.next.empty() && !_set.Find(clip.next))
                animator.Fail(fmt::format("there is no clip '{}' to follow '{}'", clip.next, clip.name));
        return std::move(_set);
    }

private:
    void ReadAnimator(const PrefabElement& animator) {
        for (const std::string_view prefab : Split(animator.Text("use"))) ReadShared(animator, prefab);
        for (const PrefabElement& element : animator.Children()) {
            AnimationClip clip = ReadClip(element);
            // Removed only after the new clip has been read, so a clip may name its shared
            // namesake in `from` and build on it. The targets of the removed clip stay in the
            // list.
            std::erase_if(_set.clips, [&clip](const AnimationClip& earlier) { return earlier.name == clip.name; });
            _set.clips.push_back(std::move(clip));
        }
    }

    void ReadShared(const PrefabElement& user, std::string_view prefab) {
        if (!_prefabs.Exists(prefab)) user.Fail(fmt::format("there is no prefab '{}'", prefab));
        const auto children = _prefabs.Load(prefab).Children();
        const auto animator = std::ranges::find(children, "animator", &PrefabElement::Tag);
        if (animator == children.end()) user.Fail(fmt::format("'{}' has no animator", prefab));
        // The ninth level fails. While the depth is above 0, TargetOf does not mark nodes as
        // required.
        if (++_sharingDepth > MaxSharingDepth) user.Fail("the clips use themselves");
        ReadAnimator(*animator);
        --_sharingDepth;
    }

    AnimationClip ReadClip(const PrefabElement& element) {
        if (element.Tag() != "clip") element.Fail("an animator holds only clips");
        AllowOnly(element, {"name", "from", "length", "loop", "next", "ease"});
        AnimationClip clip;
        if (element.Has("from")) {
            const AnimationClip* model = _set.Find(element.Text("from"));
            if (!model) element.Fail(fmt::format("there is no earlier clip '{}'", element.Text("from")));
            // Copies the tracks and events as well, and the content below is added to them. Where
            // both move the same target, the added track comes later in the list, so its value is
            // written last and stays.
            clip = *model;
        }
        clip.name = element.RequiredText("name");
        clip.loops = element.Bool("loop", clip.loops);
        clip.next = std::string(element.Text("next", clip.next));
        // Comes before the content is read: inherited keys are stretched to the new length, while
        // the new ones are written for it and must not be.
        Stretch(clip, element.Float("length", clip.length));
        if (clip.length < 0) element.Fail("'length' must not be negative");

        float end = 0;
        for (const PrefabElement& child : element.Children())
            end = std::max(end, ReadContent(clip, child, ReadEase(element, Ease::InOutSine)));
        // Without a length, the clip lasts as long as its longest content: a last key at 0.8 and
        // an event at 1.2 make it 1.2.
        if (clip.length == 0) clip.length = end;
        // Only now is it known how long they must repeat.
        for (const PrefabElement& child : element.Children())
            if (child.Tag() == "flipbook") ReadFlipBook(clip, child);
        // Inherited and new events are mixed here, and the animator emits them in list order.
        // Events at the same time keep the order in which they were written.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
        return clip;
    }

    /// Gives the time at which the element ends.
    float ReadContent(AnimationClip& clip, const PrefabElement& element, Ease ease) {
        if (element.Tag() == "track") return ReadTracks(clip, element, ReadEase(element, ease));
        // Counts one pass through the frames: 6 frames at 12 per second from 0.5 end at 1. The
        // keys are made later, in ReadFlipBook.
        if (element.Tag() == "flipbook")
            return element.Float("start") + static_cast<float>(ReadFrameNames(element).size()) / ReadFps(element);
        if (element.Tag() != "event") element.Fail("a clip holds only tracks, flip-books and events");
        AllowOnly(element, {"time", "name"});
        clip.events.push_back(
            {ParseTime(element, element.RequiredText("time"), clip.length), std::string(element.RequiredText("name"))});
        return clip.events.back().time;
    }

    float ReadTracks(AnimationClip& clip, const PrefabElement& element, Ease ease) {
        float end = 0;
        for (const auto& [name, keys, read] : element.Attributes()) {
            // Any other attribute is a channel with a track of its own; an empty one makes no
            // track.
            if (name == "node" || name == "ease" || keys.empty()) continue;
            const auto form = std::ranges::find(ChannelForms, name, &ChannelForm::attribute);
            if (form == std::end(ChannelForms)) element.Fail(fmt::format("unknown channel '{}'", name));

            ClipTrack track{TargetOf(element, form->channel)};
            for (const std::string_view key : Split(keys, "|"))
                track.keys.push_back(ParseKey(element, *form, key, clip.length, ease));
            // Sample searches by time and reads the first key unasked, so it needs both. Equal
            // times are allowed and make a jump: "0: 5 | 1: 10 | 1: 0" rises towards 10 and is 0
            // at 1.
            if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &ClipKey::time))
                element.Fail(fmt::format("'{}' needs keys in order of time", name));
            end = std::max(end, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        }
        return end;
    }

    ClipKey ParseKey(const PrefabElement& element, const ChannelForm& form, std::string_view text, float clipLength,
                     Ease ease) {
        // The colon separates like a space. In a clip of 2 seconds, "50%: 10 20 InOutSine" gives
        // four words: the ease is taken off the end, the time becomes 1 and the value 10, 20.
        Words words = Split(text, ": \t\r\n");
        // With two words, the second must be the value, so a sprite that is named like an ease can
        // still be used.
        if (const auto own = words.size() > 2 ? ParseEnum<Ease>(words.back()) : std::nullopt) {
            ease = *own;
            words.pop_back();
        }
        // Splitting drops the colon, so its presence is tested on the text itself.
        if (text.find(':') == text.npos || words.size() < 2 || words.size() > 1 + form.maxWords)
            element.Fail(fmt::format("\"{}\" is not a key of '{}'", text, form.attribute));

        // These cannot be blended: a blend carries numbers alone, so it would lose the sprite, and
        // would give values between on and off.
        const bool jumps = form.channel == ClipChannel::Active || form.channel == ClipChannel::Sprite;
        return {ParseTime(element, words.front(), clipLength),
                ParseValue(element, form.channel, words[1], words.back()), jumps ? Ease::Step : ease};
    }

    /// A value has one word or two; when it has one, that is both `first` and `last`.
    ClipValue ParseValue(const PrefabElement& element, ClipChannel channel, std::string_view first,
                         std::string_view last) {
        switch (channel) {
        case ClipChannel::Sprite: return {.sprite = _sprites.Get(first)};
        case ClipChannel::Active:
            if (first != "true" && first != "false") element.Fail("'active' is true or false");
            return {glm::vec4(first == "true" ? 1.f : 0.f)};
        case ClipChannel::Tint: {
            // Spans from the first word to the end of the last with what lies between, which works
            // because both are views into the same text.
            const Color color = element.ParseColor({first.begin(), last.end()});
            return {{color.r, color.g, color.b, color.a}};
        }
        // A single word fills both numbers, so a scale of "2" is 2 in each direction.
        default: return {{ParseNumber<float>(element, first), ParseNumber<float>(element, last), 0, 0}};
        }
    }

    void ReadFlipBook(AnimationClip& clip, const PrefabElement& element) {
        AllowOnly(element, {"node", "frames", "fps", "start"});
        const std::vector<std::string> frames = ReadFrameNames(element);
        const float fps = ReadFps(element);
        const float start = element.Float("start");
        // A frame that would begin just as the clip ends is left out, so that the last one is what is held.
        const float count = std::ceil((clip.length - start) * fps - 0.01f);
        // With a length of 1, no start and 12 frames per second, 11.99 is rounded up to 12 keys,
        // the last at 11/12. The range is tested before the cast below, which a negative count
        // would not survive.
        if (count < 1 || count > MaxFlipBookFrames) element.Fail("the frames don't fit the clip's length");

        ClipTrack track{TargetOf(element, ClipChannel::Sprite)};
        // The frames start over when they run out, so 3 frames fill 12 keys in four rounds. The
        // keys keep the default ease, Step, and so change at once.
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            track.keys.push_back(
                {start + static_cast<float>(i) / fps, {.sprite = _sprites.Get(frames[i % frames.size()])}});
        clip.tracks.push_back(std::move(track));
    }

    std::size_t TargetOf(const PrefabElement& element, ClipChannel channel) {
        const std::string_view path = element.Text("node");
        // One entry for each pair of node and channel, whichever clips use it, so the animator
        // holds one binding and one rest value for it.
        auto target = std::ranges::find_if(
            _set.targets, [&](const ClipTarget& known) { return known.nodePath == path && known.channel == channel; });
        if (target == _set.targets.end()) target = _set.targets.insert(target, {std::string(path), channel});
        // A target that came from a shared clip becomes required once the animator's own clips use
        // it too. The first such place is kept for the error message.
        if (_sharingDepth == 0 && target->requiredAt.empty()) target->requiredAt = element.Place();
        // An index rather than a pointer, since a later insert may move the entries.
        return static_cast<std::size_t>(target - _set.targets.begin());
    }

    PrefabLibrary& _prefabs;
    SpriteLibrary& _sprites;
    ClipSet _set;
    // 0 while the animator's own clips are read, and above 0 inside a prefab reached through
    // `use`.
    int _sharingDepth = 0;
};

} // namespace

ClipSet ReadClips(const PrefabElement& animator, PrefabLibrary& prefabs, SpriteLibrary& sprites) {
    return ClipReader(prefabs, sprites).Read(animator);
}

} // namespace vg
