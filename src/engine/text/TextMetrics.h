#pragma once

/// The proportions of a line of text, in ems.
namespace vg::TextMetrics {

inline constexpr float LineHeight = 1.15f;
inline constexpr float CapHeight = 0.72f;
/// From a line's top down to its baseline. Capitals sit in the middle of the line, so centred labels look centred.
inline constexpr float Ascent = (LineHeight + CapHeight) / 2;
inline constexpr float SpriteHeight = 1.1f;
/// How much bold text is fattened on each side.
inline constexpr float BoldWeight = 0.018f;

} // namespace vg::TextMetrics
