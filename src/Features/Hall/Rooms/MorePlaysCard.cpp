/*
 * Turns one configured cell into a button: the face is put together from the cell's pictures and a
 * footnote, then handed to the tint button with the tap handler.
 */
#include "Features/Hall/Rooms/MorePlaysCard.h"

#include "Features/Hall/Entry/EntryFace.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

// The bottom left corner of the icon on the card. Entries without a case of their own share the
// last corner.
Point iconCorner(PLAYERTYPE entry) {
  switch (entry) {
    case PLAYERTYPE::Single:
      return {11, 103};
    case PLAYERTYPE::Match:
      return {20, 110};
    case PLAYERTYPE::OneSet:
      return {8, 78};
    default:
      return {44, 82};
  }
}

// Single and Match show their description, the others a player number. The text is fixed when the
// card is made, so a later count needs a new card.
std::string footnote(PLAYERTYPE entry) {
  const RoomModel* rooms = models().getRoomModel();
  const bool isDescribed = entry == PLAYERTYPE::Single || entry == PLAYERTYPE::Match;
  return isDescribed ? rooms->getPlayDesByPlayType(entry) : std::to_string(rooms->getPlayersNum(entry));
}

RefPtr<Node> cardFace(const RoomSelectCellInfoBig& info) {
  const PLAYERTYPE entry = info.playerType;
  auto face = create<EntryFace>(info.background, info.particle);
  const float middle = face->width() / 2;
  auto add = [&](std::string_view picture, Point anchor, Point position) {
    // An empty picture name leaves that part out of the card.
    if (!picture.empty()) place(sprite(picture)).anchor(anchor).at(position).in(face);
  };
  add(info.topImage, Anchor::Top, {middle + 14, 255});
  add(info.icon, Anchor::BottomLeft, iconCorner(entry));
  add(info.title, Anchor::Bottom, {middle, entry == PLAYERTYPE::Single ? 54 : 63});
  add(info.peopleIcon, Anchor::BottomLeft, {74, 28});
  place(label(footnote(entry), 20, info.labelColor))
      .outline(info.labelColor, 0.5)
      .anchor(Anchor::BottomLeft)
      .at(98, 25)
      .in(face);
  return face;
}

}  // namespace

MorePlaysCard::MorePlaysCard(const RoomSelectCellInfoBig& info, TapHandler onTap)
    : TintButton(cardFace(info), std::move(onTap)) {}
