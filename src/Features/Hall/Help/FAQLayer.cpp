/*
 * Reads the common questions from the online parameters and stacks them as wrapped, coloured
 * labels in a scroll view. The text is parsed while the members are initialised, so the entries
 * are complete before initView chooses between the list and a notice that there is nothing to
 * show.
 */
#include "Features/Hall/Help/FAQLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Models/OnlineParams.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr Size BOX{952, 626}, VIEW{921, 486};
constexpr Color HIGHLIGHT{255, 98, 4};
constexpr float TEXT_WIDTH = 861, GAP = 15;

}  // namespace

FAQLayer::FAQLayer()
    : CommonPopDialog(POPTYPE::Big, BOX, "常见问题"), entries_(parseJsonString(onlineParams().getFAQ())) {
  initView();
}

std::vector<FAQInfo> FAQLayer::parseJsonString(const std::string& text) {
  std::vector<FAQInfo> entries;
  const auto parsed = parseReply(text);
  if (!parsed) return entries;
  const JsonObject document(*parsed);
  for (const JsonObject& item : document["content"].elements()) {
    const std::string words = item.text("text");
    // A missing flag counts as zero, and such entries are blue and indented by spaces.
    if (item.has("highlight") && item.code("highlight") != 0) {
      entries.push_back({words, HIGHLIGHT});
    } else {
      entries.push_back({"         " + words, DialogInk::Blue});
    }
  }
  return entries;
}

void FAQLayer::initView() {
  if (entries_.empty()) {
    place(label("暂无信息。", 30, HIGHLIGHT)).centeredIn(container());
    return;
  }
  createViewTTF();
}

void FAQLayer::createViewTTF() {
  auto* scroll = place(create<ScrollView>(VIEW)).at(30, 42).in(container());
  scroll->setBounces(true);
  float y = 0;
  // Goes from the last entry to the first, because y grows upwards and a label's height is known
  // only once it is wrapped.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    auto* line = place(label(entry->text, 26, entry->color))
                     .wrapped(TEXT_WIDTH)
                     .anchor(Anchor::BottomLeft)
                     .at(16, y)
                     .in(scroll->content());
    y += line->height() + GAP;
  }
  // Takes off the gap added after the topmost entry: heights of 30 and 60 bring y to 45 and then
  // 120, which gives 105.
  scroll->setInnerSize({VIEW.width, y - GAP});
  scroll->jumpToTop();
}

void FAQLayer::menuCloseCallBack() {
  reportAction(REPORT_CLOSE);
  closeWindow(MEDIATOR);
}
