/*
 * Stores the rows and factories that areas register and answers lookups over them by name, button,
 * cell or room type. A new hall entry or pop-up step first removes those it replaces, so a lookup
 * can take the first match. Plain lookups quietly return null for an unknown key, while creating
 * by name or entering a room also reports it through `unregistered`. Row pointers handed out lead
 * into the containers, so a later registration can invalidate them.
 */
#include "Core/Registry.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

void unregistered(std::string_view kind, std::string_view name) {
  engine::log("no {} is registered as \"{}\"", kind, name);
#ifndef NDEBUG
  throw std::logic_error(fmt::format("no {} is registered as \"{}\"", kind, name));
#endif
}

}  // namespace

std::vector<RefPtr<Controller>> Registry::createControllers() const {
  std::vector<RefPtr<Controller>> controllers;
  for (const auto& factory : controllers_) controllers.push_back(factory());
  return controllers;
}

bool Registry::has(std::string_view name) const { return mediators_.contains(name) || addOns_.contains(name); }

RefPtr<Mediator> Registry::createMediator(std::string_view name) const {
  auto factory = mediators_.find(name);
  if (factory == mediators_.end()) return unregistered("mediator", name), nullptr;
  return factory->second();
}

RefPtr<engine::Node> Registry::createAddOn(std::string_view name, const Value& argument) const {
  auto factory = addOns_.find(name);
  if (factory == addOns_.end()) return unregistered("add-on", name), nullptr;
  return factory->second(argument);
}

TableMode Registry::createTableMode(ROOMTYPE room) const {
  auto row = rooms_.find(room);
  // A row without a table factory counts as missing too. `room` replaces whole rows, so it also
  // drops a factory set earlier by `tableMode`.
  if (row == rooms_.end() || !row->second.table)
    return unregistered("table mode", std::to_string(static_cast<int>(room))), TableMode{};
  return row->second.table();
}

const RoomRow* Registry::enteredRoom(ROOMTYPE room) const {
  const RoomRow* row = this->room(room);
  if (!row) unregistered("room type", std::to_string(static_cast<int>(room)));
  return row;
}

void Registry::notify(std::function<void()> LifeCycleObserver::*turn) const {
  for (const LifeCycleObserver& observer : observers_) {
    if (observer.*turn) (observer.*turn)();
  }
}

void RegistryRows::hallEntry(HallEntry entry) {
  std::erase_if(hallEntries_, [&entry](const HallEntry& earlier) {
    // One shared key is enough to drop an earlier entry whole, so a new entry with a button and a
    // cell can remove two. Unset keys are ruled out first, or two entries without a cell would
    // count as equal and replace each other.
    return (entry.button != HallEntry::NO_BUTTON && earlier.button == entry.button) ||
           (entry.cell && earlier.cell == entry.cell) || (entry.play && earlier.play == entry.play);
  });
  hallEntries_.push_back(std::move(entry));
}

void RegistryRows::popUpStep(PopUpStep step) {
  std::erase_if(popUpSteps_, [&step](const PopUpStep& earlier) { return earlier.name == step.name; });
  // Keeps the list sorted, with equal orders in the order they were added: into 10, 20, 20 a new
  // 20 goes last and a 15 goes second.
  auto after = std::ranges::upper_bound(popUpSteps_, step.order, {}, &PopUpStep::order);
  popUpSteps_.insert(after, std::move(step));
}

const HallEntry* RegistryRows::hallButton(int button) const {
  auto entry = std::ranges::find(hallEntries_, button, &HallEntry::button);
  // Entries without a button hold `NO_BUTTON`, so a search for that value could find one of them.
  return entry == hallEntries_.end() || button == HallEntry::NO_BUTTON ? nullptr : &*entry;
}

const HallEntry* RegistryRows::hallCell(NavigateCellType cell) const {
  auto entry = std::ranges::find(hallEntries_, std::optional(cell), &HallEntry::cell);
  return entry == hallEntries_.end() ? nullptr : &*entry;
}

const HallEntry* RegistryRows::hallPlay(PLAYERTYPE play) const {
  auto entry = std::ranges::find(hallEntries_, std::optional(play), &HallEntry::play);
  return entry == hallEntries_.end() ? nullptr : &*entry;
}

const RegistryRows::LinkHandler* RegistryRows::innerLink(INNER_TYPE type) const {
  auto handler = innerLinks_.find(type);
  return handler == innerLinks_.end() ? nullptr : &handler->second;
}

std::vector<std::string_view> RegistryRows::companions(const CompanionPlace& place) const {
  std::vector<std::string_view> names;
  for (const CompanionRow& row : companions_) {
    const CompanionPlace& at = row.place;
    if (at.kind != place.kind) continue;
    if (at.kind == CompanionPlace::Scene && at.scene != place.scene) continue;
    // A row for one room type needs that very type: a place without a room gets only the rows that
    // name none.
    if (at.room && at.room != place.room) continue;
    names.emplace_back(row.name);
  }
  return names;
}

std::vector<std::string_view> RegistryRows::tableCompanions(std::optional<ROOMTYPE> room, const TableMode& mode) const {
  const RoomRow* row = room ? this->room(*room) : nullptr;
  const auto goneWithout = [row](std::string_view name) {
    return row && std::ranges::find(row->tableGoesWithout, name) != row->tableGoesWithout.end();
  };
  std::vector<std::string_view> names;
  for (const CompanionRow& companion : companions_) {
    const CompanionPlace& at = companion.place;
    if (at.kind != CompanionPlace::Table) continue;
    // A row bound to a room type is judged by that alone, so neither `fits` nor `tableGoesWithout`
    // can drop it; with no room given it never matches.
    const bool fits = at.room ? at.room == room : (!at.fits || at.fits(mode)) && !goneWithout(companion.name);
    if (fits) names.emplace_back(companion.name);
  }
  return names;
}

Registry& registry() { return engine::shared<Registry>(); }

const RoomRow* RegistryRows::room(ROOMTYPE room) const {
  auto row = rooms_.find(room);
  return row == rooms_.end() ? nullptr : &row->second;
}

bool RegistryRows::followRoomLink(INNER_TYPE type, int param) const {
  const RoomLink* anyChoice = nullptr;
  for (const auto& [room, row] : rooms_) {
    for (const RoomLink& link : row.links) {
      if (link.type != type) continue;
      if (link.param == param) return link.follow(), true;
      // Held back until all rows are searched, since a later one may name the exact choice. With
      // one link for 3 and one for any choice, 3 follows the first and 7 the second; of several
      // for any choice, the last one found is used.
      if (!link.param) anyChoice = &link;
    }
  }
  if (!anyChoice) return false;
  anyChoice->follow();
  return true;
}

bool RegistryRows::findsTableLater(const PKROOM& room) const {
  const RoomRow* row = this->room(roomTypeOf(room));
  return row && row->tableFoundLater && row->tableFoundLater(room);
}
