/*
 * Builds the box shown to a player who is about to leave: two buttons, and above them either a
 * strip of other games or the player's changes in charm, beans and score with one reason to stay.
 * The constructor chooses between the two once, from the AppProtection switches. The layer never
 * removes itself: staying or entering a game sends NTF_REMOVE_EXITGAME_TIP, while leaving sends
 * EVT_LEAVE_GAME.
 */
#include "Table/Widgets/Dialogs/ExitGameTipLayer.h"

#include <fmt/format.h>

#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Tips/Row.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/ScrollViewMenu.h"

using namespace engine;

namespace {

constexpr char SMILE[] = "task/icon_task_smile.png";

/// A reason to stay.
struct ShowNode {
  std::string iconFile;
  std::string text;
  // Selects the icon scale, font size and text position in initPropView.
  bool isTimer = false;
};

/// The running prop that ends first.
std::optional<ShowNode> runningProp() {
  const int doubleScore = models().getPropsModel()->getPropTimeLeft(PropId::DoubleScore);
  const int amulet = models().getPropsModel()->getPropTimeLeft(PropId::Amulet);
  if (doubleScore <= 0 && amulet <= 0) return {};
  // A prop with no time left is ignored, and a tie goes to the double score. With 600 left on the
  // double score and 300 on the amulet, the amulet is shown.
  const bool isAmulet = amulet > 0 && (doubleScore <= 0 || amulet < doubleScore);
  return ShowNode{config::getPropIconFile(isAmulet ? PropId::Amulet : PropId::DoubleScore),
                  fmt::format("还剩{}{}", util::TimeUtil::SecondsConvertoStrtimeGame(isAmulet ? amulet : doubleScore),
                              isAmulet ? "的护身符在计时" : "的双倍积分卡在计时"),
                  true};
}

std::optional<ShowNode> nextTask() {
  const std::vector<TaskList> tasks = models().getTaskModel()->getTaskList();
  if (tasks.empty()) return {};
  // Picks the first unfinished task, or the first of the list if all are done; the list is known
  // not to be empty here. The reference taken next points into the local copy of the list.
  const auto open = std::ranges::find_if(tasks, [](const TaskList& task) { return task.num < task.total; });
  const TaskList& task = open != tasks.end() ? *open : tasks.front();
  std::vector<std::string> rewards;
  for (const TASKREWARDLIST& reward : task.rewardlist)
    rewards.push_back(fmt::format("{}X{}", config::getPropName(reward.propid), reward.propnum));
  // rewards has one entry for each element of rewardlist, so front() is reached only when there is
  // one.
  return ShowNode{rewards.empty() ? SMILE : config::getPropIconFile(task.rewardlist.front().propid),
                  fmt::format("{}可得{}\n当前进度{}/{}", task.desc, fmt::join(rewards, "，"), task.num, task.total)};
}

ShowNode getShowNode() {
  const ShowNode slogan{SMILE, "升级玩的好，快乐没烦恼"};
  if (!models().getTableMode().staked) return slogan;
  // A running prop comes before a task, and a task before the slogan. The arguments of value_or
  // are evaluated first, so nextTask runs even when a prop is found.
  return runningProp().value_or(nextTask().value_or(slogan));
}

// The two switches are independent, so the result may mix both kinds or be empty. isH5 tells
// whether gameId or h5Id is the one filled in.
std::vector<ZZATTACHEDH5DATA> offeredGames() {
  const AttachedGameModel* games = models().getAttachedGameModel();
  std::vector<ZZATTACHEDH5DATA> entries;
  if (AppProtection::getInstance()->isShowAttached()) {
    for (const auto& game : games->getAttachedGameList())
      entries.push_back({.isSet = true, .gameId = game.id, .iconPath = game.icon_url});
  }
  if (AppProtection::getInstance()->isShowH5Game()) {
    for (const auto& game : games->getAttachedH5List())
      entries.push_back({.isSet = true, .isH5 = true, .h5Id = game.id, .iconPath = game.icon_url});
  }
  return entries;
}

void enterGame(const ZZATTACHEDH5DATA& entry) {
  // An unknown game id changes nothing and leaves the box open. Web games are not checked.
  if (!entry.isH5 && !models().getAttachedGameModel()->isValidGameId(entry.gameId)) return;
  models().getUserModel()->setIsResult(false);
  // Stored before the event goes out, because the event itself does not say which game was chosen.
  models().getAttachedGameModel()->setCurAttachedH5Data(entry);
  dispatchEvent(EVT_ENTER_ATTACHEDH5);
  dispatchEvent(NTF_REMOVE_EXITGAME_TIP);
}

RefPtr<MenuItem> gameButton(const ZZATTACHEDH5DATA& entry) {
  // The fixed size lets the strip be laid out without knowing the size of the picture.
  const auto picture = group({288, 318});
  ImageLoader::getInstance()->loadImage(picture, entry.iconPath, Anchor::BottomLeft, "button/btn_attached_game.png", {},
                                        picture->size());
  // The entry is captured by value, since the list it comes from is local to showAttachedH5View
  // and is gone when the button is pressed.
  return create<TintButton>(picture, [entry] { enterGame(entry); });
}

void leave() {
  dispatchEvent(EVT_LEAVE_GAME);
  models().getUserModel()->setIsResult(false);
}

}  // namespace

