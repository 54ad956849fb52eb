// Enters the home scene, and turns the choice of a kind of room into what its row does.
#pragma once

#include "Core/Controller.h"
#include "Records/Places.h"

class HomeController : public Controller {
 public:
  HomeController();

 private:
  void onEnterHome();
  void autoLogin();
  void doEnterRoom(ROOMTYPE type);
};
