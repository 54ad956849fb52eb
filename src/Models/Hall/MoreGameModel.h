// The maker's other games: the first is featured, the others are listed.
#pragma once

#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Invitations.h"

class MoreGameModel : public Model {
 public:
  /// The id of the "coming soon" entry that closes the list.
  static constexpr int PLACEHOLDER_ID = -65535;

  MoreGameModel() : Model("MoreGameModel") {}
  void reset() override { games_.clear(); }

  void setGameInfo(std::vector<ZZMOREGAME> games) { games_ = std::move(games); }
  ZZMOREGAME getRecommendInfo() const;
  std::vector<ZZMOREGAME> getListGameInfo() const;
  std::string getPackageByID(int id) const;
  std::string getDownloadByID(int id) const;

 private:
  std::vector<ZZMOREGAME> games_;
};
