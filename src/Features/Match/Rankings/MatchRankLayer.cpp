/*
 * Builds the daily ranking panel from what MatchModel holds, and keeps it in step with the model
 * through events. The constructor lays out the frame, the day buttons and an empty list; the list
 * is filled when the mediator hears that a day's details have arrived. A press on a day stores it
 * as the selected day and asks for its details, whose arrival redraws score and list. On the first
 * arrival after opening, the panel presses today's button itself, with flags in the model that
 * keep this press silent and stop it from fetching again.
 */
#include "Features/Match/Rankings/MatchRankLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Match/Rankings/MatchRewardDetail.h"
#include "Features/Match/Rankings/MatchScoreRule.h"
#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/Match/MatchModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/MatchEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size PANEL{1214, 667}, LIST{1161, 310};
constexpr char CLICK[] = "music/sfx_click.mp3";
constexpr char SEPARATOR[] = "match/bg_seperate_line.png", NUMBER_FONT[] = "txt/txt_wihte_red_null.fnt";
constexpr Color ROW_INK{177, 109, 85}, VALUE_INK{255, 215, 56};
constexpr float ROW_FONT = 28, NICK_WIDTH = 150;
// Four rows of 62 take 248 of the view's 310, so they fit without scrolling.
constexpr int MOST_STILL_ROWS = 4, MANY_REWARD_ROWS = 6;
/// Which privilege lets a member's name be drawn in red.
constexpr int RED_NAME_PRIVILEGE = 11;
constexpr float DAY_PITCH = 108;

MatchModel& matchModel() { return *models().getMatchModel(); }

}  // namespace

// ---- A row ----

MatchRankItem::MatchRankItem(int rank, const ZZMATCHRANKPERINFO& player, std::string reward) {
  setSize(SIZE);
  // A place with a cup shows its picture; the others show their number.
  if (const std::string cup = MatchModel::getCupType(rank); !cup.empty()) {
    place(sprite(cup)).anchor(Anchor::Bottom).at(80, 9).in(this);
  } else {
    place(styledLabel(fmt::format("{}", rank), NUMBER_FONT)).anchor(Anchor::BottomLeft).at(67, 13).in(this);
  }
  // Only members get a colour of their own, and their experience decides whether the red name
  // privilege counts.
  const Color nickInk =
      player.viptype > 0
          ? config::getVIPNickColor(player.viptype, VIPModel::privilegeValid(RED_NAME_PRIVILEGE, player.exper))
          : ROW_INK;
  auto nick = label(util::fitName(player.nick, NICK_WIDTH, ROW_FONT), ROW_FONT, nickInk);
  place(nick).anchor(Anchor::Bottom).at(278, 13).in(this);
  // A zero id or score leaves its column blank. Reward-only rows rely on this, as they are built
  // from an empty player; a ranked player with a score of 0 shows no score either.
  if (player.userid != 0)
    place(label(fmt::format("{}", player.userid), ROW_FONT, ROW_INK)).anchor(Anchor::Bottom).at(480, 14).in(this);
  if (player.score != 0)
    place(label(fmt::format("{}", player.score), ROW_FONT, ROW_INK)).anchor(Anchor::Bottom).at(669, 14).in(this);
  place(label(std::move(reward), ROW_FONT, ROW_INK)).anchor(Anchor::Bottom).at(944, 13).in(this);
  // At least one pixel of the screen high, or a small screen loses it.
  place(sprite(SEPARATOR)).scale(545, std::max(1.f, 1 / fitScale())).anchor(Anchor::Bottom).at(580, 0).in(this);
}

// ---- A day's button ----

MatchDataNode::MatchDataNode(std::int64_t dayId, std::string text, bool hasinfo)
    : dayId_(dayId), text_(std::move(text)), hasinfo_(hasinfo) {
  // Must come before the looks are made, because look() sizes its group and centres its parts by
  // the node's own size.
  setSize(sprite("match/bg_btn_curr.png")->size());
  auto item = create<Button>(look(false), look(true), [this] { onButtonClick(); });
  button_ = place(item).anchor(Anchor::BottomLeft).in(place(menu()).in(this));
  button_->setEnabled(!isFuture());
}

// Compared with the day in the model at each call, not remembered from construction.
bool MatchDataNode::isFuture() const { return dayId_ > matchModel().getCurrDayId(); }

std::string MatchDataNode::getCurrButtonRes() const {
  return isFuture() ? "match/bg_btn_disable.png" : "match/bg_btn_pre.png";
}

