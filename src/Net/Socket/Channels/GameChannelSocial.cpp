// What players do to each other at the table, and the side bet on the next deal.
#include "Models/Config/ChatCatalogue.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Social/ChatModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Channels/Reading.h"
#include "Net/Socket/Prompts.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

// What the player who tried to kick is shown: the text, and which dialog goes with it.
struct KickRefusal {
  const char* text;
  int dialog;  // 0 only tells, 1 offers a higher membership, 2 offers a membership
};

/// By result, from 1.
constexpr KickRefusal KICK_REFUSALS[] = {
    {"你的踢人卡不足了，不能踢TA哦。", 0},         {"踢人失败，请稍后重试！", 0},
    {"游戏已经开始，不能使用踢人卡。", 0},         {"你踢错人了，人家可是管理大大哦。", 0},
    {"只有会员才能踢人，要先开通会员哦。", 2},     {"抱歉，你必须会员等级高于该玩家才能进行踢人操作。", 1},
    {"该玩家已经离开了房间，无法使用踢人卡。", 0},
};

/// The last refusal means that the target has left, so only those before it reach the target.
constexpr int LAST_REFUSAL_TOLD_TO_TARGET = 6;

// The values are those of result_id on the wire. Any other number matches no case in OnACKUseProp
// and changes nothing.
enum class PropResult { Used = 0, TooFew = 1, NotMember = 2 };

// The event goes out for any phrase number, but the chat model gets only phrases that the
// catalogue knows, because the text is looked up by that number.
void showChat(std::uint64_t userId, int phrase) {
  dispatchEvent(NTF_PRESET_CHAT, {userId, phrase});
  if (config::isValidChatText(phrase)) models().getChatModel()->chat(userId, config::getChatText(phrase));
}

}  // namespace

void OnlineGameChannel::OnNTFChat(const NTFChat& message) { showChat(message.send_user_id(), message.chat_msg_id()); }

void OnlineGameChannel::OnNTFVIPChat(const NTFVipChat& message) {
  showChat(message.send_user_id(), message.chat_msg_id());
}

// Only plays the expression between the two users. The player's own stock is corrected in
// OnACKUseProp, from the server's reply.
void OnlineGameChannel::OnNTFUseProp(const NTFUseProp& message) {
  dispatchEvent(NTF_EXEC_EXPRESSION, {userOrNobody(message.send_user_id()), userOrNobody(message.to_user_id()),
                                      message.prop_id(), wire::countOf(message.prop_num()), message.super_propv2()});
}

void OnlineGameChannel::OnACKUseProp(const ACKUseProp& message) {
  switch (PropResult(message.result_id())) {
    case PropResult::Used:
      // left_prop_num is what remains after the use, so it is stored as it is and nothing is
      // subtracted here.
      return models().getPropsModel()->updatePropNumByPropId(message.used_prop_id(), message.left_prop_num());
    case PropResult::TooFew:
      return dispatchEvent(NTF_USE_EXPRESSION_FAIL, "道具数量不足！");
    case PropResult::NotMember:
      return dispatchEvent(NTF_USE_EXPRESSION_FAIL, "您还不是会员偶！");
  }
}

// Results count from 1 and the table from 0: result 5 picks entry 4, which offers a membership.
// Results outside 1 to 7, including 0, show no dialog.
void OnlineGameChannel::OnACKKickOff(const ACKKickOff& message) {
  const int result = message.result_id();
  engine::log("MatchGame::OnACKKickOff >>> result={}", result);
  if (result < 1 || result > std::ssize(KICK_REFUSALS)) return;
  const KickRefusal& refusal = KICK_REFUSALS[result - 1];
  dispatchEvent(EVT_SHOW_KICK_DIALOG, {refusal.text, refusal.dialog});
}

// Tells the target of an attempt that failed; it does not remove anyone. Codes 1 to 6 are told,
// while 7 is left out because that target has already gone.
void OnlineGameChannel::OnNTFKickOff(const NTFKickOff& message) {
  engine::log("MatchGame::OnNTFKickOff >>> from={}, to={}", message.from_user_id(), message.to_user_id());
  if (message.code() >= 1 && message.code() <= LAST_REFUSAL_TOLD_TO_TARGET && isMe(message.to_user_id()))
    prompts::showToast(fmt::format("(星柚号){}想踢你离开，可惜没成功。", message.from_user_id()));
}

void OnlineGameChannel::OnACKGuessCards(const ACKGuessCards& message) {
  engine::log("GameChannel::OnACKGuessCards >>> result={}", message.result_id());
  dispatchEvent(RLT_GUESS_CARDS, message.result_id());
}

// The model's current game is updated whoever guessed, but an outcome is stored only for the
// player. getGuessInfo supplies the option for the guessed type, and the multiple, the number and
// the win are then overwritten from the message. Any result_id other than 0 counts as a win.
void OnlineGameChannel::OnNTFGuessCards(const NTFGuessCards& message) {
  engine::log("GameChannel::OnNTFGuessCards >>> {}", message.ShortDebugString());
  GuessCardsModel* guesses = models().getGuessCardsModel();
  guesses->updateGurGuessGame();
  if (isMe(message.user_id())) {
    ZZGUESSCARDS outcome = guesses->getGuessInfo(message.item().type());
    outcome.mul = message.item().mul();
    outcome.num = message.num();
    outcome.won = message.result_id() != 0;
    guesses->setGuessResult(outcome);
  }
  dispatchEvent(NTF_UPDATE_GUESS_CARDS);
}

void OnlineGameChannel::OnNTFGuessCardsList(const NTFGuessCardsList& message) {
  engine::log("GameChannel::OnNTFGuessCardsList >>> is_next_guessed={}", message.is_next_guessed());
  ZZNEXTGUESSCARD next;
  // Without a guess for the next deal, next keeps its defaults.
  if (message.has_guesstype())
    next = {.type = message.guesstype(),
            .num = message.guessnum(),
            .guessedgames = message.guessedgames(),
            .totalgames = message.totalgames()};

  // The number lists belong to the whole message, so each option gets its own copy of them.
  std::vector<ZZGUESSCARDS> options;
  for (const GuessCardsItem& item : message.items()) {
    options.push_back({.type = item.type(),
                       .name = item.discribe(),
                       .nums = listOf(message.nums()),
                       .totallist = listOf(message.totallist()),
                       .mul = item.mul()});
    // The message gives only the type of the player's guess; its name and multiple come from the
    // option of that type. With guesstype 3, the item of type 3 fills them in; if no item matches,
    // they keep their defaults.
    if (item.type() != next.type) continue;
    next.mul = item.mul();
    next.name = item.discribe();
  }
  models().getGuessCardsModel()->updateData(options, next);
}
