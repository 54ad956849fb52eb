/*
 * Runs the strip on which the player bets on his next hand, with its help page, tips and winning
 * glow. NTF_GUESS_CARDS_BEGIN opens or closes it; onNext then shows either the guess already
 * bought or the next kind on offer, which updateView lays out. A stake picked from the drop-down
 * arrives in onStakeChosen, which leaves the card in the model and dispatches EVT_GUESS_CARDS;
 * onAnswer handles the reply. The panel's areas are made once and then emptied and refilled, so
 * the pointers to their contents must be cleared along with them.
 */
#include "Features/SideGames/Guessing/GuessCardsLayer.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/SideGames/Guessing/ListMenu.h"
#include "Features/SideGames/Guessing/SelectMenuPanel.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/RemoteModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/HandSteps.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"
#include "UI/Widgets/SharedNode.h"
#include "UI/Widgets/Tips.h"

using namespace engine;

namespace {

constexpr Size PANEL{885, 94};
constexpr Color YELLOW{255, 228, 0}, PENDING_YELLOW{255, 252, 0}, TICKETS{255, 224, 0}, STAKE_RED{188, 0, 0};
constexpr Color HELP_INK{212, 241, 255};
constexpr float OPEN_SECONDS = 0.2f, CLOSE_SECONDS = 0.3f, DROP = 40;
constexpr const char* HELP_LINES[] = {
    "1.扣底的底牌不算入竞猜条件中，仅计算玩家摸牌阶段的手牌。",
    "2.猜手牌小游戏需要使用豆票，豆票与豆等值，可在商城中获得，不参\n与游戏结算。",
    "3.本局买入，下局发牌后开奖，中奖后将获得游戏豆。",
};

GuessCardsModel& guesses() { return *models().getGuessCardsModel(); }

RefPtr<Label> text(std::string words, float size, Color color = Color::White) {
  return label(std::move(words), size, color);
}

/// What a hit of the guess in play pays.
std::int64_t rewardOf(const ZZNEXTGUESSCARD& guess) {
  // Multiplied in 64 bits: a stake of 500 at 8 times pays 4000. A stake or multiple below 1 pays
  // 0.
  return guess.num < 1 || guess.mul < 1 ? 0 : std::int64_t{guess.num} * guess.mul;
}

}  // namespace

// ---- The help page ----

GuessHelpLayer::GuessHelpLayer() : ModalLayer(Color::Clear) {
  panel_ = place(nineSlice("bg/bg_guess.png", {920, 217}))
               .scale(fitScale())
               .at(device().width / 2, 307 * device().scaleY)
               .cascading()
               .in(this);
  std::vector<RefPtr<Label>> lines;
  float height = 0;
  for (const char* line : HELP_LINES) {
    lines.push_back(text(line, 28, HELP_INK));
    height += lines.back()->height();
  }
  constexpr float GAP = 20;
  // There is one gap fewer than there are lines. Lines of 28, 56 and 28 make 112 + 40 = 152, so
  // the first starts at (217 + 152) / 2 = 184.5 and 32.5 stays free above and below.
  height += GAP * static_cast<float>(lines.size() - 1);
  float top = (panel_->height() + height) / 2;
  for (const RefPtr<Label>& line : lines) {
    place(line).anchor(Anchor::TopLeft).at(40, top).in(panel_);
    top -= line->height() + GAP;
  }
}

void GuessHelpLayer::onEnter() { EffectUtil::doFadeInAndMoveAction(panel_, 0.3f, 255, 20); }

void GuessHelpLayer::onTouchEnded(const Touch&) {
  playClick();
  remove();
}

// ---- The window ----

GuessCardsLayer* GuessCardsLayer::getInstance() { return sharedNode<GuessCardsLayer>(); }

GuessCardsLayer::GuessCardsLayer() {
  setCascades(true);
  // The help page lies above the tips, and the tips above the glow. All three stand apart from the
  // panel, so they can show while it is out of the layer.
  helpHolder_ = place(group()).z(3).in(this);
  tipsLayer_ = place(group()).z(2).in(this);
  glowHolder_ = place(group()).z(1).in(this);
  buildPanel();
  // A touch is followed while the strip is open, and is not swallowed, so whatever lies beneath
  // can still react to it.
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         touchInside_ = isOpen() && panel_->covers(touch.location);
                         return isOpen();
                       },
                   .ended =
                       [this](const Touch& touch) {
                         // The strip closes when the touch both began and ended off the panel; a
                         // finger that slides off it, or onto it, leaves it open.
                         if (isOpen() && !touchInside_ && !panel_->covers(touch.location)) hideGuessCardView();
                         touchInside_ = false;
                       },
                   .swallows = false});
}

