// What every purchase with coins shares: the count stepper, the hint at the coins that are lacking, the
// price button, the members-only check and the order that buys the lacking coins first.
//
//   place(create<CoinPurchase>(CoinPurchase::Options{.cost = item.cost, .coins = coins, .count = 1,
//                                                     .onBuy = [this](int count) { buy(count); }}))
//       .in(container());
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Platform/Engine/Scene/Node.h"

class MenuItemSpriteHold;
namespace engine {
class Label;
}

/// Why a prop that is reserved to members may not be bought by this player; empty when it may.
std::string membersOnlyRefusal(int propId);

/// Orders `count` of the shop item `itemId` for `total` coins. When `coins` do not cover them, the coin package
/// that does is remembered and paid for first, and the item is bought once it is delivered.
void buyWithCoins(const std::string& itemId, int count, std::int64_t coins, std::int64_t total);

/// Pays with money for the coin package that covers what `coins` lack of `total`, letting the player choose how.
void payForLackingCoins(std::int64_t coins, std::int64_t total);

/// Laid out in the coordinates of the box it is placed in, from its bottom left.
class CoinPurchase : public engine::Node {
 public:
  struct Options {
    /// Coins for one.
    std::int64_t cost = 0;
    /// The player's coins, as they were when the dialog opened.
    std::int64_t coins = 0;
    int count = 1;
    /// A tap on plus stops here.
    int most = 300;
    /// Holding plus steps by one under `most`, not by tens past it.
    bool heldByOne = false;
    /// Holding plus steps by tens up to `most` and no further.
    bool heldToMost = false;
    engine::Point stepperAt;
    engine::Size stepperSize{138, 34};
    engine::Point hintAt;
    engine::Point priceAt;
    engine::Point payTypeAt;
    /// The count went up by a tap or by a repeat of a held plus.
    std::function<void(bool held)> onRaised;
    std::function<void(int count)> onBuy;
    std::function<void(int count)> onPayType;
  };

  explicit CoinPurchase(Options options);

  int count() const { return count_; }
  std::int64_t total() const { return options_.cost * count_; }
  bool lacksCoins() const { return options_.coins < total(); }

 private:
  void addStepper();
  MenuItemSpriteHold* addStepButton(Node* box, std::string_view picture, float x, bool up);
  void tapStep(bool up);
  void heldStep(bool up);
  void setCount(int count);
  void updateView();
  void addHint();

  Options options_;
  int count_;
  engine::Label* countLabel_ = nullptr;
  /// What changes with the count.
  Node* offer_ = nullptr;
};
