// The state of the daily sign-in, as the web server last reported it.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/SignIn.h"

/// The values of a step award's `status`.
namespace SignStep {
inline constexpr int NotAchieved = 0;
inline constexpr int Claimable = 1;
inline constexpr int Claimed = 2;
}  // namespace SignStep

class SignModel : public Model {
 public:
  SignModel() : Model("SignModel") {}
  void reset() override;

  /// True until the server says otherwise, so that nothing prompts the player before.
  bool getSigned() const { return signed_; }
  void setSigned(bool value) { signed_ = value; }
  ZZSIGNDATA getSignData() const { return signData_; }
  void setSignData(ZZSIGNDATA data);
  /// The days of this week, today included, that were not signed.
  int getDropSignNum() const;
  void updateStepAwardInfo(std::vector<ZZSIGNSTEPAWARDDATA> steps) { signData_.stepsign_award = std::move(steps); }
  /// What the last step claimed has paid.
  std::vector<ZZPROPINFO> getStepAwards() const { return stepAwards_; }
  void setStepAwards(std::vector<ZZPROPINFO> value) { stepAwards_ = std::move(value); }

 private:
  bool signed_ = true;
  ZZSIGNDATA signData_;
  std::vector<ZZPROPINFO> stepAwards_;
};
