/*
 * Chooses the rule blocks that fit the current room and lays them out from top to bottom in a
 * scroll view. blocksOf decides the texts from the room's fields, blockHeight measures them, and
 * blockNode draws one block. initView adds up the heights before it places anything, so the
 * measured and the drawn heights have to agree.
 */
#include "Features/Hall/Help/PlayIntroductionLayer.h"

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/NodeFactories.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Lists/ScrollCue.h"

using namespace engine;

namespace {

constexpr Size BOX{892, 586}, VIEW{855, 473};
constexpr Point VIEW_AT{19, 30};
constexpr Color HEADING{255, 98, 4}, LINE{57, 92, 159};
constexpr int FONT = 26;
constexpr float BLOCK_WIDTH = 784, LINE_STEP = 42, GAP = 16, TOP = 13, LEFT = 41, FIRST_INDENT = 35, NEXT_INDENT = -11;
constexpr int BOTTOM_FRYING = 2, ONE_DECK = 3;

/// It is closed at the table, where buttons sound like the table's.
constexpr char CLOSE_SOUND[] = "music/sfx_game_click.mp3";

// blocksOf writes these headings and blockNode compares against them to choose the indent, so both
// must use the same constants.
constexpr char DIG_OUT[] = "【 抠底倍数 】", RUN_OF_HANDS[] = "【 连打 】";

// A block of two lines is 26 + 2 * 43 = 112 high.
float blockHeight(const RuleBlock& block) { return 26 + 43 * static_cast<float>(block.lines.size()); }

/// Laid out from its top left.
RefPtr<Node> blockNode(const RuleBlock& block) {
  auto node = group({BLOCK_WIDTH, blockHeight(block)});
  const float top = node->height();
  place(label(block.heading, FONT, HEADING)).anchor(Anchor::TopLeft).at(0, top).in(node);
  std::vector<std::string> lines = block.lines;
  util::keepClosingMarksBehind(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first line is normally set in and the rest hang further left. The two headings below
    // override this and give all their lines the same indent.
    float indent = i == 0 ? FIRST_INDENT : NEXT_INDENT;
    if (block.heading == DIG_OUT) indent = FIRST_INDENT;
    if (block.heading == RUN_OF_HANDS) indent = NEXT_INDENT;
    place(label(lines[i], FONT, LINE))
        .anchor(Anchor::TopLeft)
        .at(indent, top - LINE_STEP * static_cast<float>(i + 1))
        .in(node);
  }
  return node;
}

}  // namespace

std::vector<RuleBlock> PlayIntroductionLayer::blocksOf(const PKROOM& room) {
  std::vector<RuleBlock> blocks;
  if (room.playtype == BOTTOM_FRYING) {
    blocks.push_back({"【 炒底 】", {"当庄家扣好底牌后，其他玩家可用手中特定牌重新扣底。"}});
    blocks.push_back(
        {"【 炒底条件 】",
         {"任意对子级牌可炒单张级牌，对子级牌从小到大依次为方块、梅花", "、红桃、黑桃、对小王、对大王。"}});
  }
  const bool floating = registry().findsTableLater(room);
  // Has to come before the plain floating case, which would otherwise take one-deck rooms too and
  // show 80 points instead of 40.
  if (floating && room.playtype == ONE_DECK) {
    blocks.push_back(
        {"【 刺激场 】",
         {"此场次翻倍数较大。闲家抓分40分1倍，在40分基础上每增加", "5分或减少5分倍数绝对值+2，封顶±25倍。"}});
  } else if (floating) {
    blocks.push_back(
        {"【 刺激场 】",
         {"此场次翻倍数较大。闲家抓分80分1倍，在80分基础上每增加", "或减少10分倍数绝对值+2，封顶±25倍。"}});
  }
  if (room.random_main) {
    blocks.push_back({"【 随机主 】", {"起始主牌随机，之后每局根据闲家得分确定升级情况。"}});
  } else {
    blocks.push_back({"【 从2打到A 】", {"主牌从2到A，之后每局根据闲家得分确定升级情况。"}});
  }
  // This block and the next hold in every room. With one of the two blocks on the main suit above,
  // the list has at least three entries.
  blocks.push_back({"【 甩牌失败 】", {"甩牌失败强制出小， 罚给对方10分。"}});
  blocks.push_back({DIG_OUT,
                    {"单张抠底2倍    对子抠底4倍", "拖拉机抠底：【2的n次方】倍，n为拖拉机的张数",
                     "甩牌抠底：按照甩牌中最大牌型计算倍数"}});
  if (room.onebyone) {
    blocks.push_back({RUN_OF_HANDS,
                      {"此场次强制连打，必须打够规定的局数，中途离开视为逃跑，逃跑",
                       "将扣除大量游戏积分。当打够规定局数后，则取消强制连打的限制",
                       "。其他取消强制连打条件：有玩家逃跑、有玩家不符合这个场次的", "准入条件。"}});
  }
  if (room.main5_river) {
    blocks.push_back({"【 五主过河 】",
                      {"非无主时，在扣底和炒底结束后，主牌≤5张的玩家，选择5张主",
                       "牌（主牌不足时需要选择副牌）给同伴，同伴从手牌中任意选择5",
                       "张传回，则完成一次五主过河。五主过河一次，游戏倍数x2。"}});
  }
  return blocks;
}

PlayIntroductionLayer::PlayIntroductionLayer() : CommonPopDialog(POPTYPE::Small, BOX, "玩法简介") {
  closeButton()->setClickSound(CLOSE_SOUND);
  initView(blocksOf(models().getRoomModel()->getCurrentRoomInfo()));
}

void PlayIntroductionLayer::onPressKeyBack() {
  // The back key does not go through the close button, so its sound is played here.
  util::MusicUtil::PlayEffectMusic(CLOSE_SOUND);
  menuCloseCallBack();
}

void PlayIntroductionLayer::initView(const std::vector<RuleBlock>& blocks) {
  // The 26 is TOP above the first block and as much below the last. The shortest list has blocks
  // of 1, 1 and 3 lines: 26 + 69 + 69 + 155 + 2 * 16 = 351.
  float total = 26;
  for (const RuleBlock& block : blocks) total += blockHeight(block);
  // The size is unsigned, so taking 1 from an empty list would wrap round to a huge number.
  total += GAP * static_cast<float>(blocks.size() > 0 ? blocks.size() - 1 : 0);

  const bool scrolls = total > VIEW.height;
  // A short list shrinks the view but keeps its top edge in place: at 351 it stands at 30 + 473 -
  // 351 = 152, and its top is still at 503.
  const float height = scrolls ? VIEW.height : total;
  scroll_ = place(create<ScrollView>(Size{VIEW.width, height}))
                .at(VIEW_AT.x, VIEW_AT.y + VIEW.height - height)
                .in(container());
  scroll_->setInnerSize({VIEW.width, total});
  scroll_->setTouchEnabled(scrolls);
  float top = total - TOP;
  for (const RuleBlock& block : blocks) {
    auto node = blockNode(block);
    place(node).anchor(Anchor::TopLeft).at(LEFT, top).in(scroll_->content());
    top -= node->height() + GAP;
  }
  scroll_->jumpToTop();
  ScrollCue::addTo(scroll_);
}

void PlayIntroductionLayer::menuCloseCallBack() { closeWindow(MEDIATOR); }
