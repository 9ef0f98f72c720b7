/*
 * Clears the game from view, then sets up a small stage in the persistent scene and places the
 * prefab in it. The prefab ends up either in the studio, seen by the preview's camera, or on the
 * board if it is UI.
 */
#include "tools/driver/PrefabPreview.h"

#include "base/container/Scope.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Stage.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"

namespace vg {

void ShowPrefab(Scope& root, std::string_view prefab, float halfHeight) {
    root.Get<SceneLoader>().Unload(SceneIndex::MainMenu);
    const Stage& stage = root.Get<Stage>();
    // Must come before the preview is instantiated, or its own canvases would be switched off too.
    for (const auto& scene : stage.Scenes())
        for (Canvas* canvas : scene->Root().GetAllInChildren<Canvas>()) canvas->SetEnabled(false);

    Node& scene = stage.PersistentScene().Root();
    if (Node* earlier = scene.TryFind("prefabPreview")) earlier->Destroy();
    Node& preview = scene.Instantiate("tools/preview");
    Node& studio = preview.Find("studio");
    Camera& camera = studio.GetInChildren<Camera>();
    preview.GetInChildren<CameraView>().SetCamera(&camera);
    Node& subject = studio.Instantiate(prefab, false);

    // Asked first, so a prefab with both a camera and images stays in the studio. Its camera only
    // lends size and position.
    if (Camera* own = subject.TryGetInChildren<Camera>()) {
        own->SetEnabled(false);
        camera.SetOrthographicSize(own->OrthographicSize());
        camera.GetNode().SetWorldPosition(own->GetNode().WorldPosition());
    } else if (subject.TryGetInChildren<Image>() || subject.TryGetInChildren<Label>()) {
        subject.SetParent(preview.Find("board"));
    }
    // Comes after the copy above, so an explicit size wins over the prefab's own camera.
    if (halfHeight > 0) camera.SetOrthographicSize(halfHeight);
    subject.SetActive(true);
}

} // namespace vg
