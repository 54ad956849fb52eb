/*
 * Fills one dialog with either the daily or the member tasks and swaps its contents in place when
 * the tab changes. The constructor builds the lasting frame, and onReset then rebuilds the tabs,
 * footer and rows from the models. A change of tab and the refresh after a claim both take that
 * path, so tab_ must be set before the parts that read it are rebuilt. Row presses and membership
 * requests leave through handlers_. The reward bubble lies in the list's content and goes when the
 * rows are rebuilt.
 */
#include "Features/Rewards/Tasks/TaskLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Size BOX{957, 638}, LIST{669, 447};
constexpr Color FOOTER_INK{46, 171, 245}, BUBBLE_INK{144, 83, 18};
constexpr int GROWTH_POINTS = 3100;
constexpr float BUBBLE_SECONDS = 3;

namespace Report {
constexpr int Daily = 1232, Member = 1233;
}

bool anyReached(const std::vector<TaskList>& tasks) { return std::ranges::any_of(tasks, &isReached); }

// The two pictures and fonts differ in height, so the text sits 4 units higher on the selected
// face.
RefPtr<Node> tabFace(const std::string& text, bool selected) {
  auto face = group({223, 79});
  place(sprite(selected ? "common/btn_navigation_select.png" : "common/btn_navigation_normal.png")).centeredIn(face);
  place(styledLabel(text, selected ? "txt/fnt_yellow_2.fnt" : "txt/fnt_yellow_32.fnt"))
      .at(111.5f, selected ? 44.5f : 40.5f)
      .in(face);
  return face;
}

}  // namespace

TaskLayer::TYPE_LIST TaskLayer::tabRule() {
  const TaskModel* tasks = models().getTaskModel();
  if (anyReached(tasks->getSortTaskList())) return Daily;
  return std::ranges::any_of(tasks->getSortVIPTaskList(), &isClaimable) ? Member : Daily;
}

TaskLayer::TaskLayer(TYPE_LIST tab, Handlers handlers)
    : CommonPopDialog(POPTYPE::Big, BOX, "任 务"), handlers_(std::move(handlers)) {
  Node* box = container();
  place(nineSlice("task/bg_dff4f8.png", {684, 509}, {41, 41, 1, 1})).at(580, 290).in(box);
  list_ = place(create<ScrollView>(LIST)).anchor(Anchor::BottomLeft).at(240, 85).in(box);
  place(nineSlice("task/bg_bedfeb.png", {681, 49})).at(579, 62).in(box);
  footer_ = place(group()).in(box);
  // Created once and kept; toBeVIPBtnVisible decides at each reset whether it shows.
  auto button = LabelButton::createDisabledButton("common/btn_green_tiny.png", "双倍领取", 140,
                                                  [this] {
                                                    playClick();
                                                    handlers_.onAsk(Ask::BuyMembership);
                                                  },
                                                  {.fontSize = 26});
  doubleButton_ = place(button).scale(0.9f).at(843, 64).inMenuOf(box);
  tabs_ = place(group()).in(box);
  allDone_[0] = place(sprite("icon/icon_task_finish.png")).at(458, 327).hidden().in(box);
  allDone_[1] = place(sprite("icon/icon_task_finish_tip.png")).at(669, 327).hidden().in(box);
  for (auto [line, y] : {std::pair{"好棒哦，今天的游", 18.f}, {"戏任务都完成啦！", -18.f}}) {
    place(label(line, 24, BUBBLE_INK)).centeredIn(allDone_[1], {8, y});
  }
  // Must come last: the reset uses list_, footer_, doubleButton_, tabs_ and both allDone_ nodes,
  // which have no value until the lines above set them.
  onReset(tab);
}

bool TaskLayer::showsAllDone() const { return allDone_[0]->isVisible(); }

