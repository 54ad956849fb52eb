/*
 * Shows a big win of the card guessing as a dialog, and draws the same win as a full-screen
 * picture for saving. GuessMediator opens the dialog on NTF_SHOW_GREAT_AWARD. Its save button
 * queues delaySaveImage, which fetches the guessed hand from the model and has GuessScreenShot
 * compose the picture. That picture contains a second GuessCardAward, built as not interactive, so
 * one constructor draws both.
 */
#include "Features/SideGames/Guessing/GuessCardAward.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/TableMode.h"
#include "Rules/Cards/RuleSeq.h"
#include "Table/Widgets/Hand/DeckLayer.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Widgets/SaveImage.h"
#include "UI/Widgets/ShowOffFooter.h"

using namespace engine;

namespace {

constexpr Color GUESSED_INK{127, 30, 0}, NAME_INK{0, 187, 42};

const char* headlineFor(int multiple) {
  // Up to 9 times gives the first headline, 10 to 99 the second, and 100 or more the third.
  if (multiple <= 9) return "txt/txt_guess_biglucky.png";
  return multiple <= 99 ? "txt/txt_guess_smallgold.png" : "txt/txt_guess_screenshot.png";
}

}  // namespace

GuessCardAward::GuessCardAward(std::uint64_t amount, int multiple, std::string name, bool interactive)
    : CommonBaseDialog(Bare{}, SIZE), amount_(amount), multiple_(multiple), name_(std::move(name)) {
  if (!interactive) setOpacity(0);
  if (interactive) {
    setEntrance(true);
    initKey();
    util::MusicUtil::PlayEffectMusic(config::isBillionMoney(amount) ? "music/bet/win_4.mp3" : "music/bet/win_3.mp3");
  } else {
    setEntrance(false);
  }
  const float w = SIZE.width, h = SIZE.height;
  Node* box = container();
  place(sprite("bg/bg_guess_sucess.png")).anchor(Anchor::Top).at(w / 2, h + 220).in(box);
  place(sprite("txt/txt_guess_sucess.png")).anchor(Anchor::Bottom).at(w / 2, h + 45).in(box);
  place(nineSlice("guesscards/bg_guess_line.png", {416, 130}, {200, 6, 1, 1})).at(w / 2, 220).in(box);
  const Point coin{w / 2 - 100, 220};
  place(sprite("props/icon_money_2.png")).at(coin).in(box);
  place(styledLabel(config::getCalculateMoney(amount), "txt/txt_yellow_red.fnt"))
      .anchor(Anchor::Left)
      .scale(1.3f)
      .at(coin.x + 100, coin.y)
      .in(box);
  // The line and its two ornaments, centred as one.
  RefPtr<Label> guessed = label("猜中手牌", 28, GUESSED_INK);
  RefPtr<Label> kind = label(name_, 28, NAME_INK);
  // The two labels are measured first and centred together. With widths of 112 and 60 the line
  // starts at 262 - 86 = 176, the name at 288, and the ornaments stand at 156 and 368, 20 beyond
  // either end.
  const float left = w / 2 - (guessed->width() + kind->width()) / 2;
  place(guessed).anchor(Anchor::Left).at(left, h).in(box);
  place(kind).anchor(Anchor::Left).at(left + guessed->width(), h).in(box);
  place(sprite("match/bg_ear.png")).at(left - 20, h).in(box);
  place(sprite("match/bg_ear.png")).flippedX().at(left + guessed->width() + kind->width() + 20, h).in(box);
  if (interactive) {
    place(LabelButton::createClickedGrayButton("button/btn_guess_close.png", [this] { onClose(); }))
        .at(w - 40, h + 50)
        .inMenuOf(box);
    // The handler reads save_ when tapped, by which time it is set. It hides the button before
    // queueing the work, so one dialog asks for one picture.
    save_ = place(LabelButton::createDisabledButton(LabelButtonStyle::YellowXS, "截图保存", 210,
                                                    [this] {
                                                      save_->setVisible(false);
                                                      app->workQueue->PushItem(this, &GuessCardAward::delaySaveImage);
                                                    }))
                .at(w / 2, 40)
                .inMenuOf(box);
  }
}

void GuessCardAward::delaySaveImage() {
  // The hand is read from the model when the picture is made, not when the dialog opened.
  const Seqs seqs = RuleSeq().getMappedSeq(models().getGuessCardsModel()->getGuessCardSeq());
  const RefPtr<Node> picture = GuessScreenShot::initScreenShotLayer(amount_, multiple_, name_, seqs);
  SaveImage::getInstance()->saveImage(picture);
}

RefPtr<Node> GuessScreenShot::initScreenShotLayer(std::uint64_t amount, int multiple, const std::string& name,
                                                  const Seqs& cardSeqs) {
  const util::WindowUtil& screen = device();
  const float sy = screen.scaleY, sf = screen.scaleFit;
  RefPtr<Node> layer = group(screen.sizeDevice);
  RefPtr<Sprite> ground = sprite("bg/bg_screenshot_award.jpg");
  // The background is stretched on each axis by itself, so it fills a screen of any proportions;
  // the headline and the logo use the one fitting scale and keep their shape.
  place(ground).scale(screen.width / ground->width(), screen.height / ground->height()).at(screen.center).in(layer);
  // Not interactive, so this copy has neither buttons nor sound.
  place(create<GuessCardAward>(amount, multiple, name, false)).at(180 * sf, 50 * sy).in(layer);
  place(sprite(headlineFor(multiple))).scale(sf).at(225 * sf, 548 * sy).in(layer);
  auto* deck = place(create<DeckLayer>(TableMode{})).at(0, 58 * sy).in(layer);
  deck->createHandDeck(cardSeqs);
  place(nineSlice("bg/bg_share_guess_award.png", {screen.width, 119 * sy})).anchor({0, 0}).in(layer);
  addShowOffFooter(layer);
  place(sprite("logo/logo_share.png"))
      .anchor(Anchor::TopRight)
      .scale(0.2f * sf)
      .at(screen.width - 10 * sf, screen.height - 10 * sf)
      .in(layer);
  return layer;
}

void GuessMediator::addObserver() {
  addEventListener(NTF_SHOW_GREAT_AWARD, [this](const GreatAward& award) {
    // The product is taken in 64 bits, so 100000 times 50000 gives 5000000000 instead of
    // overflowing 32. A negative product becomes 0 before the cast, which would otherwise turn it
    // into an enormous unsigned amount.
    const std::uint64_t amount =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, std::int64_t{award.money} * award.mul));
    award_.open(amount, award.mul, award.name, true);
  });
}
