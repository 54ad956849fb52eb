// The player's real-name registration, as the web server last reported it.
#pragma once

#include "Core/Model.h"
#include "Records/Web/Users.h"

namespace RealNameStatus {
inline constexpr int Unregistered = 0;
inline constexpr int UnderReview = 1;
inline constexpr int Verified = 2;
inline constexpr int Rejected = 3;
}  // namespace RealNameStatus

class RealNameModel : public Model {
 public:
  RealNameModel() : Model("RealNameModel") {}
  void reset() override { realNameInfo_ = {}; }

  REALNAMEINFO getRealNameInfo() const { return realNameInfo_; }
  void setRealNameInfo(REALNAMEINFO value) { realNameInfo_ = std::move(value); }
  int getStatus() const { return realNameInfo_.status; }
  /// A name that is still under review counts.
  bool isRealName() const {
    return getStatus() == RealNameStatus::UnderReview || getStatus() == RealNameStatus::Verified;
  }

 private:
  REALNAMEINFO realNameInfo_;
};