RefPtr<Node> MatchDataNode::look(bool pressed) const {
  auto face = group(size());
  if (pressed) {
    place(sprite("match/bg_btn_curr.png")).at(width() / 2 - 4, height() / 2).in(face);
    place(label(text_, 28)).at(width() / 2 - 4, height() / 2 + 5).in(face);
  } else {
    place(sprite(getCurrButtonRes())).centeredIn(face);
    place(label(text_, 28, {255, 200, 160})).opacity(isFuture() ? 128 : 255).centeredIn(face);
  }
  return face;
}

void MatchDataNode::refreshButton() {
  selected_ = false;
  // Needed because a selected button carries the pressed look as its normal one.
  button_->setNormalLook(look(false));
}

void MatchDataNode::onButtonClick() {
  // Pressing the selected day again does nothing: no sound and no new request.
  if (selected_) return;
  MatchModel& match = matchModel();
  const int type = match.getCurrSelectMatchType();
  const auto lights = match.getAutoLightDataButton();
  const auto light = std::ranges::find(lights, type, &ZZMATCRANKCLICKINFO::type);
  // A raised flag marks a press made by the panel, and is lowered here so that the player's next
  // press clicks. With no entry for this kind of match there is no sound at all.
  if (light != lights.end() && light->flag) {
    // Lit by the panel itself: silently.
    match.refreshMatchAutoSelectCurrDay({type, false});
  } else if (light != lights.end()) {
    util::MusicUtil::PlayEffectMusic(CLICK);
  }
  // This turns back every day button, this one included, so it has to come before this button is
  // marked as selected.
  dispatchEvent(NTF_REFRESH_ALL_DATA_NUTTON);
  selected_ = true;
  button_->setNormalLook(look(true));
  match.setSelectedDayId(dayId_);
  // On the first opening the day's details have just arrived, and asking again would only repeat
  // the request.
  if (!match.isFirstOpenMatchRankLayer(type)) dispatchEvent(EVT_GET_MATCH_DETAIL_INFO);
}

// ---- The panel ----

MatchRankLayer::MatchRankLayer() : BoxDialog(PANEL), matchType_(matchModel().getCurrSelectMatchType()) {
  // If the model has no ranking of this kind, ranking_ stays empty: the panel then has no day
  // buttons and loads no picture.
  const auto rankings = matchModel().getMatchRankResult();
  if (const auto found = std::ranges::find(rankings, matchType_, &ZZMATCHRANKNEWRESULT::type); found != rankings.end())
    ranking_ = *found;

  Node* root = container();
  place(nineSlice("match/bg_yellow_white.png", PANEL, {37, 37, 1, 1})).centeredIn(root);
  Node* loading = place(nineSlice("match/bg_match_rank_loading.png", {1181, 632})).centeredIn(root);
  place(label("人家还没有准备好，大爷稍等~", 28))
      .anchor(Anchor::Top)
      .at(loading->width() / 2, loading->height() - 93)
      .in(loading);
  // Placed above the waiting notice, so that the server's picture covers it once loaded.
  holder_ = place(group(PANEL)).in(root);
  place(nineSlice("match/bg_rank_bottom.png", {LIST.width, 370}, {25, 80, 1, 1}))
      .anchor(Anchor::TopLeft)
      .at(26, 390)
      .in(root);
  place(sprite("match/btn_lanter.png")).at(1213, 468).in(root);
  list_ = place(create<ScrollView>(LIST)).at(26, 20).in(root);
  list_->setBounces(true);

  // The labels are filled at once from the selected day, so the model must name that day before
  // the panel is built.
  initLabels();
  initButtons();
  initDataButtons();
  initDesImages();

  addEventListener(NTF_REFRESH_ALL_DATA_NUTTON, &MatchRankLayer::refreshAllDataButtons);
  addEventListener(NTF_AUTO_LIGHT_CURR_DATA, &MatchRankLayer::LightDataButton);
  addEventListener(NTF_REFRESH_MATCH_RANKSCORE, &MatchRankLayer::refreshRankAndScore);
  addEventListener(NTF_MATCH_RANK_IMAGE_LOADED, &MatchRankLayer::onMathRankImageLoaded);
}

