// The owner of all models, which also knows where the player is.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Records/Places.h"
#include "Records/TableMode.h"

// Forward declarations are enough here, because the getters only pass pointers on. Code that uses
// a model includes that model's header, and a caller of add needs the full type for the new and
// for the conversion to Model*.
class Model;
class AccountModel;
class ActivityModel;
class AttachedGameModel;
class BetModel;
class ChatModel;
class ChestModel;
class ExchangeModel;
class ExcusiveGiftModel;
class FreeChargeModel;
class FreeMoneyModel;
class GameModel;
class GameVideoModel;
class GreenHandModel;
class GuessCardsModel;
class HornModel;
class LocalStorageModel;
class MailModel;
class MatchModel;
class MeetingGiftModel;
class MoreGameModel;
class OfflineModel;
class OnlineModel;
class PreloadModel;
class PrivyModel;
class PropsModel;
class RankModel;
class RealNameModel;
class RecommendModel;
class RemoteModel;
class RewardPurchaseModel;
class RoomModel;
class ShopModel;
class SignModel;
class TableModel;
class TaskModel;
class TicketModel;
class UserComebackModel;
class UserModel;
class UserShowInfoModel;
class VIPModel;

// Keeps each model in two places: as a typed pointer in a tuple, from which the getters pick it by
// type at compile time, and as an owned base pointer in a vector, which settles its lifetime.
// Beside them stand the scene, room type and room id. A change of scene resets the latter two, so
// a caller sets the scene first and the room after it.
class AppModel {
 public:
  // Constructor and destructor are defined in the source file, where Model is a complete type; the
  // vector of unique_ptr needs that to delete its elements.
  AppModel();
  ~AppModel();
  // The object stays with engine::shared; callers borrow the pointer and must not delete it.
  static AppModel* getInstance();

  /// Creates the models of this folder in their fixed order. A later call does nothing.
  void initialize();
  /// Creates one model unless it exists. Start-up uses it for those that live in later folders.
  template <class T>
  void add() {
    // A reference to the slot, so the assignment below stores the new model in the tuple. A type
    // without a slot does not compile.
    T*& model = std::get<T*>(models_);
    // Keeping the existing model leaves the pointers that others already hold valid.
    if (model) return;
    // The slot is filled before adopt runs init, so a model can find itself through its getter
    // during init. Models added later are still null at that point, which makes the order of the
    // add calls matter to any init that looks for another model.
    model = new T;
    adopt(model);
  }

  SCENE_TYPE getSceneType() const { return sceneType_; }
  /// Going to another scene forgets the room.
  void setSceneType(SCENE_TYPE type);
  /// Whether the scene on view was built again over itself, as the home is when a page over the hall goes back to it.
  bool isSceneBuiltAgain() const { return sceneBuiltAgain_; }
  ROOMTYPE getRoomType() const { return roomType_; }
  // Call it after setSceneType, which puts the type back to Offline on a move to another scene.
  void setRoomType(ROOMTYPE type) { roomType_ = type; }
  /// The mode of the table on view, or of the last one; for the windows over a table, which its widgets are not.
  const TableMode& getTableMode() const { return tableMode_; }
  // Unlike the room, the mode outlives a change of scene: setSceneType does not touch it.
  void setTableMode(TableMode mode) { tableMode_ = std::move(mode); }
  PLAYTYPE getPlayType() const { return playType_; }
  // Also left alone by setSceneType, so the last value set stays until the next call.
  void setPlayType(PLAYTYPE type) { playType_ = type; }
  /// `NO_ROOM` when no room is chosen.
  int getRoomId() const { return roomId_; }
  // Set it after the scene, for the same reason as the room type.
  void setRoomId(int id) { roomId_ = id; }
  /// Whether the scene on view is `scene`, in the room `roomId` of the type `room`.
  bool isAt(SCENE_TYPE scene, ROOMTYPE room, int roomId) const {
    // All three must match. Right after a move to another scene this holds only for Offline with
    // `NO_ROOM`, until the room is set again.
    return sceneType_ == scene && roomType_ == room && roomId_ == roomId;
  }
  std::string getSessionKey() const { return sessionKey_; }
  void setSessionKey(std::string key) { sessionKey_ = std::move(key); }

