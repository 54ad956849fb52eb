/*
 * Builds the broadcast input row inside a card given by the caller and ties it to two models: the
 * stored chat text, which serves as the draft, and the prop count behind the badge. Edits go to
 * the store as they happen, so a row built later starts with the same words. The count is not
 * watched here, so the owner must call updateCount() when it changes.
 */
#include "Features/Social/Horns/HornInput.h"

#include <algorithm>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Money.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/PropIds.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace horns {
namespace {

constexpr Color PLACEHOLDER{166, 166, 166};
constexpr int MOST_CHARACTERS = 30;

}  // namespace

Action wiggle() {
  // The moves add up to zero (5, three times 10 out and back, then -5), so the node ends each
  // round where it began and does not creep over time.
  return act::forever(
      act::sequence(act::moveBy(0.05f, {5, 0}),
                    act::repeat(3, act::sequence(act::moveBy(0.1f, {10, 0}), act::moveBy(0.1f, {-10, 0}))),
                    act::moveBy(0.05f, {-5, 0}), act::delay(10)));
}

int held() { return models().getPropsModel()->getPropNum(PropId::Horn); }

InputRow::InputRow(Node* card, const InputRowLook& look, std::function<void()> onHorn, bool silentHorn) {
  auto* input =
      place(nineSlice("bg/bg_horn_edit.png", look.background)).anchor(Anchor::Left).at(look.backgroundAt).in(card);
  edit_ = place(create<EditBox>(look.box, nineSlice("bg/bg_editarea.png", look.box).get(), 30))
              .anchor(Anchor::Left)
              .at(look.boxInset, input->height() / 2)
              .in(input);
  edit_->setTextColor(Color::Black);
  edit_->setPlaceholder("请输入全服广播信息", PLACEHOLDER);
  edit_->setMaxLength(MOST_CHARACTERS);
  // The draft goes in before onChange is attached, so restoring it does not write it back to the
  // store.
  if (auto draft = models().getLocalStorageModel()->getChatText(); !draft.empty()) edit_->setText(draft);
  edit_->onChange = [](const std::string& text) { models().getLocalStorageModel()->setChatText(text); };

  auto horn = create<TintButton>(sprite("props/icon_prop_horn.png").get(),
                                 [onHorn = std::move(onHorn)](MenuItem*) { onHorn(); });
  if (silentHorn) horn->setSilent();
  horn->setPressedTint(Color::White);
  place(horn).at(look.hornAt).scale(0.86f).run(wiggle()).inMenuOf(card);
  // A child of the horn, so the badge shakes along with it.
  badge_ = place(nineSlice("notice/notice_num.png", {40, 40})).at(look.badgeAt).in(horn.get());
  count_ = place(label("", 25)).anchor(Anchor::Left).in(badge_);
  updateCount();
}

std::string InputRow::text() const { return edit_->text(); }

void InputRow::setWords(const std::string& words) {
  edit_->setText(words);
  models().getLocalStorageModel()->setChatText(words);
}

void InputRow::updateCount() {
  count_->setText(config::getCalculateMoney(std::max(0, held())));
  // The 25 extra leave 13 to the left of the text and 12 to its right: a text 40 wide gets a badge
  // of 65. The 12 extra in height leave 6 above and below.
  badge_->setSize(count_->width() + 25, count_->height() + 12);
  count_->setPosition(13, count_->height() / 2 + 6);
}

}  // namespace horns
