/*
 * Builds a scrolling page of fixed text in a framed dialog. One table holds the wording, colour
 * and indent of each line, and the constructor walks it from top to bottom, laying one label per
 * entry. Lines are broken by hand: a sentence too long for the width goes on in an entry of its
 * own.
 */
#include "Features/Privy/Hall/PrivyGuide.h"

#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"

using namespace engine;

namespace {

struct PRIVY_GUIDE_INFO {
  const char* text;
  Color color;
  float offset;
};

constexpr Color BODY{57, 92, 159}, HEADING{255, 98, 4};
// Added to the 41 in the constructor: body text starts at 76, headings at 41 and continued lines
// at 30.
constexpr float BODY_OFFSET = 35, HEADING_OFFSET = 0, GOES_ON_OFFSET = -11;
constexpr PRIVY_GUIDE_INFO PRIVY_GUIDE[] = {
    {"私人场分为游戏豆模式与练习模式两种。", BODY, BODY_OFFSET},
    {"【游戏豆模式】", HEADING, HEADING_OFFSET},
    {"1、玩家身上多于2千豆才能创建房间，创建后可邀请朋友同桌玩。", BODY, BODY_OFFSET},
    {"2、加入房间的玩家必须满足其房间对应等级所需的最少的豆。", BODY, BODY_OFFSET},
    {"3、私人场内房间费是同级别经典场房间费的一半。", BODY, BODY_OFFSET},
    {"4、若房间在30分钟内没有玩家坐下，所有玩家将被请出房间。", BODY, BODY_OFFSET},
    {"5、房间没人系统会自动收回，我们建议大家约好朋友后再创建房", BODY, BODY_OFFSET},
    {"间。", BODY, GOES_ON_OFFSET},
    {"【练习模式】", HEADING, HEADING_OFFSET},
    {"1、练习模式仅供练习使用，游戏不计积分、游戏豆和战绩，道具", BODY, BODY_OFFSET},
    {"双倍积分卡和护身符不生效。", BODY, GOES_ON_OFFSET},
    {"2、结算单仅记录练习模式里的每轮合计成绩。", BODY, BODY_OFFSET},
    {"3、创建的练习房间无人后将被系统收回。", BODY, BODY_OFFSET},
};
constexpr Size BOX{892, 586};
constexpr Size VIEW{855, 473};

}  // namespace

// The small frame's edge round the large frame's title and sheet.
PrivyGuide::PrivyGuide() : CommonPopDialog(POPTYPE::Small, POPTYPE::Big, BOX, "私人场说明") {
  auto* view = place(create<ScrollView>(VIEW)).anchor(Anchor::BottomLeft).at(19, 27).in(container());
  // The 13 entries give 43 * 13 + 9 = 568 against a view of 473, so the page scrolls and is set to
  // its minimum offset to open at the top.
  const float height = 43.f * std::size(PRIVY_GUIDE) + 9;
  view->setInnerSize({VIEW.width, height});
  view->setOffset({0, view->minOffset().y});
  for (std::size_t i = 0; i < std::size(PRIVY_GUIDE); ++i) {
    const PRIVY_GUIDE_INFO& line = PRIVY_GUIDE[i];
    place(label(line.text, 26, line.color))
        .anchor(Anchor::TopLeft)
        .at(line.offset + 41, height - 42.f * i - 13)
        .in(view->content());
  }
}
