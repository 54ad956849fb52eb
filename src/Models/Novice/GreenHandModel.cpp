/*
 * Picks the first novice room matching the app's play type, or an empty one.
 */
#include "Models/Novice/GreenHandModel.h"

#include "Models/AppModel.h"
#include "Models/Lookup.h"

PKROOM GreenHandModel::getCurrentRoom() const {
  return firstOrEmpty(greenHandConfig_.rooms, static_cast<int>(models().getPlayType()), &PKROOM::playtype);
}
