/*
 * Writes an amount or a score into a label, lending it the score colour and keeping the money
 * colour meanwhile.
 */
#include "UI/Numbers/MoneyCom.h"

#include "Models/Config/Money.h"

using namespace engine;

MoneyCom::MoneyCom(std::uint64_t amount, float fontSize, Color color, bool shortForm)
    : Label("", fontSize), shortForm_(shortForm) {
  setColor(color);
  updateMoney(amount);
}

MoneyCom::MoneyCom(std::uint64_t amount, std::string_view fontFile, Color color, bool shortForm)
    : Label("", fontFile), shortForm_(shortForm) {
  if (fontFile == "txt/fnt_blue_1.fnt") setKerning(1);
  setColor(color);
  updateMoney(amount);
}

void MoneyCom::updateMoney(std::uint64_t amount, bool oneDecimal) {
  // Taking the saved colour also empties it, so a colour set later survives the next amount.
  if (auto color = std::exchange(moneyColor_, std::nullopt)) setColor(*color);
  setText(calculateMoneyNum(amount, oneDecimal));
}

void MoneyCom::updateScore(std::int64_t score) {
  // Saved only at the first of several scores; the second would otherwise save the score colour.
  if (!moneyColor_) moneyColor_ = color();
  setColor({25, 236, 255});
  setText(std::to_string(score));
}

std::string MoneyCom::calculateMoneyNum(std::uint64_t amount, bool oneDecimal) const {
  if (!shortForm_) return std::to_string(amount);
  return oneDecimal ? config::getOnePointCalculateMoney(amount) : config::getCalculateMoney(amount);
}
