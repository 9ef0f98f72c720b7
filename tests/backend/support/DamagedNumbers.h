#pragma once

#include "base/records/Json.h"

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vg {

/// Damages the numbers of a file as a hand or a broken disk may: each number, at the odds given, becomes an end of the
/// types that a file's numbers are kept in, a small or a negative one, or one drawn at random from a type's range. Each
/// number changed is noted with its place, so that a failure can say what the file held.
class DamagedNumbers final {
public:
    DamagedNumbers(std::uint64_t seed, double share) : _dice(seed), _share(share) {}

    Json Damage(const Json& value, const std::string& place = "") {
        if (value.IsNumber()) {
            if (std::uniform_real_distribution<>(0, 1)(_dice) >= _share) return value;
            const Json damaged = Drawn();
            changed.push_back(place + " = " + damaged.Dump());
            return damaged;
        }
        if (value.IsArray()) {
            Json::Array items;
            for (const Json& item : value.AsArray())
                items.push_back(Damage(item, place + "[" + std::to_string(items.size()) + "]"));
            return Json(std::move(items));
        }
        if (value.IsObject()) {
            Json::Object members;
            for (const Json::Member& member : value.AsObject())
                members.push_back({member.key, Damage(member.value, place + "." + member.key)});
            return Json(std::move(members));
        }
        return value;
    }

    /// The numbers changed, as "place = value".
    std::vector<std::string> changed;

private:
    Json Drawn() {
        using Int = std::numeric_limits<std::int32_t>;
        using Long = std::numeric_limits<std::int64_t>;
        // Numbers past an int's range are rarer: a file whose count doesn't fit its type is set aside whole.
        switch (std::uniform_int_distribution<>(0, 7)(_dice)) {
        case 0: return Json(Int::min());
        case 1: return Json(Int::max());
        case 2: return Json(-1);
        case 3: return Json(0);
        case 4: return Json(std::uniform_int_distribution<std::int64_t>(-10, 10)(_dice));
        case 5: return Json(std::uniform_int_distribution<std::int64_t>(-1'000, 1'000)(_dice));
        case 6: return Json(std::uniform_int_distribution<std::int64_t>(Int::min(), Int::max())(_dice));
        default: return Json(std::uniform_int_distribution<>(0, 1)(_dice) ? Long::min() : Long::max());
        }
    }

    std::mt19937_64 _dice;
    double _share;
};

} // namespace vg
