#pragma once

namespace vg {

class Node;
struct RushArenaLeaderboardViewItemData;

/// Draws a row of the race's boards: its place as a medal or a number, the picture, the name and the score. A hidden
/// row keeps its place, fully transparent.
void BindRushArenaRow(Node& row, const RushArenaLeaderboardViewItemData& item);

} // namespace vg