  // This getter and those below return null until the model in question has been created, so code
  // that may run during start-up has to check. The pointer is borrowed: the vector of owned models
  // deletes it.
  PreloadModel* getPreloadModel() const { return std::get<PreloadModel*>(models_); }
  LocalStorageModel* getLocalStorageModel() const { return std::get<LocalStorageModel*>(models_); }
  OfflineModel* getOfflineModel() const { return std::get<OfflineModel*>(models_); }
  GameModel* getGameModel() const { return std::get<GameModel*>(models_); }
  UserModel* getUserModel() const { return std::get<UserModel*>(models_); }
  RemoteModel* getRemoteModel() const { return std::get<RemoteModel*>(models_); }
  RoomModel* getRoomModel() const { return std::get<RoomModel*>(models_); }
  TableModel* getTableModel() const { return std::get<TableModel*>(models_); }
  OnlineModel* getOnlineModel() const { return std::get<OnlineModel*>(models_); }
  SignModel* getSignModel() const { return std::get<SignModel*>(models_); }
  FreeMoneyModel* getFreeMoneyModel() const { return std::get<FreeMoneyModel*>(models_); }
  PrivyModel* getPrivyModel() const { return std::get<PrivyModel*>(models_); }
  TaskModel* getTaskModel() const { return std::get<TaskModel*>(models_); }
  ChatModel* getChatModel() const { return std::get<ChatModel*>(models_); }
  MoreGameModel* getMoreGameModel() const { return std::get<MoreGameModel*>(models_); }
  RankModel* getRankModel() const { return std::get<RankModel*>(models_); }
  HornModel* getHornModel() const { return std::get<HornModel*>(models_); }
  PropsModel* getPropsModel() const { return std::get<PropsModel*>(models_); }
  RecommendModel* getRecommendModel() const { return std::get<RecommendModel*>(models_); }
  ShopModel* getShopModel() const { return std::get<ShopModel*>(models_); }
  ExchangeModel* getExchangeModel() const { return std::get<ExchangeModel*>(models_); }
  MailModel* getMailModel() const { return std::get<MailModel*>(models_); }
  ChestModel* getChestModel() const { return std::get<ChestModel*>(models_); }
  VIPModel* getVIPModel() const { return std::get<VIPModel*>(models_); }
  UserShowInfoModel* getUserShowInfoModel() const { return std::get<UserShowInfoModel*>(models_); }
  RewardPurchaseModel* getRewardPurchaseModel() const { return std::get<RewardPurchaseModel*>(models_); }
  FreeChargeModel* getFreeChargeModel() const { return std::get<FreeChargeModel*>(models_); }
  BetModel* getBetModel() const { return std::get<BetModel*>(models_); }
  MatchModel* getMatchModel() const { return std::get<MatchModel*>(models_); }
  TicketModel* getTicketModel() const { return std::get<TicketModel*>(models_); }
  ExcusiveGiftModel* getExcusiveGiftModel() const { return std::get<ExcusiveGiftModel*>(models_); }
  RealNameModel* getRealNameModel() const { return std::get<RealNameModel*>(models_); }
  MeetingGiftModel* getMeetingGiftModel() const { return std::get<MeetingGiftModel*>(models_); }
  GreenHandModel* getGreenHandModel() const { return std::get<GreenHandModel*>(models_); }
  GuessCardsModel* getGuessCardsModel() const { return std::get<GuessCardsModel*>(models_); }
  ActivityModel* getActivityModel() const { return std::get<ActivityModel*>(models_); }
  AttachedGameModel* getAttachedGameModel() const { return std::get<AttachedGameModel*>(models_); }
  GameVideoModel* getGameVideoModel() const { return std::get<GameVideoModel*>(models_); }
  UserComebackModel* getUserComebackModel() const { return std::get<UserComebackModel*>(models_); }
  AccountModel* getAccountModel() const { return std::get<AccountModel*>(models_); }

 private:
  // Takes ownership of the pointer first and then runs init. It is no template, so only the source
  // file needs the full Model type; add calls it once for each model it creates.
  void adopt(Model* model);

  // Lookup by type needs each type to appear exactly once. The slots start out null, which add
  // reads as not yet created. A new model needs a forward declaration, a slot and a getter; the
  // place of its slot has no effect on the order of creation.
  std::tuple<PreloadModel*, LocalStorageModel*, OfflineModel*, GameModel*, UserModel*, RemoteModel*, RoomModel*,
             TableModel*, OnlineModel*, SignModel*, FreeMoneyModel*, PrivyModel*, TaskModel*, ChatModel*,
             MoreGameModel*, RankModel*, HornModel*, PropsModel*, RecommendModel*, ShopModel*, ExchangeModel*,
             MailModel*, ChestModel*, VIPModel*, UserShowInfoModel*, RewardPurchaseModel*, FreeChargeModel*, BetModel*,
             MatchModel*, TicketModel*, ExcusiveGiftModel*, RealNameModel*, MeetingGiftModel*, GreenHandModel*,
             GuessCardsModel*, ActivityModel*, AttachedGameModel*, GameVideoModel*, UserComebackModel*, AccountModel*>
      models_;
  // In the order of creation, which the destructor walks from the back.
  std::vector<std::unique_ptr<Model>> owned_;
  SCENE_TYPE sceneType_ = SCENE_TYPE::Logo;
  // Rewritten by each call of setSceneType. Since the scene starts as Logo, a first call with Logo
  // already counts as built again, and one with another type does not.
  bool sceneBuiltAgain_ = false;
  ROOMTYPE roomType_ = ROOMTYPE::Offline;
  PLAYTYPE playType_ = PLAYTYPE::None;
  TableMode tableMode_;
  // Changes together with the room type when the scene does, so that an id is not carried into a
  // scene it was not chosen for.
  int roomId_ = NO_ROOM;
  std::string sessionKey_;
};

/// Short for the run's owner: `models().getGameModel()`.
inline AppModel& models() { return *AppModel::getInstance(); }
