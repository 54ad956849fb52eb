/*
 * Puts each of the model's own fields back to its starting value.
 */
#include "Models/Account/AccountModel.h"

void AccountModel::reset() {
  safetyAction_ = safetyType_ = verifyType_ = 0;
  verifyToken_.clear();
  safetyToken_.clear();
  loginUserName_.clear();
}