void MatchRankLayer::initLabels() {
  Node* root = container();
  // Puts a caption at the left and an empty value label right behind it, and returns the value
  // label for later updates.
  const auto line = [root](const char* caption, float y) {
    Label* head = place(label(caption, 22)).anchor(Anchor::BottomLeft).at(38, y).in(root);
    return place(label("", 22, VALUE_INK)).anchor(Anchor::BottomLeft).at(38 + head->width(), y).in(root);
  };
  rank_ = line("当日排名：", 428);
  score_ = line("当日赛事分：", 394);
  // Writes to both value labels, so it can run only after they exist.
  refreshRankAndScore();

  for (const auto& [text, y] : {std::pair{"奖\n励\n详\n情", 550.f}, std::pair{"积\n分\n规\n则", 400.f}})
    place(styledLabel(text, NUMBER_FONT)).scale(0.564f).at(1213, y).in(root);
  for (const auto& [text, x] :
       {std::pair{"排名", 109.f}, {"昵称", 304.f}, {"星柚号", 507.f}, {"积分", 694.f}, {"奖励", 969.f}})
    place(label(text, 26)).anchor(Anchor::Bottom).at(x, 342).in(root);
  // The picture used between the rows, here stretched upwards to part the columns.
  for (float x : {184.f, 417.f, 601.f, 786.f})
    place(sprite(SEPARATOR)).scale(1, 43).anchor(Anchor::Top).at(x, 382).in(root);
}

void MatchRankLayer::initButtons() {
  Node* root = container();
  Menu* buttons = place(menu()).in(root);
  // A little inside the corner, so that no screen cuts it.
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { onButtonClick(Close); }))
      .at(1199, 650)
      .in(buttons);
  constexpr Size LANTERN{88, 128};
  // The lanterns are part of the panel's picture at height 468, so the normal look is empty and
  // only the pressed one draws something. The areas, 128 high and centred 76 above and below that
  // height, do not overlap.
  for (const auto& [kind, y] : {std::pair{RewardDetail, 544.f}, std::pair{ScoreRule, 392.f}}) {
    auto pressed = group(LANTERN);
    place(sprite("match/bg_lanter_selected.png")).at(LANTERN.width / 2 - 15, LANTERN.height / 2 - 5).in(pressed);
    place(create<Button>(group(LANTERN), pressed, [this, kind] { onButtonClick(kind); }))
        .anchor(Anchor::Center)
        .at(1213, y)
        .in(buttons);
  }
}

void MatchRankLayer::initDataButtons() {
  // Buttons run to the right in the order of the server's list: 242, 350, 458 and so on.
  float x = 242;
  for (const ZZMATCHDATAINFO& day : ranking_.buttonlist) {
    dataButtons_.push_back(place(create<MatchDataNode>(day.id, day.name, day.hasinfo)).at(x, 377).in(container()));
    x += DAY_PITCH;
  }
}

void MatchRankLayer::initDesImages() {
  place(sprite("match/bg_des_left.png")).anchor(Anchor::BottomLeft).at(-90, -21).in(container());
  place(sprite("match/bg_des_right.png")).anchor(Anchor::BottomRight).at(1240, -21).in(container());
}

void MatchRankLayer::onButtonClick(MatchRankButton_Type kind) {
  // Once, also after the close button's or the Back key's own click.
  playClick();
  switch (kind) {
    case Close:
      return dispatchEvent(NTF_CLOSE_MATCH_RANK_LAYER);
    case RewardDetail:
      return dispatchEvent(NTF_OPEN_MATCH_REWARD_DETAIL);
    case ScoreRule:
      return dispatchEvent(NTF_OPEN_MATCH_SCORE_RULE);
  }
}

void MatchRankLayer::onEnter() {
  BoxDialog::onEnter();
  // Goes through the scheduler, so the picture is not requested within onEnter itself.
  scheduleOnce(&MatchRankLayer::delayToShowImageUrl, 0);
}

void MatchRankLayer::onExit() {
  // The next opening lights today again.
  matchModel().refrshMatchRankFirstClick({matchType_, true});
  BoxDialog::onExit();
  removeEventListener(NTF_REFRESH_ALL_DATA_NUTTON);
  removeEventListener(NTF_AUTO_LIGHT_CURR_DATA);
}

void MatchRankLayer::delayToShowImageUrl(float) {
  if (ranking_.pageurl.empty()) return;
  // The loader reports the end with the event that onMathRankImageLoaded listens to.
  ImageLoader::getInstance()->loadImage(holder_, ranking_.pageurl, Anchor::Center, "", NTF_MATCH_RANK_IMAGE_LOADED);
}

void MatchRankLayer::onMathRankImageLoaded() {
  // The holder is emptied and the cached file drawn again as a nine-slice, at the size the panel
  // needs. Without a cached file the holder stays empty and the waiting notice shows through.
  holder_->removeChildren();
  const std::string cached = ImageLoader::getInstance()->getLocalImagePath(ranking_.pageurl);
  if (ranking_.pageurl.empty() || !files().exists(cached)) return;
  place(nineSlice(cached, {1334, 705}, {590, 408, 1, 1})).at(607, 366.5f).in(holder_);
}

