/*
 * Makes a picture that cuts its contents to its own outline by using a second copy of itself as
 * the stencil, and an animation that already plays.
 */
#include "Features/Hall/Entry/EntryFace.h"

#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Scene/Particles.h"
#include "Platform/Engine/Views.h"

using namespace engine;

EntryFace::EntryFace(std::string_view background, std::string_view particles) : Sprite(background) {
  auto clip = create<ClipStencil>(place(sprite(background)).anchor(Anchor::BottomLeft));
  // Pixels of the picture below half opacity hide the contents.
  clip->setAlphaThreshold(0.5);
  inside_ = place(clip).in(this);
  if (!particles.empty()) place(create<Particles>(particles)).at(width() / 2, 0).in(inside_);
}

RefPtr<Animation> playing(std::string_view animation, std::string_view movement) {
  auto node = create<Animation>(animation);
  node->play(movement);
  return node;
}
