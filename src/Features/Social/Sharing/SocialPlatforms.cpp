/*
 * Builds the face of a platform's button as one node, with the name centred under the icon.
 */
#include "Features/Social/Sharing/SocialPlatforms.h"

#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr int NAME_OPACITY = 153;

}  // namespace

RefPtr<Node> socialPlatformFace(std::string_view icon, std::string_view name, float fontSize, float gap) {
  RefPtr<Sprite> picture = sprite(icon);
  RefPtr<Label> caption = label(std::string(name), fontSize, Color::Black);
  // An icon 60 high, a gap of 14 and a name 26 high make a face of 100.
  const float below = gap + caption->height();
  RefPtr<Node> face = group({std::max(picture->width(), caption->width()), picture->height() + below});
  place(picture).anchor(Anchor::Top).at(face->width() / 2, face->height()).in(face);
  place(caption).opacity(NAME_OPACITY).anchor(Anchor::Top).at(face->width() / 2, caption->height()).in(face);
  return face;
}
