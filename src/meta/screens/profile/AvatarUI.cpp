/*
 * Resolves an avatar's key to its picture and background and sets both images together; when the
 * lookup gives null, neither image is touched.
 */
#include "meta/screens/profile/AvatarUI.h"

#include "config/visuals/AvatarDatabaseSo.h"
#include "engine/ui/Image.h"

namespace vg {

void AvatarUI::SetAvatar(std::string_view avatarKey) {
    if (const AvatarMapping* avatar = _deps.avatars.GetMapping(avatarKey))
        SetSprites(avatar->avatarSprite, avatar->bgSprite);
}

void AvatarUI::SetSprites(std::string_view avatar, std::string_view background) {
    Find<Image>("avatarPicture").SetSprite(avatar);
    Find<Image>("avatarBackground").SetSprite(background);
}

} // namespace vg
