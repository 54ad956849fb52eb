/*
 * Draws the card of an online room and sends the room's id on when it is tapped. The position
 * picks the look, the room record supplies the texts and tags, and the time since the page opened
 * sets the rhythm of the light. The face is complete before the button around it is constructed,
 * and what the tap needs is copied out of the room.
 */
#include "Features/Hall/Rooms/RoomLevelItem.h"

#include <fmt/format.h>

#include <cmath>

#include "Core/Bridge/Analytics.h"
#include "Core/EventWrapper.h"
#include "Core/Registry.h"
#include "Features/Hall/Entry/EntryFace.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/RoomEvents.h"

using namespace engine;

namespace {

constexpr int REPORT_ROOM_CHOSEN = 3001;
// As a room's money_max this stands for no upper limit.
constexpr int NO_LIMIT = -1;

struct ZZROOMSELECTRES {
  const char* background;
  const char* animation;
  const char* tagBackground;
  const char* nameFont;
  Color ink;
  const char* particles;
};

/// The last one serves all further cards.
constexpr ZZROOMSELECTRES STYLES[] = {
    {"home/bg_room_level.png", "Ani_xinshou", "bg/bg_select_txt_common.png", "txt/fnt_blue_21.fnt",
     Color(159, 243, 255), "action/pm_fangpian_up.plist"},
    {"home/bg_room_level_1.png", "Ani_pm_sr_ciji", "bg/bg_select_txt_common.png", "txt/fnt_blue_22.fnt",
     Color(199, 213, 255), "action/pm_meihua_up.plist"},
    {"home/bg_room_level_2.png", "Ani_pm_gaoshou", "bg/bg_select_txt_common.png", "txt/fnt_purple_23.fnt",
     Color(246, 197, 255), "action/pm_hongtao_up.plist"},
    {"home/bg_room_level_3.png", "Ani_pm_dashi", "bg/bg_select_txt_yellow.png", "txt/fnt_gold_24.fnt",
     Color(255, 228, 201), "action/pm_heitao_up.plist"},
};

/// The light passes over the cards one after another, a second apart, counted from when the page opened: a card
/// made later, as it comes into sight, waits for its own turn.
void addSweep(EntryFace* face, int position, int count, double openedAgo) {
  Animation* light = place(create<Animation>("Ani_pm_si_saoguang")).at(-210.5, -100).in(face->inside());
  // One pass is two seconds of light and count - 1 seconds without it. That makes a round of count
  // + 1 seconds, equal for all cards of the page, so they stay a second apart as they repeat.
  const Action pass = act::sequence([light] { light->play("Animation5"); }, act::delay(2), [light] { light->stop(); },
                                    act::delay(count - 1));
  const double round = count + 1.0;
  double wait = position - openedAgo;
  // The card's first turn has gone by, so it waits for its next one. With 4 cards a round is 5
  // seconds; card 1 made after 7.5 seconds has -6.5, which fmod turns into -1.5 and the added
  // round into 3.5, and it lights at 11 seconds, as 1 + 2 * 5 demands. A turn that falls due
  // exactly now waits a full round.
  if (wait < 0) wait = std::fmod(wait, round) + round;
  face->run(act::after(static_cast<float>(wait), [face, pass] { face->run(act::forever(pass)); }));
}

// Negative limits are shown as 0, but a maximum of exactly NO_LIMIT is tested first and gives the
// open-ended text instead.
std::string beanRange(const PKROOM& room) {
  const std::string least = config::getCalculateMoneyMillion(std::max(0, room.money_min));
  if (room.money_max == NO_LIMIT) return least + "豆以上";
  return fmt::format("{}-{}豆", least, config::getCalculateMoneyMillion(std::max(0, room.money_max)));
}

void addFigures(Node* face, const PKROOM& room, const ZZROOMSELECTRES& style) {
  const float middle = face->width() / 2;
  place(styledLabel(room.roomname, style.nameFont))
      .scale(room.roomname.size() > 3 ? 0.87f : 1)
      .at(middle, 132)
      .in(face);
  const std::string stakes = registry().findsTableLater(room) ? "浮动底分" : fmt::format("底分：{}", room.base_point);
  place(label(stakes, 25)).outline(Color::White, 0.5).at(middle, 79).in(face);

  // Where the text at the left ends. Without players no count is drawn, and the range may use the
  // space from 40 to 200.
  float countEnd = 40;
  if (room.online_count > 0) {
    auto count = label(std::to_string(room.online_count), 19, style.ink);
    countEnd += place(count).anchor(Anchor::BottomLeft).at(40, 22).in(face)->width() + 6;
  }
  auto range = label(beanRange(room), 19, style.ink);
  // The range shrinks in width only, to keep clear of the count. A count 50 wide puts countEnd at
  // 96 and leaves 104; a range 130 wide is then squeezed to 0.8, while one of 104 or less keeps
  // its size.
  const float squeeze = std::min(1.f, (200 - countEnd) / range->width());
  place(range).anchor(Anchor::BottomRight).scale(squeeze, 1).at(200, 22).in(face);
}

// Tags that don't apply take no space, so the others close up from the left. The step of 53 fits
// tags 50 wide with a gap of 3; the wider one has to stay last, or the next would overlap it.
void addRuleTags(Node* face, const PKROOM& room, const ZZROOMSELECTRES& style) {
  const struct {
    bool applies;
    const char* text;
    int width;
  } tags[] = {{room.onebyone, "连打", 50},
              {room.double_type, "刺激", 50},
              {room.main5_river, "过河", 50},
              {!room.washcard, "不洗牌", 75}};
  float x = 14.5;
  for (const auto& [applies, text, width] : tags) {
    if (!applies) continue;
    Node* tag = place(nineSlice(style.tagBackground, {width, 21}, {23, 10, 1, 1}))
                    .anchor(Anchor::BottomLeft)
                    .at(x, 363)
                    .in(face);
    place(label(text, 18, style.ink)).centeredIn(tag);
    x += 53;
  }
  if (room.score_multiple > 1) place(sprite("icon/icon_score.png")).at(165, 340).in(face);
}

RefPtr<Node> cardFace(const PKROOM& room, int position, int count, double openedAgo) {
  // Positions past the table are held at its last row: position 6 uses index 3.
  const ZZROOMSELECTRES& style = STYLES[std::min<std::size_t>(position, std::size(STYLES) - 1)];
  auto face = create<EntryFace>(style.background, style.particles);
  addSweep(face, position, count, openedAgo);
  place(playing(style.animation)).anchor(Anchor::Bottom).at(face->width() / 2, 208).in(face);
  addFigures(face, room, style);
  addRuleTags(face, room, style);
  return face;
}

void choose(int roomId, int playType) {
  reportAction(REPORT_ROOM_CHOSEN);
  dispatchEvent(VIEW_ROOM_LEVEL, roomId);
  models().setPlayType(static_cast<PLAYTYPE>(playType));
}

}  // namespace

// The tap keeps copies of the id and play type, so the room record need not outlive the
// constructor.
RoomLevelItem::RoomLevelItem(const PKROOM& room, int position, int count, double openedAgo)
    : TintButton(cardFace(room, position, count, openedAgo),
                 [id = room.roomid, playType = room.playtype] { choose(id, playType); }) {}
