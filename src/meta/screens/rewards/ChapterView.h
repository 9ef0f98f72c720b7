#pragma once

#include "engine/scene/Behaviour.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vg {

class Image;
class Label;
class PanelGroup;
class Router;

/// One chapter as its card shows it: number, words, pictures, and whether it is locked.
struct ChapterModel {
    int chapterIndex = 0; ///< The number that the player sees, from 1.
    std::string title;
    std::string description;
    std::string enemyIcon;
    std::string chapterIconBg;
    bool isLocked = false;
};

/// The player has picked a chapter to play.
struct ChapterSelectedEvent {
    int chapterIndex = 0; ///< From 1.
};

struct ChaptersScrollConfig {
    /// The list's left and right margins, as a share of the view's width, so that the first and last chapter can
    /// reach the middle.
    float paddingRatio = 0.5f;
    float scrollDuration = 0.3f;
    /// Where in the view a chapter comes to rest, from 0 (left) to 1 (right).
    float scrollPivotX = 0.5f;
    /// The same from bottom to top; a list that runs across has nothing to move on that axis.
    float scrollPivotY = 0.5f;
    float minScale = 0.6f;
    float maxScale = 1;
    /// A chapter is at its smallest this share of the view's width from the middle.
    float scaleRatio = 0.4f;
    /// Seconds of game time between letting go of the list and its coming to rest.
    float snapDelay = 0.3f;
};
BOOST_DESCRIBE_STRUCT(ChaptersScrollConfig, (),
                      (paddingRatio, scrollDuration, scrollPivotX, scrollPivotY, minScale, maxScale, scaleRatio,
                       snapDelay))

/// One card of the chapter carousel: its pictures, which shrink away from the middle, and the title, description and
/// select button, which only the card at rest in the middle shows.
class ChapterView final : public Behaviour {
public:
    struct Deps {
        const ChaptersScrollConfig& config;
        Router& router;
    };
    ChapterView(Node& node, Deps deps);

    void UpdateView(const ChapterModel& model);
    void SetContentVisibility(bool visible);
    /// From 0, in the middle, at full size, to 1, as far away as a card gets smaller.
    void UpdateScale(float normalizedDistance);

private:
    void OnSelectPressed();

    const ChaptersScrollConfig& _config;
    Router& _router;
    Node& _titleContainer = Find("titleContainer");
    Node& _descriptionContainer = Find("descriptionContainer");
    Label& _titleText = Find<Label>("chapterTitle");
    Label& _descriptionText = Find<Label>("descriptionText");
    Image& _iconImage = Find<Image>("enemy");
    Image& _chapterIconBg = Find<Image>("island");
    Node& _selectButton = Find("selectButton");
    Node& _lockImage = Find("lock");
    /// Both pictures show grey while the chapter is locked.
    PanelGroup& _lockedMaterial;
    /// The background picture, with all the card lays over it.
    Node& _iconBgTransform = Find("picture");
    bool _isContentVisible = true;
    std::optional<ChapterModel> _currentModel;
};

} // namespace vg
