// The name of the current login, and the state of one account-security session.
#pragma once

#include <string>

#include "Core/Model.h"

class AccountModel : public Model {
 public:
  AccountModel() : Model("AccountModel") {}
  void reset() override;

  /// The protected action that the player has started.
  int getSafetyAction() const { return safetyAction_; }
  void setSafetyAction(int value) { safetyAction_ = value; }
  int getSafetyType() const { return safetyType_; }
  void setSafetyType(int value) { safetyType_ = value; }
  /// Whether the player proves the identity by phone or by e-mail.
  int getVerifyType() const { return verifyType_; }
  void setVerifyType(int value) { verifyType_ = value; }
  /// Of the verification under way.
  std::string getVerifyToken() const { return verifyToken_; }
  void setVerifyToken(std::string value) { verifyToken_ = std::move(value); }
  /// Proves a finished verification.
  std::string getSafetyToken() const { return safetyToken_; }
  void setSafetyToken(std::string value) { safetyToken_ = std::move(value); }
  std::string getLoginUserName() const { return loginUserName_; }
  void setLoginUserName(std::string value) { loginUserName_ = std::move(value); }

 private:
  int safetyAction_ = 0;
  int safetyType_ = 0;
  int verifyType_ = 0;
  std::string verifyToken_;
  std::string safetyToken_;
  std::string loginUserName_;
};
