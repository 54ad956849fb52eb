#include "Features/Rewards/Chests/RewardCell.h"

#include <fmt/format.h>

#include "Models/Config/PropTable.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Views.h"
#include "Records/Web/Props.h"

using namespace engine;

namespace {

constexpr char COUNT_FONT[] = "txt/txt_wihte_red_null.fnt";
constexpr Color TIME_INK{56, 245, 244};
constexpr float ICON_SCALE = 0.7f, TIME_GAP = 35;

}  // namespace

RewardCell::Content RewardCell::of(const CHESTREWARDINFO& reward, bool withTime) {
  return {.propId = reward.propid,
          .count = reward.propnum,
          .name = reward.propname,
          .time = withTime ? reward.time : std::string()};
}

RewardCell::Content RewardCell::of(const GIFTEXCHANGEREWARDINFO& reward) {
  const bool picture = reward.type == prop_kind::Ticket || reward.type == prop_kind::Physical;
  return {.propId = reward.id, .count = reward.num, .name = reward.name, .picture = picture, .url = reward.url};
}

RewardCell::RewardCell(const Content& content, std::string_view background, float nameGap) {
  auto* card = place(sprite(background)).anchor(Anchor::BottomLeft).in(this);
  const Size size = card->size();
  setSize(size);
  if (content.picture) {
    auto* holder = place(group()).at(size.center()).scale(ICON_SCALE).in(this);
    auto* loading = place(sprite("common/bg_small_load.png")).in(holder);
    if (!content.url.empty()) {
      loading->setVisible(false);
      ImageLoader::getInstance()->loadImage(holder, content.url, Anchor::Center,
                                            config::getPropIconFile(content.propId));
    }
  } else {
    place(sprite(config::getPropIconFile(content.propId))).at(size.center()).scale(ICON_SCALE).in(this);
  }
  count_ = place(styledLabel(fmt::format("x{}", content.count), COUNT_FONT))
               .at(size.width / 2, 25)
               .scale(ICON_SCALE)
               .in(this);
  auto* name = place(label(content.name, 25)).at(size.width / 2, -nameGap).in(this);
  float bottom = -nameGap - name->height() / 2;
  if (!content.time.empty()) {
    auto* time = place(label(content.time, 20, TIME_INK)).at(size.width / 2, -nameGap - TIME_GAP).in(this);
    // A long date stays within the card's column.
    if (time->width() > size.width) time->setScale(size.width / time->width());
    bottom = -nameGap - TIME_GAP - time->height() / 2;
  }
  itemSize_ = {size.width, size.height - bottom};
}

void RewardCell::setNum(std::string_view fontFile) { count_->setStyle(fontFile); }
