// Changes the player's own nickname, gender and stock face on the web server.
#pragma once

#include <string>

#include "Core/Controller.h"
#include "UI/WebRequest.h"

struct ProfileChange;

/// Each kind of change has at most one request in flight; the two that change the nickname count as one kind.
class ModifyController : public Controller {
 public:
  ModifyController();

  /// The message of the first rule that the nickname breaks, or empty when it passes.
  static std::string checkNickname(const std::string& nickname);

 private:
  void doModifyNick(const std::string& nickname);
  void doModifyFace(const std::string& face);
  void doModifyGender(int gender);
  void doModifyUserInfo(const ProfileChange& change);
  /// Raises the flag until the answer, whatever it says, then lets `request` deal with it.
  template <class Result, class OnSuccess>
  auto send(bool& busy, RequestOptions options, OnSuccess onSuccess);

  bool nickBusy_ = false;
  bool faceBusy_ = false;
  bool genderBusy_ = false;
};
