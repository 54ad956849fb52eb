#include "UI/Widgets/ShowOffFooter.h"

#include "Core/Util/TimeUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "UI/Players/Head.h"

using namespace engine;

namespace {

constexpr Color DATE_INK{254, 210, 11};

}  // namespace

void addShowOffFooter(Node* card) {
  const util::WindowUtil& screen = device();
  const float sx = screen.scaleX, sy = screen.scaleY, sf = screen.scaleFit, width = screen.width;
  RefPtr<NineSlice> footer = nineSlice("bg/bg_show_off.png", {}, {60, 30, 120, 64});
  place(footer).size(width, footer->picture().size().height * sy).anchor({0, 0}).at(0, 0).in(card);
  RefPtr<Sprite> icon = sprite("help/icon_pelmar.png");
  place(icon).anchor(Anchor::Bottom).scale(156 / icon->width() * sf).at(105 * sx, 10 * sy).in(card);
  place(styledLabel("无时无刻快乐升级，星柚升级", "txt/txt_btn_yellow.fnt"))
      .anchor(Anchor::Left)
      .scale(1.3f * sf)
      .at(220 * sx, 62 * sy)
      .in(card);
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  Head* head = place(create<Head>(Size{76, 76}, HEAD_STYLE::Framed))
                   .anchor(Anchor::Right)
                   .scale(sf)
                   .at(width - 18 * sx, 62 * sy)
                   .in(card);
  head->updateAvatar(me.avatar, me.avatarurl);
  place(label(me.nick, 30)).anchor(Anchor::BottomRight).scale(sf).at(width - 125 * sx, 68 * sy).in(card);
  place(label(util::TimeUtil::GetYYYYMMDDStr(), 24, DATE_INK))
      .anchor(Anchor::Right)
      .scale(sf)
      .at(width - 125 * sx, 42 * sy)
      .in(card);
}