void GuessCardsLayer::buildPanel() {
  // The panel is not put into the layer here: showGuessCardView adds it, and clearAll, among
  // others, takes it out with its areas intact.
  panel_ = create<Node>(PANEL);
  place(panel_).anchor(Anchor::Center).scale(fitScale()).at(device().width / 2, 156 * device().scaleY);
  place(nineSlice("bg/bg_guess.png", PANEL)).centeredIn(panel_);
  gamesArea_ = place(group({150, 94})).anchor(Anchor::Center).at(90, 47).in(panel_);
  place(LabelButton::createClickedGrayButton("match/bg_match_help.png", [this] { openHelp(); }))
      .scale(0.6f)
      .anchor(Anchor::Bottom)
      .at(0, 64)
      .inMenuOf(panel_);
  offerArea_ = place(group({510, 94})).anchor(Anchor::Left).at(175, 47).in(panel_);
  betButtons_ = place(group(PANEL)).z(1).in(panel_);
  ticketBar_ = place(group()).at(223, 125).in(panel_);
  tipArea_ = place(group()).at(385, 125).in(panel_);
  stakeLine_ = place(group(PANEL)).at(0, 33).in(panel_);
  dropDownArea_ = place(group(PANEL)).z(2).in(panel_);
  tip("", "立即补充", [this] { topUp(); });
}

void GuessCardsLayer::onEnter() {
  // onGuessOpened comes after the toggle, so a big win still waiting clears the strip that was
  // just opened and shows the award instead.
  addEventListener(NTF_GUESS_CARDS_BEGIN, [this] {
    isOpen() ? hideGuessCardView() : showGuessCardView();
    onGuessOpened();
  });
  addEventListener(RLT_GUESS_CARDS, &GuessCardsLayer::onAnswer);
  addEventListener(NTF_GUESS_CARDS_END, &GuessCardsLayer::onHandEnd);
  addEventListener(NTF_GAME_RESULT, &GuessCardsLayer::onHandEnd);
  addEventListener(NTF_MY_INFO_UPDATE, &GuessCardsLayer::updateTicketBar);
  addEventListener(SET_SELECT_MENU_PANEL, &GuessCardsLayer::onStakeChosen);
  addEventListener(NTF_SELECT_GAME_NUM, &GuessCardsLayer::onGamesChosen);
  // The games drop-down has closed, so the arrow points up again. The button may be gone by then,
  // if the strip was cleared meanwhile.
  addEventListener(SELECT_GAME_NUM_ENDCALL, [this] {
    if (gamesButton_) gamesButton_->update(sprite("button/btn_tri_white_up.png"));
  });
  addEventListener(NTF_GUESS_CARDS_WIN, &GuessCardsLayer::playWin);
  addEventListener(NTF_OPTIONS, &GuessCardsLayer::onOptions);
}

void GuessCardsLayer::onOptions(const ZZOPTIONS& options) {
  // The strip lies over the hand: when the player's turn in the hand comes, the hand is his to see.
  const ZZPROCESS& step = options.process;
  const bool ownTurn = step.seatId == ViewSeat::Self && step.process > PROCESS::Ready && !options.options.empty();
  // A strip that is still moving is left alone, since hideGuessCardView would break off that
  // movement and start its own.
  if (ownTurn && isOpen() && !hasActions()) hideGuessCardView();
}

void GuessCardsLayer::onExit() {
  removeAllEventListeners();
  // The next table finds the strip closed, not open or stopped half-way through closing.
  clearView();
  panel_->remove();
}

