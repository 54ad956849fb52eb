// The entry tickets for tournaments that the player holds.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Records/Web/Props.h"

class TicketModel : public Model {
 public:
  TicketModel() : Model("TicketsDataModel") {}
  void reset() override { tickets_.clear(); }

  std::vector<PKMATCHTICKET> getTicketInfos() const { return tickets_; }
  void setTicketInfos(std::vector<PKMATCHTICKET> tickets);
  /// A new kind of ticket is added without notice.
  void increaseTicketNum(int id, int count);
  void decreaseTicketNum(int id, int count);

 private:
  std::vector<PKMATCHTICKET> tickets_;
};
