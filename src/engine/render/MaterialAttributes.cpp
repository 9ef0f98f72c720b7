/*
 * Builds a material from a prefab element by taking the preset that its effect names and then
 * laying the element's own attributes over it.
 */
#include "engine/render/MaterialAttributes.h"

#include "engine/scene/PrefabElement.h"

namespace vg {

Material ReadMaterial(const PrefabElement& element) {
    // These are starting values: the shine's streak at -1 lies off the sprite, whose span is 0 to
    // 1, and the arc band is a full circle.
    Material material = element.Choice<Material>("effect", {},
                                                 {{"none", {}},
                                                  {"flash", Material::Flash(Colors::White)},
                                                  {"tint", Material::Tint(Colors::White)},
                                                  {"gold", Material::Gold()},
                                                  {"grey", Material::Grey()},
                                                  {"shine", Material::Shine(-1)},
                                                  {"outline", Material::Outline(Colors::White, 4)},
                                                  {"arc-band", Material::ArcBand(0, 1, 360)}});
    // The preset's value is the fallback, so a shine without a colour keeps its alpha of 0.8.
    material.color = element.GetColor("effect-color", material.color);
    material.amount = element.Float("effect-amount", material.amount);
    material.innerRadius = element.Float("inner-radius");
    material.additive = element.Bool("additive");
    return material;
}

} // namespace vg