void GuessCardsLayer::showGuessCardView() {
  // Also stops a closing under way, whose last step would otherwise clear the strip that is being
  // opened.
  clearView();
  add(panel_);
  onNext(false);
  // onNext takes the panel out again when there is no kind to offer, and then nothing is left to
  // slide in.
  if (!isOpen()) return;
  // The strip starts transparent and DROP below its place. The move is relative, so it ends at 0
  // only because it starts from exactly this offset.
  setY(-DROP * device().scaleY);
  setOpacity(0);
  run(act::spawn(act::fadeIn(OPEN_SECONDS), act::moveBy(OPEN_SECONDS, {0, DROP * device().scaleY})));
}

void GuessCardsLayer::hideGuessCardView() {
  stopActions();
  // The contents are cleared after the fade and not before, so the strip does not go blank while
  // it is still visible. clearAll also puts the position and opacity back for the next opening.
  run(act::sequence(act::spawn(act::fadeOut(CLOSE_SECONDS), act::moveBy(CLOSE_SECONDS, {0, -DROP * device().scaleY})),
                    [this] { clearAll(); }));
}

void GuessCardsLayer::clearView() {
  for (Node* area : {offerArea_, betButtons_, gamesArea_, tipArea_, stakeLine_, dropDownArea_, helpHolder_})
    area->removeChildren();
  // These pointed at children that have just been removed; onGamesChosen and the arrow's listener
  // test gamesButton_ for null.
  gamesButton_ = nullptr;
  gamesPanel_ = stakePanel_ = nullptr;
  // With no kind on offer, onStakeChosen ignores a choice that still comes in.
  offer_.type = guessType_ = NO_GUESS;
  setOpacity(255);
  setY(0);
  stopActions();
}

void GuessCardsLayer::clearAll() {
  clearView();
  updateTicketBar();
  panel_->remove();
}

void GuessCardsLayer::onNext(bool clicked) {
  if (clicked) playClick();
  // A guess already bought takes the place of the offer, and the ticket count goes too;
  // updateTicketBar keeps it away for as long as this holds.
  if (guesses().isShowGuessedTip()) {
    showNextGuessInfo();
    ticketBar_->removeChildren();
    return;
  }
  const ZZGUESSCARDS kind = guesses().getNextGuess();
  if (kind.type == NO_GUESS) {
    clearView();
    panel_->remove();
    return;
  }
  updateView(kind);
}

void GuessCardsLayer::updateView(const ZZGUESSCARDS& kind) {
  clearView();
  // A kind without stakes or without numbers of hands has no bet to offer.
  if (kind.nums.empty() || kind.totallist.empty()) return;
  // Must follow clearView, which sets the type back to NO_GUESS; the same goes for guessType_
  // below.
  offer_ = kind;
  // Only the first offer sets the number of games. After that the player's choice is kept when he
  // changes to another kind or reopens the strip.
  if (gamesCount_ == UNSET) gamesCount_ = kind.totallist.front();
  updateTicketBar();
  addPanels(kind);
  gamesButton_ = place(create<ListMenu>(fmt::format("猜{}局", gamesCount_), "guesscards/btn_guess_num.png", 28,
                                        Size{153, 75}, -2, sprite("button/btn_tri_white_up.png"),
                                        [this](ListMenu* button) {
                                          playClick();
                                          // The arrow points down while the list is open;
                                          // SELECT_GAME_NUM_ENDCALL turns it back.
                                          button->update(sprite("button/btn_tri_white_down.png"));
                                          gamesPanel_->doAnimation();
                                        }))
                     .anchor(Anchor::Center)
                     .at(75, 43)
                     .in(gamesArea_);
  gamesButton_->setText(fmt::format("猜{}局", gamesCount_), Anchor::Center, 62, 120);
  addOfferLine(kind);
  guessType_ = kind.type;
  place(LabelButton::createClickedGrayButton("guesscards/btn_guess_change.png", [this] { onNext(true); }))
      .at(642, 42)
      .inMenuOf(betButtons_);
  place(LabelButton::createClickedGrayButton("guesscards/btn_guess_input.png",
                                             [this] {
                                               playClick();
                                               stakePanel_->doAnimation();
                                             }))
      .at(786, 42)
      .inMenuOf(betButtons_);
}

