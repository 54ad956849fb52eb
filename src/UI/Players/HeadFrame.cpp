/*
 * Shows one ranking picture, scaled to cover the head plus a margin; each update replaces it,
 * while the node keeps its first size.
 */
#include "UI/Players/HeadFrame.h"

#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr float MARGIN = 28;
constexpr const char* FRAMES[] = {"rank/rank_charm_star.png", "rank/rank_sign_star.png",
                                  "rank/rank_win_steak_star.png"};

}  // namespace

HeadFrame::HeadFrame(int kind, Size headSize)
    : Node({headSize.width + MARGIN, headSize.height + MARGIN}), headSize_(headSize) {
  updateHeadFrame(kind);
}

void HeadFrame::updateHeadFrame(int kind) {
  removeChildren();
  if (kind < 1 || kind > std::ssize(FRAMES)) return;
  auto frame = sprite(FRAMES[kind - 1]);
  place(frame).scale(getFitScale(frame->size())).in(this);
}

float HeadFrame::getFitScale(Size picture) const {
  if (headSize_.width <= 0 || headSize_.height <= 0) return 1;
  // The larger ratio covers both sides: a 93 by 93 head gives a 121 by 121 node, so a 100 by 121
  // picture is scaled by 1.21.
  return std::max(width() / picture.width, height() / picture.height);
}
