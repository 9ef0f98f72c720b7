/*
 * Tweens the location of a shine material across an image and resets the material on completion.
 */
#include "ui/widgets/Shine.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace vg {

Tween SweepShine(Image& image, float from, float to, float seconds) {
    const auto moveStreak = [&image](float location) { image.SetMaterial(Material::Shine(location)); };
    // Both callbacks hold the image by reference, so it must outlive the tween.
    return Tweens::Value(image.GetNode(), from, to, seconds, moveStreak).OnComplete([&image] {
        image.SetMaterial({});
    });
}

} // namespace vg
