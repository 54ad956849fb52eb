// One reward on a yellow or blue card: its icon or picture, its count, its name and, in the records, its date.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Gifts.h"

namespace engine {
class Label;
}

class RewardCell : public engine::Node {
 public:
  struct Content {
    int propId = 0;
    int count = 0;
    std::string name;
    /// Shown under the name when not empty.
    std::string time;
    /// A picture fetched from this address takes the icon's place.
    bool picture = false;
    std::string url;
  };

  static Content of(const CHESTREWARDINFO& reward, bool withTime = false);
  static Content of(const GIFTEXCHANGEREWARDINFO& reward);

  /// `nameGap` is the distance of the name's centre below the card's bottom edge.
  RewardCell(const Content& content, std::string_view background, float nameGap);

  /// The count's bitmap font.
  void setNum(std::string_view fontFile);
  /// The card's width, and its height from the card's top edge to the bottom of its lowest label.
  engine::Size getItemContentSize() const { return itemSize_; }

 private:
  engine::Label* count_;
  engine::Size itemSize_;
};
