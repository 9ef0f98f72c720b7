/*
 * Fills a scope with the drawing services, then binds prefab tags and attributes to the functions
 * above it. A tag's function puts one behaviour on the node, while a `draw-` attribute's sets how
 * the node sorts or masks. These functions keep no state: they work on the node and element they
 * are given, and reach services through the node.
 */
#include "engine/world/InstallDrawing.h"

#include "base/container/Scope.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/text/FontSet.h"
#include "engine/text/Typesetter.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Renderer.h"
#include "engine/world/SortingGroup.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/WorldText.h"

namespace vg {
namespace {

// One instance for each behaviour type gives the library a plain function to call. The type must
// be addable without arguments and have a `Configure`.
template <class T> void Build(Node& node, const PrefabElement& element) { node.Add<T>().Configure(element); }

void BuildCamera(Node& node, const PrefabElement& element) {
    // The texture's size is settled when the camera is made. Without the attribute it gets none,
    // and the renderer's round of camera textures passes it by.
    Camera& camera = node.Add<Camera>(element.Has("texture") ? std::optional(element.Vector("texture")) : std::nullopt);
    // The camera's own values serve as the defaults, so an absent attribute changes nothing.
    camera.SetOrthographicSize(element.Float("half-height", camera.OrthographicSize()));
    camera.SetBackground(element.GetColor("background", camera.Background()));
}

void BuildParticles(Node& node, const PrefabElement& element) {
    node.Add<ParticleEmitter>(ParticleSettings::Read(element, node.Services().Get<SpriteLibrary>()));
}

void ApplyLayer(Node& node, const PrefabElement& element) {
    const std::string_view layer = element.Text("draw-layer");
    if (!node.Services().Get<SortingLayers>().Find(layer)) element.Fail("'draw-layer' is not one of render/layers.xml");
    // `draw-layer` and `draw-order` share one group on a node, whichever is applied first.
    node.GetOrAdd<SortingGroup>().SetLayer(layer);
}

void ApplyOrder(Node& node, const PrefabElement& element) {
    node.GetOrAdd<SortingGroup>().SetOrder(element.Int("draw-order"));
}

void ApplyMask(Node& node, const PrefabElement& element) {
    // `draw-mask="false"` adds nothing, just as leaving it out.
    if (element.Bool("draw-mask")) node.Add<WorldMask>();
}

} // namespace

void InstallDrawing(Scope& scope) {
    scope.Add<SpriteLibrary>();
    scope.Add<FontSet>();
    scope.Add<Typesetter>();
    scope.Add<SortingLayers>();
    scope.Add<Cameras>();
    scope.Add<Renderer>();

    PrefabLibrary& prefabs = scope.Get<PrefabLibrary>();
    prefabs.RegisterTag("camera", BuildCamera);
    prefabs.RegisterTag("sprite", Build<SpriteRenderer>);
    prefabs.RegisterTag("text", Build<WorldText>);
    prefabs.RegisterTag("line", Build<LineRenderer>);
    prefabs.RegisterTag("trail", Build<TrailRenderer>);
    prefabs.RegisterTag("mesh", Build<MeshRenderer>);
    prefabs.RegisterTag("particles", BuildParticles);
    prefabs.RegisterAttribute("draw-layer", ApplyLayer);
    prefabs.RegisterAttribute("draw-order", ApplyOrder);
    prefabs.RegisterAttribute("draw-mask", ApplyMask);
}

} // namespace vg
