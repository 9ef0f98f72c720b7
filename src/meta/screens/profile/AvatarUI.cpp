#include "meta/screens/profile/AvatarUI.h"

#include "config/visuals/AvatarDatabaseSo.h"
#include "engine/ui/Image.h"

namespace vg {

void AvatarUI::Show(std::string_view avatarKey) {
    const AvatarMapping* avatar = _deps.avatars.GetMapping(avatarKey);
    if (!avatar) return;
    Find<Image>("avatarBackground").SetSprite(avatar->bgSprite);
    Find<Image>("avatarPicture").SetSprite(avatar->avatarSprite);
}

} // namespace vg
