/*
 * Turns a chat line into a wrapped label inside a bubble and puts it at the foot of the scroll
 * content, pushing earlier bubbles up. displayChatInfo keeps bubbles_ in order of arrival and
 * totalHeight_ in step with it, and the trimming and the scroll range rest on that pair. Font size
 * and line width are read as a line is shown, so a later setter leaves existing bubbles alone.
 */
#include "Features/Social/Chat/ChatRecPanel.h"

#include "Models/AppModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr Size PANEL{450, 411}, VIEW{450, 381};
constexpr float BUBBLE_WIDTH = 400, GAP = 10, SCROLL_FROM = 410;
constexpr Color INK{73, 53, 33};

bool isMine(std::uint64_t userId) { return userId == models().getUserModel()->getMyUserId(); }

}  // namespace

ChatRecPanel::ChatRecPanel() {
  setSize(PANEL);
  setAnchor(Anchor::Bottom);
  scroll_ = place(create<ScrollView>(VIEW)).at(0, 15).z(1).in(this);
  scroll_->setInnerSize({PANEL.width, 275});
  scroll_->setTouchEnabled(false);
  scroll_->setSwallows(true);
}

std::string ChatRecPanel::getTextChat(const std::string& text, std::uint64_t userId) {
  if (isMine(userId)) return text;
  return models().getChatModel()->getNickname(userId) + " 说:" + text;
}

bool ChatRecPanel::isScrollable() const { return totalHeight_ > SCROLL_FROM; }

void ChatRecPanel::displayChatInfo(const std::string& text, std::uint64_t userId) {
  scroll_->setTouchEnabled(false);
  auto line = label(getTextChat(text, userId), fontSize_, INK);
  const float lineHeight = line->height();
  place(line).wrapped(lineWidth_);
  const bool mine = isMine(userId);
  const char* picture = mine ? "bg/bg_right_loc.png" : "bg/bg_left_other.png";
  const Size pictureSize = sprite(picture)->size();
  // The picture already has room for one line, so wrapping adds just the extra lines: 34 high
  // before, 102 after and a picture of 60 give 102 - 34 + 60 = 128.
  const float height = line->height() - lineHeight + pictureSize.height;
  auto bubble = nineSlice(picture, {BUBBLE_WIDTH, height}, {pictureSize.width / 2, 0, 3, pictureSize.height});
  place(line).at(BUBBLE_WIDTH / 2, height / 2).z(4).in(bubble.get());
  Node* content = scroll_->content();
  // The older bubbles move before the new one joins the list, or it would be shifted as well.
  for (Node* older : bubbles_) older->setPosition(older->position() + Point(0, height + GAP));
  bubbles_.push_back(place(bubble).at(content->width() / 2, height / 2).in(content));
  totalHeight_ += height + GAP;
  if (static_cast<int>(bubbles_.size()) > MOST_LINES) {
    // The height is read before remove(), while the bubble is still in the panel.
    totalHeight_ -= bubbles_.front()->height() + GAP;
    bubbles_.front()->remove();
    bubbles_.erase(bubbles_.begin());
  }
  if (bubbles_.size() < 2) return;
  scroll_->setInnerSize({PANEL.width, totalHeight_});
  scroll_->setOffset(scroll_->maxOffset());
  scroll_->setTouchEnabled(isScrollable());
  log("m_fLayerHeight : {}", totalHeight_);
}