// Builds both drop-downs by one recipe. Their choices come back as events, not calls: the number
// of games reaches onGamesChosen and the stake onStakeChosen, and choosing a stake is what places
// the bet.
void GuessCardsLayer::addPanels(const ZZGUESSCARDS& kind) {
  const auto panel = [this](const std::vector<int>& values, auto name, Size menu, const char* image, Color color,
                            int fontSize, int offset, Event<int> chosen, Event<> closed, float triangleX, float x) {
    ZZSELECTMENUOBJ description{.values = values,
                                .menuSize = menu,
                                .viewSize = {menu.width, menu.height + 30},
                                .image = image,
                                .color = color,
                                .fontSize = fontSize,
                                .spacing = 6,
                                .offset = offset};
    for (int value : values) description.names.push_back(name(value));
    auto* selector = place(create<SelectMenuPanel>()).anchor(Anchor::Bottom).at(x, 89).in(dropDownArea_);
    selector->updateSelectInfo(description, chosen, closed);
    selector->initTriangleView(0, {0.5f, 0}, {triangleX, -10});
    return selector;
  };
  const auto rows = [](const std::vector<int>& values, float extra) {
    // Each value takes 63 in height, plus a margin for the frame: five numbers of games give 315 +
    // 22 = 337, in a view 30 taller.
    return 63 * static_cast<float>(values.size()) + extra;
  };
  gamesPanel_ = panel(
      kind.totallist, [](int games) { return fmt::format("猜{}局", games); }, Size{160, rows(kind.totallist, 22)},
      "bg/bg_9_15ae67.png", Color::White, 28, 14, NTF_SELECT_GAME_NUM, SELECT_GAME_NUM_ENDCALL, 104, 113);
  gamesPanel_->setBgOpacity(2.f / 3);
  stakePanel_ = panel(
      kind.nums, [](int stake) { return std::to_string(stake); }, Size{193, rows(kind.nums, 26)},
      "guesscards/btn_sel_num.png", STAKE_RED, 30, 16, SET_SELECT_MENU_PANEL, {}, 96.5f, 785);
}

void GuessCardsLayer::addOfferLine(const ZZGUESSCARDS& kind) {
  Node* line = place(group({510, 64})).anchor(Anchor::Left).at(0, 44).in(offerArea_);
  for (float x : {0.f, 510.f}) place(sprite("guesscards/icon_guess_seperate.png")).at(x, 32).in(line);
  place(nineSlice("guesscards/bg_guess_desc.png", {480, 64})).anchor(Anchor::Left).at(10, 32).in(line);
  place(inRow({text("下局", 22), text(kind.name, 22, YELLOW), text("，获", 22),
               text(fmt::format("{}倍", kind.mul), 22, YELLOW), text("等额豆", 22)},
              10))
      .anchor(Anchor::Left)
      .at(25, 32)
      .in(line);
}

void GuessCardsLayer::showNextGuessInfo() {
  const ZZNEXTGUESSCARD guess = guesses().getNextGuessCard();
  std::vector<RefPtr<Node>> pieces{
      text("下局", 26), text(guess.name, 26, PENDING_YELLOW), text("，获", 26),
      text(fmt::format("{}豆奖励", config::getCalculateMoney(rewardOf(guess))), 26, PENDING_YELLOW)};
  RefPtr<Node> head = inRow(pieces);
  // Before the first game of the bet is played the line says that the stake is in; afterwards it
  // counts, such as 2／5.
  RefPtr<Node> tail = guess.guessedgames == 0
                          ? RefPtr<Node>(text("已投入", 26))
                          : inRow({text("已猜 ", 26), text(fmt::format("{}／{}", guess.guessedgames, guess.totalgames),
                                                           26, PENDING_YELLOW)},
                                  50);
  place(inRow({head, tail}, 50)).anchor(Anchor::Center).at(PANEL.width / 2, PANEL.height / 2 - 33).in(stakeLine_);
}

void GuessCardsLayer::onGamesChosen(int games) {
  // UNSET must not be stored, as it marks that no number was chosen yet. Without the button the
  // offer is gone, and the choice with it.
  if (games == UNSET || !gamesButton_) return;
  gamesCount_ = games;
  gamesButton_->setText(fmt::format("猜{}局", games), Anchor::Center, 53, 112);
}

