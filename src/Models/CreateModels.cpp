// The order in which the models are created: each may use those before it in its `init`.
#include "Models/Account/AccountModel.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/GameModel.h"
#include "Models/Hall/MoreGameModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/Match/TicketModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/OfflineModel.h"
#include "Models/PreloadModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/ExcusiveGiftModel.h"
#include "Models/Rewards/FreeChargeModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/SignModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/Social/HornModel.h"
#include "Models/Social/MailModel.h"
#include "Models/Social/RankModel.h"
#include "Models/Social/RecommendModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"

// The sequence of calls is a dependency order: moving a line up can put a model ahead of one that
// its init reads. A new model goes below each model its init uses. The credit functions take their
// models from models(), so they can be used only after the models they need have been added here.
void AppModel::initialize() {
  add<PreloadModel>();
  add<LocalStorageModel>();
  add<OfflineModel>();
  add<GameModel>();
  add<UserModel>();
  // Later models lean on this one: PropsModel::setPropInfos marks the prop data as present here,
  // and credit::prize asks it for a new task list.
  add<RemoteModel>();
  add<RoomModel>();
  add<TableModel>();
  add<SignModel>();
  add<FreeMoneyModel>();
  add<PrivyModel>();
  add<TaskModel>();
  add<ChatModel>();
  add<MoreGameModel>();
  add<RankModel>();
  add<HornModel>();
  add<PropsModel>();
  add<RecommendModel>();
  add<ShopModel>();
  // Has no init of its own and calls no other model, so its place depends on nothing above it.
  add<ExchangeModel>();
  add<MailModel>();
  add<ChestModel>();
  add<VIPModel>();
  add<UserShowInfoModel>();
  add<RewardPurchaseModel>();
  add<FreeChargeModel>();
  add<BetModel>();
  add<MatchModel>();
  // Holds the tickets apart from the props: credit::byType sends entries of the ticket kind here
  // and counted or timed ones to PropsModel.
  add<TicketModel>();
  add<ExcusiveGiftModel>();
  add<RealNameModel>();
  add<MeetingGiftModel>();
  add<GreenHandModel>();
  add<GuessCardsModel>();
  add<ActivityModel>();
  add<AttachedGameModel>();
  add<GameVideoModel>();
  add<UserComebackModel>();
  add<AccountModel>();
}