void TaskLayer::onReset(TYPE_LIST tab) {
  tab_ = tab;
  for (Node* part : allDone_) part->setVisible(false);
  // initList empties the list's content, and the bubble with it. Dropping the pointer and the task
  // id here keeps setDecTip from removing a node that is already gone, and lets the next press on
  // the same task open a new bubble.
  bubble_ = nullptr;
  bubbleTask_ = 0;
  setTabs();
  toBeVIPBtnVisible();
  const TaskModel* tasks = models().getTaskModel();
  initList(tab == Daily ? tasks->getSortTaskList() : tasks->getSortVIPTaskList(), tab == Member);
  dispatchEvent(EVT_REPORT_ACTION, tab == Daily ? Report::Daily : Report::Member);
}

// A face's picture and font are fixed when it is created, so both tabs are built anew to move the
// selection.
void TaskLayer::setTabs() {
  tabs_->removeChildren();
  Menu* items = place(menu()).in(tabs_);
  const auto add = [&](TYPE_LIST tab, const char* text, float y) {
    const bool selected = tab_ == tab;
    // The selected tab keeps its colours and does nothing.
    auto button = create<TintButton>(tabFace(text, selected), [this, tab] {
      if (tab_ == tab) return;
      playClick();
      onReset(tab);
    });
    place(button).anchor(Anchor::Left).at(20, y).in(items);
  };
  add(Daily, "每日任务", 498);
  if (AppProtection::getInstance()->isShowVIP()) add(Member, "会员任务", 399);
}

// Reads tab_ and the current membership, so a membership gained while the dialog is open shows at
// the next reset.
void TaskLayer::toBeVIPBtnVisible() {
  footer_->removeChildren();
  const float centre = 580;
  const bool member = models().getVIPModel()->getMyVIPValid();
  doubleButton_->setVisible(tab_ == Daily && !member);
  if (tab_ == Member) {
    place(label("每天零点刷新任务进度，记得提前完成。", 24, FOOTER_INK)).at(centre, 60).in(footer_);
    return;
  }
  auto first = label(member ? "每天零点刷新任务进度，" : "零点刷新进度。", 24, FOOTER_INK);
  auto second = label("会员可双倍领取每日任务奖励！", 24, FOOTER_INK);
  // Members see the two labels centred as a pair around 590: with widths 250 and 350, left is 590
  // - 300 = 290 and the second starts at 540. For others the text starts at a fixed 273, as the
  // double button then takes the right end of the footer.
  const float left = member ? centre + 10 - (first->width() + second->width()) / 2 : 273;
  place(second).anchor(Anchor::Left).at(left + first->width(), 60).in(footer_);
  place(first).anchor(Anchor::Left).at(left, 60).in(footer_);
}

void TaskLayer::initList(const std::vector<TaskList>& tasks, bool member) {
  list_->content()->removeChildren();
  rows_.clear();
  // The pointers refer into `tasks` and serve only during this call; each row holds a TaskList of
  // its own.
  std::vector<const TaskList*> shown;
  for (const TaskList& task : tasks) {
    if (task.status != TaskList::RewardNotTaken) continue;
    // The member tab lists no chests.
    if (member && TaskItem::rowKind(task) == 1) continue;
    shown.push_back(&task);
  }
  const float h = TaskItem::SIZE.height;
  const auto n = static_cast<float>(shown.size());
  // The gap decides the pitch of the rows: 98 + 12 = 110 for up to three, 98 + 10 = 108 for more.
  const float gap = shown.size() > 3 ? 10 : 12;
  if (shown.size() > 3) {
    list_->setSize(shown.size() == 4 ? Size{669, 425} : LIST);
    list_->setPosition(shown.size() == 4 ? Point{240, 103} : Point{240, 85});
    list_->setBounces(true);
  } else {
    // A short list hangs from the top of the sheet.
    list_->setSize({LIST.width, n * (h + gap)});
    // The top edge stays at 542 whatever the count: three rows give a height of 330 and a bottom
    // at 212. With no rows the height is 0.
    list_->setPosition({240, 542 - n * (h + gap)});
    list_->setBounces(false);
  }
  // Never less than the view. Four rows need 4 * 108 = 432 in a view of 425, so they scroll a
  // little; five need 540 in 447.
  const float inner = std::max(n * (h + gap), list_->height());
  list_->setInnerSize({LIST.width, inner});
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto row = create<TaskItem>(*shown[i], member, list_, handlers_.onRow, [this](TaskItem* item) { setDecTip(item); });
    // y grows upwards, so the first task gets the highest place: with four rows its centre is at
    // 432 - 54 = 378.
    const float y = inner - (static_cast<float>(i) + 0.5f) * (h + gap);
    rows_.push_back(place(row).anchor(Anchor::Center).at(TaskItem::SIZE.width / 2 + 12, y).in(list_->content()));
  }
  list_->jumpToTop();
  // Judged over the whole list, not the rows shown, so a chest left out of the member tab still
  // counts. An empty list also counts as all received.
  const bool allReceived = std::ranges::all_of(tasks, [](const TaskList& task) { return isReceived(task); });
  for (Node* part : allDone_) part->setVisible(allReceived);
}

