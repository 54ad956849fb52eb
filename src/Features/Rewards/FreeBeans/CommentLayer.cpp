#include "Features/Rewards/FreeBeans/CommentLayer.h"

#include <fmt/format.h>

#include "Records/Events/WidgetEvents.h"

namespace {

DialogMessage reviewMessage(std::int64_t money, std::int64_t extra) {
  std::string text = fmt::format("五星好评星柚升级，即可领取{}豆。", money);
  if (extra != 0) text += fmt::format("另外，认真评论15字以上，截图给游戏客服，审核确认后额外获赠{}豆哦！", extra);
  return {.content = std::move(text),
          .buttons = {{"去评论", LabelButtonStyle::YellowMNew}},
          .fontSize = 32,
          .lineGap = 26,
          .answersOutside = false};
}

}  // namespace

CommentLayer::CommentLayer(std::int64_t money, std::int64_t extra) : BaseDialog(reviewMessage(money, extra)) {}

void CommentLayer::onButtonClick(BTN_TYPE type) {
  if (type == BTN_TYPE::Outside) return;
  dispatchEvent(VIEW_CLICK_BUTTON, {NAME, type == BTN_TYPE::First ? REVIEW : CLOSE});
}