void MatchRankLayer::refreshRankAndScore() {
  shown_ = matchModel().getRankInfoByDayId(matchModel().getSelectedDayId());
  // Rank 0 stands for a player who is not on the list.
  rank_->setText(shown_.rank == 0 ? "未入榜" : fmt::format("{}", shown_.rank));
  score_->setText(fmt::format("{}", shown_.score));
}

void MatchRankLayer::initRankDetailInfo() {
  list_->content()->removeChildren();
  const ZZRANKDAYINFO day = matchModel().getRankInfoByDayId(matchModel().getSelectedDayId());
  std::vector<RefPtr<Node>> rows;
  // With nobody ranked, the rows show what each place earns. Otherwise each player gets the reward
  // at the same index, and places beyond the rewards say so: with 10 players and 3 rewards, from
  // the fourth on.
  if (day.ranklist.empty()) {
    for (std::size_t i = 0; i < day.rewd.size(); ++i)
      rows.push_back(create<MatchRankItem>(static_cast<int>(i) + 1, ZZMATCHRANKPERINFO{}, day.rewd[i]));
  } else {
    for (std::size_t b = 0; b < day.ranklist.size(); ++b) {
      rows.push_back(create<MatchRankItem>(static_cast<int>(b) + 1, day.ranklist[b],
                                           b < day.rewd.size() ? day.rewd[b] : "无奖励"));
    }
  }
  const auto count = static_cast<float>(rows.size());
  const float row = MatchRankItem::SIZE.height;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto index = static_cast<float>(i);
    // Up to four rows are placed down from the top of the view: 248, 186, 124, 62. More are
    // counted up from the bottom: of six, the first is at 5 * 62 = 310 and the last at 0.
    const float bottom = rows.size() <= MOST_STILL_ROWS ? 248 - row * index : (count - 1 - index) * row;
    place(rows[i]).at(0, bottom).in(list_->content());
  }
  if (day.ranklist.empty()) {
    // Both cases put the notice into the first row, whose middle columns are blank: with five rows
    // at 255, where the row starts at 248, and with six at 320, where it starts at 310.
    const float y = rows.size() >= MANY_REWARD_ROWS ? count * row - 52 : 255;
    place(label("没有比赛信息，暂时无人上榜", 28, {107, 95, 85}))
        .anchor(Anchor::Bottom)
        .at(480, y)
        .in(list_->content());
  }
  // A short list keeps the view's height, so that its rows stay at the top where they were put.
  const float inner = count * row + 10;
  list_->setInnerSize({LIST.width, rows.size() <= MOST_STILL_ROWS ? std::max(inner, LIST.height) : inner});
  // After the new inner size, since the top depends on it.
  list_->jumpToTop();
}

void MatchRankLayer::refreshAllDataButtons() {
  for (MatchDataNode* button : dataButtons_) button->refreshButton();
}

void MatchRankLayer::LightDataButton() {
  MatchModel& match = matchModel();
  // One button lights, the first of the day: a list that names the day again must not light it again, each time
  // turning every other button back and asking for the day's details once more.
  const auto today = std::ranges::find(dataButtons_, match.getCurrDayId(), &MatchDataNode::getDayId);
  if (today != dataButtons_.end()) {
    // Raised before the press, which lowers it again and stays silent because of it.
    match.refreshMatchAutoSelectCurrDay({matchType_, true});
    (*today)->onButtonClick();
  }
  // Cleared only after the press, which checks it to avoid a second request. It is cleared even if
  // no button stands for today.
  match.refrshMatchRankFirstClick({matchType_, false});
}

// ---- The mediator ----

void MatchRankMediator::addObserver() {
  addEventListener(NTF_OPEN_MATCH_RANK_LAYER, [this] { rank_.open(); });
  addEventListener(NTF_CLOSE_MATCH_RANK_LAYER, [this] { rank_.close(); });
  addEventListener(NTF_REFRESH_MATCH_RANK_LAYER, [this] {
    // An answer can arrive after the panel was closed; it then has nothing to redraw.
    if (rank_) rank_->initRankDetailInfo();
  });
  addEventListener(NTF_OPEN_MATCH_REWARD_DETAIL, [this] { rewardDetail_.open<MatchRewardDetail>(); });
  addEventListener(NTF_CLOSE_MATCH_REWARD_DETAIL, [this] { rewardDetail_.close(); });
  addEventListener(NTF_OPEN_MATCH_SCORE_RULE, [this] { scoreRule_.open<MatchScoreRule>(); });
  addEventListener(NTF_CLOSE_MATCH_SCORE_RULE, [this] { scoreRule_.close(); });
}
