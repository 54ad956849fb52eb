// The exclusive gifts: what they hold and which are still to be had.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Gifts.h"

class ExcusiveGiftModel : public Model {
 public:
  ExcusiveGiftModel() : Model("ExcusiveGiftModel") {}
  void reset() override;

  std::vector<EXCUSIVEGIFTINFO> getExcusiveGifts() const { return excusiveGifts_; }
  void setExcusiveGifts(std::vector<EXCUSIVEGIFTINFO> value) { excusiveGifts_ = std::move(value); }
  /// A gift that the server did not list counts as received.
  bool checkGIftHasReceive(int id) const;
  void setGiftHasReceive(int id);
  /// The gift that the detail window shows.
  EXCUSIVEGIFTINFO getCurrInfo() const { return currInfo_; }
  void setCurrInfo(EXCUSIVEGIFTINFO value) { currInfo_ = std::move(value); }

 private:
  std::vector<EXCUSIVEGIFTINFO> excusiveGifts_;
  EXCUSIVEGIFTINFO currInfo_;
};