void GuessCardsLayer::onStakeChosen(int stake) {
  if (stake == SelectMenuPanel::NO_CHOICE || offer_.type == NO_GUESS) return;
  // The tickets must cover all the games at once: a stake of 500 for 10 games needs 5000, so with
  // 4200 the tip names the missing 800 and nothing is sent.
  const std::int64_t total = std::int64_t{stake} * gamesCount_;
  const std::int64_t tickets = models().getPropsModel()->getPropNum(PropId::BeanTicket);
  if (tickets < total) return tip(fmt::format("还差{}豆票", total - tickets), "立即补充", [this] { topUp(); });
  // Takes away the buttons, so no second bet can be placed while this one is under way. clearView
  // would not do here: it resets guessType_, which the card below still needs. stakeLine_ is left
  // out because the waiting line goes there.
  for (Node* area : {offerArea_, betButtons_, gamesArea_, tipArea_, dropDownArea_}) area->removeChildren();
  gamesButton_ = nullptr;
  gamesPanel_ = stakePanel_ = nullptr;
  RefPtr<Label> line = text(fmt::format("{}豆票投入中…", total), 22);
  place(line).at(PANEL.width / 2, PANEL.height / 2 - 33 - 11).in(stakeLine_);
  const ZZNEXTGUESSCARD card{.type = guessType_,
                             .name = guesses().getNameByGuessType(guessType_),
                             .num = stake,
                             .mul = guesses().getMulByGuessType(guessType_),
                             .guessedgames = 0,
                             .totalgames = gamesCount_};
  // Stored before the event goes out, because GuessCardsController reads this card back as the one
  // bought when the server accepts it.
  guesses().setTempGuessCard(card);
  dispatchEvent(EVT_GUESS_CARDS, card);
}

void GuessCardsLayer::onAnswer(int result) {
  // 0 means accepted. After 1 or 2 an open strip stays and carries the message itself; 3 and 4
  // close it and explain in a toast; another code closes it without a word.
  switch (result) {
    case 0:
      clearAll();
      return floatTip("猜手牌投入成功，下局发牌生效");
    case 1:
    case 2:
      // A closed strip has no tip area on the screen, so the failure is told in a toast.
      if (!isOpen()) return toast("刚才投入失败！");
      ticketBar_->removeChildren();
      for (Node* area : {offerArea_, betButtons_, gamesArea_, stakeLine_, dropDownArea_}) area->removeChildren();
      gamesButton_ = nullptr;
      gamesPanel_ = stakePanel_ = nullptr;
      return tip("刚才投入失败，重新投入吧。", "知道了", [this] {
        playClick();
        tipArea_->removeChildren();
      });
    case 3:
      clearAll();
      return toast("投入失败，服务不可用！");
    case 4:
      clearAll();
      return toast("每局手牌只能猜一次，刚才猜过就不能再猜咯。");
    default:
      return clearAll();
  }
}

void GuessCardsLayer::onHandEnd() {
  const ZZGUESSCARDS result = guesses().getGuessResult();
  // A big win waits to be shown.
  if (result.won && guesses().showShare()) return;
  clearView();
  // Other results are dropped with the strip, so the next opening does not come upon an old one.
  guesses().setGuessResult({});
  panel_->remove();
}

void GuessCardsLayer::onGuessOpened() {
  const ZZGUESSCARDS result = guesses().getGuessResult();
  if (result.type == NO_GUESS || !result.won || !guesses().showShare()) return;
  clearAll();
  // Forgotten before the award is sent, so that another press does not show it again; result is a
  // copy and keeps its values.
  guesses().setGuessResult({});
  dispatchEvent(NTF_SHOW_GREAT_AWARD, {.money = result.num, .mul = result.mul, .name = result.name});
  if (models().getRemoteModel()->getOnlineState() == ONLINE_STATE::None) dispatchEvent(NTF_GUESS_CARDS_VISIBLE, false);
}

