// Keeps the users' profiles up to date from the web server.
#pragma once

#include "Core/Controller.h"
#include "Features/Account/Profiles/UserQueue.h"
#include "Records/Web/Users.h"

struct UserUpdate;

class UserController : public Controller {
 public:
  UserController();

 private:
  void doNewUser(std::uint64_t userId);
  void doUpdateUser(const UserUpdate& request);
  void getUserInfo(const UserQueue::UserIds& userIds);
  void getGameInfo(const UserQueue::UserIds& userIds);
  void onGetUserInfoComplete(const GetUserInfoResult& result, bool autoBuy);

  RefPtr<UserQueue> userInfoQueue_;
  RefPtr<UserQueue> gameInfoQueue_;
  /// The coins that are about to show were bought to pay for a prop.
  bool autoBuy_ = false;
};