void TaskLayer::onGetTaskInfoFinish() {
  // Read before onReset, because initList ends by jumping to the top.
  const Point offset = list_->offset();
  onReset(tab_);
  const TaskModel* tasks = models().getTaskModel();
  const auto waiting = std::ranges::count_if(tab_ == Daily ? tasks->getTaskList() : tasks->getVIPTaskList(),
                                             [](const TaskList& task) { return !isReceived(task); });
  // 110 is close to the pitch of one row in a long list, 98 + 10. With four or fewer tasks
  // waiting, the list stays at the top, where onReset left it.
  if (waiting > 4) list_->setOffset({offset.x, offset.y + 110});
}

void TaskLayer::setDecTip(TaskItem* row) {
  if (bubble_) bubble_->remove();
  bubble_ = nullptr;
  const int task = row->task().id;
  // The exchange clears the id in any case and compares the old one. Pressing task 7 opens its
  // bubble, and pressing 7 again ends here with the bubble removed; pressing 9 instead goes on and
  // opens the bubble of 9.
  if (std::exchange(bubbleTask_, 0) == task) return;  // a second press closes it
  std::string text;
  // The row's own rewards, not those of another task of its type.
  for (const TASKREWARDLIST& reward : row->task().rewardlist) {
    if (reward.propid == 800) continue;
    if (!text.empty()) text += '\n';
    text += reward.propid == GROWTH_POINTS
                ? fmt::format("    +{}成长值", reward.propnum)
                : fmt::format("    +{}{}", reward.propnum, config::getPropName(reward.propid));
  }
  auto words = label(text, 22, BUBBLE_INK);
  const float x = 300;
  // In the list rather than in the row, so that the rows below do not cover it.
  auto* bubble = place(group()).z(5).at(row->box().x, row->box().y).in(list_->content());
  // Padding is 60 across and 36 down, with a least width of 180: words 100 wide would need 160 and
  // get 180.
  const Size size{std::max(words->width() + 60, 180.f), words->height() + 36};
  place(nineSlice("bg/bg_tip_white.png", size)).anchor(Anchor::Top).at(x + 3, 51).in(bubble);
  place(words).anchor(Anchor::Top).at(x - 4, 36).in(bubble);
  // The pointers are cleared before the node removes itself, so a later press does not touch a
  // removed bubble. The comparison keeps the timer of one bubble from clearing the state of
  // another that has taken its place.
  bubble->run(sequence(delay(BUBBLE_SECONDS), call([this, bubble] {
                         if (bubble_ == bubble) bubble_ = nullptr, bubbleTask_ = 0;
                       }),
                       removeSelf()));
  bubble_ = bubble;
  bubbleTask_ = task;
}
