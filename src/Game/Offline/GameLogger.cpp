/*
 * Turns the cards of a computer's burial into text and posts it to the collector address in the
 * settings. Each piece of text is a request of its own, tagged with the start of the stored device
 * id, and an empty reply handler is passed with it.
 */
#include "Game/Offline/GameLogger.h"

#include <fmt/format.h>

#include "Core/Util/WebVariables.h"
#include "LocalStorage/ReaderWriter.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Settings/Settings.h"
#include "Records/Names.h"
#include "Rules/Cards/RuleDeck.h"

namespace GameLogger {
namespace {

constexpr int kDeviceIdPrefix = 8;

std::string cardName(int id) {
  return fmt::format("{}{}", game::nameAt(game::SUIT_NAMES, card::suit(id)),
                     game::nameAt(game::FACE_NAMES, card::face(id)));
}

std::string cardIdsTransformString(const std::vector<int>& cards) {
  std::string text;
  for (int each : cards) text += fmt::format("{}, ", card::id(each));
  return text;
}

std::string cardIdsTransformVisibleString(const CardIds& ids) {
  std::string text;
  for (int id : ids) text += cardName(id) + ' ';
  return text;
}

// One line for each group of the deck, with the number of copies in brackets after the card: a seq
// held twice reads as its name followed by [2].
std::string deckTransformVisibleString(const ZZHANDDECK& deck) {
  std::string text;
  for (const auto& [suit, counts] : deck.groups) {
    for (const auto& [seq, copies] : counts) text += fmt::format("{}[{}] ", cardName(seq), copies);
    text += '\n';
  }
  return text;
}

void writeGamelog(const std::string& text) {
  // A stored id shorter than the prefix is used whole, since substr stops at the end of the
  // string.
  const std::string device = util::ReaderWriter::LoadStringFromXML("DeviceID").substr(0, kDeviceIdPrefix);
  engine::http().send(engine::HttpKind::Reply,
                      {settings().burialLogAddress + "/gamelogger", engine::HttpMethod::Post,
                       WebVariables{{"seq", device}, {"content", text}}.toURLEncodedString()},
                      {});
}

}  // namespace

void writeBurial(const ZZHANDDECK& hand, const CardIds& bottomBefore, const CardIds& bottomAfter) {
  // Checked before the hand is turned into text, so without an address the burial costs nothing
  // more.
  if (settings().burialLogAddress.empty()) return;
  writeGamelog("扣底前手牌: " + cardIdsTransformString(RuleDeck::getSeqsAllFromDeck(hand)));
  writeGamelog("扣底前手牌可视: " + deckTransformVisibleString(hand));
  writeGamelog("扣底前底牌: " + cardIdsTransformString(bottomBefore));
  writeGamelog("扣底后底牌: " + cardIdsTransformVisibleString(bottomAfter));
}

}  // namespace GameLogger
