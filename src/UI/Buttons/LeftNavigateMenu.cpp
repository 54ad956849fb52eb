/*
 * Keeps the items of all left menus in one shared list of weak references, which is how a static
 * call can change the selection in each of them. A tap selects by tag first and then runs the
 * entry's own handler.
 */
#include "UI/Buttons/LeftNavigateMenu.h"

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

/// The selected entry cannot be tapped, so its picture is the button's disabled look.
class LeftNavigateMenuItem : public Button {
 public:
  explicit LeftNavigateMenuItem(const ZZLEFTNAVIGATEMENU& entry)
      : Button(entry.normal, nullptr, entry.selected, entry.onTap) {
    setPosition(entry.position);
    setTag(entry.id);
  }

  void setSelected(bool selected) { setEnabled(!selected); }
};

struct AllItems : std::vector<WeakRef<LeftNavigateMenuItem>> {};

}  // namespace

LeftNavigateMenu::LeftNavigateMenu(const std::vector<ZZLEFTNAVIGATEMENU>& entries, int selectedId) {
  // Drops the items of menus that are gone, so the list does not grow with each menu opened.
  std::erase_if(shared<AllItems>(), [](const auto& item) { return item.isFreed(); });
  Menu* items = place(menu()).in(this);
  // Works on a copy of the entry, since its handler is wrapped below and the caller's list must
  // stay as it is.
  for (ZZLEFTNAVIGATEMENU entry : entries) {
    entry.onTap = [onTap = entry.onTap](MenuItem* item) {
      playClick();
      onClickMenu(item->tag());
      onTap(item);
    };
    shared<AllItems>().push_back(place(create<LeftNavigateMenuItem>(entry)).in(items));
  }
  onClickMenu(selectedId);
}

void LeftNavigateMenu::onClickMenu(int id) {
  for (LeftNavigateMenuItem* item : shared<AllItems>())
    if (item) item->setSelected(item->tag() == id);
}