ExitGameTipLayer::ExitGameTipLayer() : CommonPopDialog(POPTYPE::Small, {736, 490}, "温馨提示") {
  addButtons();
  const AppProtection* protection = AppProtection::getInstance();
  // One switch is enough for the strip, even if its list turns out to be empty.
  protection->isShowH5Game() || protection->isShowAttached() ? showAttachedH5View() : showNormalView();
}

void ExitGameTipLayer::menuCloseCallBack() { dispatchEvent(NTF_REMOVE_EXITGAME_TIP); }

void ExitGameTipLayer::addButtons() {
  place(create<LabelButton>(LabelButtonStyle::BlueMNew, "狠心离开", 220, leave)).at(189, 91).inMenuOf(container());
  place(create<LabelButton>(LabelButtonStyle::YellowMNew, "继续奋战", 220, [this] { menuCloseCallBack(); }))
      .at(boxWidth() - 189, 91)
      .inMenuOf(container());
}

void ExitGameTipLayer::showNormalView() {
  const UserModel* user = models().getUserModel();
  addChangeColumn(147, "usercenter/icon_charm.png", "魅力值", user->getMyCharmChange());
  addChangeColumn(349, "icon/icon_money_small.png", "游戏豆", user->getMyChangeMoney());
  addChangeColumn(551, "offlineuserinfo/icon_score.png", "积分", user->getMyChangeScore());
  initPropView();
}

void ExitGameTipLayer::addChangeColumn(float x, std::string_view icon, const char* title, std::int64_t amount) {
  // The columns stand 202 apart, so a caption held to 196 cannot run into its neighbour.
  constexpr float COLUMN_WIDTH = 196, ICON_HEIGHT = 44;
  const char* trend = amount > 0 ? "rank/rank_up.png" : amount < 0 ? "rank/rank_down.png" : "rank/rank_none.png";
  const auto picture = sprite(icon);
  // Only ever shrinks: an icon 88 high is drawn at half size, one 30 high as it is.
  place(picture).scale(std::min(1.f, ICON_HEIGHT / picture->height())).at(x, 365).in(container());
  place(sprite(trend)).at(x + 45, 365).in(container());
  // The amount is formatted without its sign, which is put in front by hand. Zero reads as a plus,
  // beside the neutral trend icon.
  const std::string change = (amount < 0 ? "-" : "+") + config::getCalculateMoney(std::abs(amount));
  const auto caption = inRow({label(title, 29, DialogInk::Blue), label(change, 29, DialogInk::Orange)});
  // The offset of 22.5 centres the caption between the icon at x and the trend arrow at x + 45.
  place(caption)
      .anchor(Anchor::Center)
      .scale(std::min(1.f, COLUMN_WIDTH / caption->width()))
      .at(x + 22.5f, 310)
      .in(container());
}

void ExitGameTipLayer::initPropView() {
  Node* strip = place(nineSlice("bg/bg_common_blue_new.png", {596, 127}, {41, 41, 1, 1}))
                    .anchor(Anchor::Bottom)
                    .at(boxWidth() / 2, 152)
                    .in(container());
  const ShowNode line = getShowNode();
  const float middle = strip->height() / 2;
  place(sprite(line.iconFile)).scale(line.isTimer ? 0.8 : 0.7).at(87, middle).in(strip);
  place(label(line.text, line.isTimer ? 27 : 24, DialogInk::Blue))
      .wrapped(line.isTimer ? 425 : 410)
      .anchor(Anchor::Left)
      .at(line.isTimer ? 156 : 176, middle)
      .in(strip);
}

void ExitGameTipLayer::showAttachedH5View() {
  constexpr float MARGIN = 30;
  const std::vector<ZZATTACHEDH5DATA> entries = offeredGames();
  const float gap = entries.size() == 2 ? 68 : 40;
  ScrollView* view = place(create<ScrollView>(Size(500, 250), Direction::Horizontal))
                         .anchor(Anchor::Bottom)
                         .at(boxWidth() / 2, 133)
                         .in(container());
  view->setBounces(false);
  Node* row = place(create<ScrollViewMenu>(view)).at(0, 0).in(view->content());
  // Starts one gap short of the margin, so that the first button lands exactly on it: 30 - 40 + 40
  // = 30. Each further button starts one gap after the right edge of the last.
  float right = MARGIN - gap;
  for (const ZZATTACHEDH5DATA& entry : entries)
    right = place(gameButton(entry)).anchor(Anchor::BottomLeft).scale(0.6).at(right + gap, 30).in(row)->box().right();
  // Without entries right is still negative, and the clamp keeps the width at one margin.
  const Size inner{std::max(right, 0.f) + MARGIN, view->height()};
  // Two buttons of 288 * 0.6 need about 474 with gap and margins, so the view shrinks to them and
  // they appear centred. Three need about 658 and scroll within the 500.
  if (entries.size() <= 2) view->setSize(inner);
  view->setInnerSize(inner);
}