void GuessCardsLayer::playWin() {
  dispatchEvent(EVT_SHOW_AWARD_ACTION, {.message = "恭喜中奖，点击猜手牌按钮查看详情！", .type = 0});
  // Removes what is left of an earlier win's glow before the new one starts.
  glowHolder_->removeChildren();
  const util::WindowUtil& screen = device();
  const float fit = screen.scaleFit;
  // The sprite is scaled by fit afterwards, so the width is worked out in unscaled units: 126 stay
  // fixed and the rest shrinks to 24/25. At a fit of 1, a screen 1126 wide gives 1000 / 25 * 24 +
  // 126 = 1086.
  const float width = ((screen.width - 126 * fit) / fit / 25) * 24 + 126;
  // Where the glows shrink to: 60 from the right and 170 from the top of the design screen,
  // converted to this device.
  const Point entry{(util::WindowUtil::sizeDesign.width - 60) * screen.scaleX - screen.zeroXAdp,
                    (util::WindowUtil::sizeDesign.height - 170) * screen.scaleY - 39 * fit};
  // Five copies lie on one another and leave one by one, the topmost first, after 0.4, 0.55, 0.7,
  // 0.85 and 1 second. Each flies for 0.8 seconds and then removes itself, so the last is gone
  // after 1.8.
  for (int i = 0; i < 5; ++i) {
    place(nineSlice("guesscards/icon_green.png", {width, 180}))
        .scale(fit)
        .anchor(Anchor::Center)
        .z(4 - i)
        .at(screen.width / 2, 160 * screen.scaleY)
        .run(act::sequence(act::delay(0.4f + 0.15f * static_cast<float>(i)),
                           act::spawn(act::scaleTo(0.8f, 0.05f), act::moveTo(0.8f, entry)), act::removeSelf()))
        .in(glowHolder_);
  }
}

void GuessCardsLayer::tip(const std::string& words, const std::string& buttonText, std::function<void()> action) {
  // One tip at a time: a new one replaces the old.
  tipArea_->removeChildren();
  RefPtr<Sprite> ground = sprite("bg/bg_guess_charge_ticket.png");
  Node* holder = place(group(ground->size())).anchor(Anchor::Left).at(0, 0).in(tipArea_);
  place(ground).anchor({0, 0}).in(holder);
  // The button is placed by the measured width of the words: a text 200 wide puts it at 20 + 200 +
  // 27 = 247.
  Label* said = place(text(words, 26)).anchor(Anchor::Left).at(20, holder->height() / 2).in(holder);
  place(LabelButton::createLabelButton(
            buttonText, [action] { action(); }, YELLOW, 26))
      .anchor(Anchor::Left)
      .at(said->x() + said->width() + 27, holder->height() / 2 - 2)
      .inMenuOf(holder);
}

void GuessCardsLayer::topUp() {
  playClick();
  tipArea_->removeChildren();
  dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {PropId::BeanTicket, 1});
}

void GuessCardsLayer::updateTicketBar() {
  // onNext has emptied the bar for a bought guess, and an NTF_MY_INFO_UPDATE must not fill it
  // again.
  if (guesses().isShowGuessedTip()) return;
  ticketBar_->removeChildren();
  // A negative count is raised to 0 before the cast, which would otherwise make it a huge unsigned
  // number.
  const std::string count = config::getCalculateMoney(
      static_cast<std::uint64_t>(std::max(0, models().getPropsModel()->getPropNum(PropId::BeanTicket))));
  RefPtr<Label> figure = text(count, 26, TICKETS);
  // The ground grows with the figure: 80 wide gives 135, which leaves 45 before the figure for the
  // icon and 10 after it.
  Node* ground = place(nineSlice("bg/bg_guess_content.png", {figure->width() + 55, 40}))
                     .anchor(Anchor::Left)
                     .at(40, 0)
                     .in(ticketBar_);
  place(figure).anchor(Anchor::Left).at(45, ground->height() / 2).in(ground);
  place(LabelButton::createClickedGrayButton("props/icon_prop_money_ticket.png", [this] { openHelp(); }))
      .scale(0.5f)
      .at(40, 0)
      .inMenuOf(ticketBar_);
}

// The tip goes to tipsLayer_, which clearView does not empty, so it outlives the strip that
// onAnswer has just closed. It removes itself after 0.5 + 1 + 0.5 = 2 seconds.
void GuessCardsLayer::floatTip(const std::string& words) {
  place(create<TipSprite>(TipSprite::Kind::Black, words))
      .scale(fitScale())
      .at(device().width / 2, 200 * device().scaleY)
      .opacity(0)
      .run(act::sequence(act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f), act::removeSelf()))
      .in(tipsLayer_);
}

void GuessCardsLayer::openHelp() {
  playClick();
  // A page still open is removed first, so that two never lie on each other.
  helpHolder_->removeChildren();
  place(create<GuessHelpLayer>()).in(helpHolder_);
}
