/*
 * The skin is made to fit its content: the coin, price and name are created first, their widths
 * and gaps summed, and the parts then laid out from the left on a skin of that width.
 */
#include "Features/Rewards/Chests/ChestBuyButton.h"

#include <fmt/format.h>

#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Color PRESSED{166, 166, 166};
constexpr float HEIGHT = 98, MARGIN = 32;

}  // namespace

RefPtr<TintButton> chestBuyButton(const ZZCHESTCONFIG& config, const ChestButtonLook& look, TapHandler onTap) {
  // Font and skin both follow this one choice, so they cannot differ in colour.
  const bool green = config.num == 1 && !look.alwaysYellow;
  const char* font = green ? "txt/txt_btn_green.fnt" : "txt/txt_btn_yellow.fnt";
  auto coin = sprite("icon/icon_coin_new.png");
  auto cost = styledLabel(fmt::format("{}", config.cost), font);
  cost->setKerning(1);
  auto name = styledLabel(config.name, font);
  // Parts of 40, 60 and 100 with the default gaps give 40 + 3 + 60 + 8 + 100 = 211; the skin is
  // 243 wide, leaving 16 at each end.
  const float width = coin->width() + look.costGap + cost->width() + look.nameGap + name->width();
  auto skin =
      nineSlice(green ? "common/btn_green_m.png" : "common/btn_yellow_m.png", {width + MARGIN, HEIGHT}, {93, 0, 1, 98});
  const float middle = HEIGHT / 2, left = MARGIN / 2;
  place(coin).anchor(Anchor::Left).at(left, middle).in(skin);
  place(cost).anchor(Anchor::Left).at(left + coin->width() + look.costGap, middle - 2).in(skin);
  place(name)
      .anchor(Anchor::Left)
      .at(left + coin->width() + look.costGap + cost->width() + look.nameGap, middle - 2)
      .in(skin);
  auto button = create<TintButton>(skin.get(), std::move(onTap));
  button->setPressedTint(PRESSED);
  return button;
}
