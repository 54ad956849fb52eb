/*
 * Routes a chat message to a seat and shows it there as a phrase bubble with a voice or as a
 * looping animation. Live messages go through showChat and replayed ones through showRecordedChat;
 * both end in say, which picks the form from the message id. The arrays bubbles_ and expressions_
 * are indexed by view slot, so a real seat is converted first once referSeat_ is known. inGame_
 * decides whether positions come from the seats of the hand or those of the waiting table.
 */
#include "Features/Social/Chat/ChatShowLayer.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Config/GameConfig.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Table/Widgets/Panels/RolePop.h"

using namespace engine;

namespace {

constexpr float FRAME_SECONDS = 0.1f;
// At 0.1 s a frame, an expression of 10 frames loops twice in its 2 s.
constexpr float EXPRESSION_SECONDS = 2, VIP_EXPRESSION_SECONDS = 3;
constexpr float EXPRESSION_SCALE = 0.7f;

/// Seats 1 and 2 have their bubble to the right of the speaker.
float side(int seat) { return seat == 1 || seat == 2 ? 1.f : -1.f; }

/// Where the players choose their seats, they wait by the empty table until the hand starts.
bool startsInGame() { return models().getTableMode().seating != Seating::Chosen; }

}  // namespace

ChatShowLayer::ChatShowLayer() : inGame_(startsInGame()) {
  for (ViewSeat seat : VIEW_SEATS) {
    auto bubble = create<RolePop>(RolePop::Type::Up, seat);
    bubble->setVisible(false);
    bubbles_[slotOf(seat)] = place(bubble).scale(fitScale()).in(this);
  }
  // The bubbles must exist by now, as both methods place every one of them.
  inGame_ ? setStartPositions() : setResetPositions();
}

void ChatShowLayer::onEnter() {
  Layer::onEnter();
  addEventListener(NTF_PRESET_CHAT, [this](const PresetChat& chat) { showChat(chat.userId, chat.phrase); });
  addEventListener(NTF_VIDEO_PRESET_CHAT,
                   [this](const PresetChat& chat) { showRecordedChat(chat.userId, chat.phrase); });
  addEventListener(NTF_GAME_START, [this] { setStartPositions(); });
  addEventListener(NTF_CHAT_POS, [this] { setResetPositions(); });
  addEventListener(NTF_MY_STANDUP, [this] { setResetPositions(); });
  // referSeat_ is set here alone; until then it is -1 and getReferTopoSeat has no seat to count
  // from.
  addEventListener(NTF_MY_SITDOWN, [this] { referSeat_ = models().getTableModel()->getMyRealSeat(); });
}

void ChatShowLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

// Either seat being out of range gives -1, which callers must test before using the result as an
// index.
int ChatShowLayer::getReferTopoSeat(int realSeat) const {
  if (!isSeat(realSeat) || !isSeat(referSeat_)) return -1;
  return slotOf(viewSeatOf(realSeat, referSeat_));
}

void ChatShowLayer::removeExpsSprite(int seat) {
  if (!isSeat(seat) || !expressions_[seat]) return;
  expressions_[seat]->stopActions();
  expressions_[seat]->remove();
  // The slot is cleared so that a pending timer or a second call finds nothing to remove.
  expressions_[seat] = nullptr;
}

void ChatShowLayer::showChat(std::uint64_t userId, int messageId) {
  int seat = models().getTableModel()->getUserRealSeat(userId);
  if (seat == -1) return;
  // Before the player has sat down, the real seat serves as the slot unchanged.
  if (isSeat(referSeat_)) seat = getReferTopoSeat(seat);
  if (!isSeat(seat)) return;
  say(seat, messageId, inGame_);
}

/// A replay is watched from the seat of its chosen player, and is always in the hand.
void ChatShowLayer::showRecordedChat(std::uint64_t userId, int messageId) {
  // Run for each recorded message, as it also sets inGame_ and moves the bubbles to their places
  // in the hand.
  setStartPositions();
  const int seat = models().getGameVideoModel()->getSeatIdByUserId(userId);
  if (!isSeat(seat)) return;
  say(seat, messageId, true);
}

// An id that is neither an expression nor a known phrase is ignored.
void ChatShowLayer::say(int seat, int messageId, bool inHand) {
  if (config::isValidChatExp(messageId) || config::isValidChatVipExp(messageId))
    return playExpression(seat, messageId, inHand);
  if (!config::isValidChatText(messageId)) return;
  // One handle serves all seats, so a new phrase cuts off the voice of the previous one, whoever
  // spoke it.
  util::MusicUtil::StopEffect(phraseSound_);
  bubbles_[seat]->popChatInfo(config::getChatText(messageId));
  phraseSound_ = util::MusicUtil::PlayEffectMusic(config::getChatTextVoice(messageId));
}

void ChatShowLayer::playExpression(int seat, int id, bool inHand) {
  // A seat shows one expression at a time, so a new one replaces the old at once.
  removeExpsSprite(seat);
  const bool vip = config::isValidChatVipExp(id);
  const int count = vip ? config::getChatVipExpFrames(id) : config::getChatExpFrames(id);
  std::vector<std::string> pictures;
  for (int frame = 0; frame < count; ++frame) pictures.push_back(config::getChatExpFrameFile(id, frame));
  const auto& table = game::GameConfig::get();
  const Point at = inHand ? table.posRoleGames[seat] + Point(0, 15 * device().scaleY) : table.posRoleSeats[seat];
  auto expression = create<Sprite>();
  expressions_[seat] = place(expression).at(at).scale(EXPRESSION_SCALE * fitScale()).in(this);
  expression->run(act::forever(act::frames(std::move(pictures), FRAME_SECONDS)));
  const float seconds = vip ? VIP_EXPRESSION_SECONDS : EXPRESSION_SECONDS;
  Node* shown = expression.get();
  // The timer runs on the layer and outlives a replaced sprite, hence the comparison. If a
  // members' expression from 0 s is replaced at 2 s, its timer at 3 s finds another sprite in the
  // slot and leaves it to its own timer.
  run(act::after(seconds, act::call([this, seat, shown] {
                   if (expressions_[seat] == shown) removeExpsSprite(seat);
                 })));
  if (vip) util::MusicUtil::PlayEffectMusic(config::getVipExp(id));
}

void ChatShowLayer::setStartPositions() {
  inGame_ = true;
  const auto& games = game::GameConfig::get().posRoleGames;
  const float f = fitScale();
  // In slot order; slots 1 and 2 shift right and slots 0 and 3 left, as in side().
  const Point offsets[SEAT_COUNT] = {{-20 * f, 45 * f}, {20 * f, 55 * f}, {20 * f, 20 * f}, {-20 * f, 55 * f}};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) bubbles_[seat]->setLocation(games[seat] + offsets[seat]);
}

void ChatShowLayer::setResetPositions() {
  inGame_ = startsInGame();
  const auto& table = game::GameConfig::get();
  const float f = fitScale();
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const Point offset(20 * f * side(seat), 50 * f);
    Point at = table.posRoleSeats[seat] + offset;
    // Slot 2 is raised by 20 in the hand, not 50. At a fit scale of 1, slot 0 is offset by (-20,
    // 50) and slot 2 by (20, 20).
    if (inGame_) at = seat == 2 ? table.posRoleGames[seat] + Point(20 * f, 20 * f) : table.posRoleGames[seat] + offset;
    bubbles_[seat]->setLocation(at);
  }
}
