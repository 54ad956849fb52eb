#include "UI/Messages/PromptText.h"

#include <climits>

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "UI/Dialogs/BoxDialog.h"
#include "UI/Widgets/SharedNode.h"

using namespace engine;

namespace {

class PromptTextSprite : public Node {
 public:
  static constexpr int TAG = 3003;

  PromptTextSprite() {
    place(this).tag(TAG).z(INT_MAX).scale(fitScale()).cascading();
    // The picture is translucent by itself; any fainter and a busy screen shows through the text.
    background_ = place(create<NineSlice>("bg/bg_prompt.png", Rect(11, 11, 1, 1))).in(this);
    label_ = place(label("", 30)).in(this);
  }

  /// Where it was asked to stand, before it stepped aside.
  float wantedY = 0;

  void Prompt(std::string_view text, int seconds) {
    constexpr float PADDING = 32, WIDEST = 1100;
    place(label_).wrapped(Label::measure(text, 30) > WIDEST ? WIDEST : 0, Align::Center);
    label_->setText(std::string(text));
    background_->setSize(std::max(label_->width() + 1.5f * PADDING, background_->picture().size().width),
                         label_->height() + PADDING);
    stopActions();
    place(this).visible(true).opacity(255).run(act::sequence(act::delay(seconds), act::fadeOut(0.5), act::hide()));
  }

  void Hide() {
    stopActions();
    setVisible(false);
  }

 private:
  NineSlice* background_;
  Label* label_;
};

/// Half a one-line toast's height, and its distance from a dialog, in design units.
constexpr float TOAST_HALF_HEIGHT = 31, DIALOG_GAP = 12;
/// How far above the middle the banner starts its drop, at half its size, in design units.
constexpr float BANNER_DROP = 100;

/// The dialog drawn last under the node, if any is shown.
const BoxDialog* topDialog(const Node* node) {
  const auto& children = node->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!(*child)->isVisible()) continue;
    if (const auto* dialog = dynamic_cast<const BoxDialog*>(child->get())) return dialog;
    if (const BoxDialog* inner = topDialog(child->get())) return inner;
  }
  return nullptr;
}

/// A toast stands clear of the box, above it or else below it, where there is room.
float clearOf(const Rect& box, float y) {
  const float half = TOAST_HALF_HEIGHT * fitScale(), gap = DIALOG_GAP * fitScale();
  if (y + half < box.y || y - half > box.top()) return y;
  if (box.top() + gap + 2 * half <= device().height) return box.top() + gap + half;
  if (box.y - gap - 2 * half >= 0) return box.y - gap - half;
  return y;
}

/// Where the banner drops, from half its size above the middle to its whole size in the middle, while it is shown.
/// It grows faster than it drops, so that early in the drop it stands higher than where it starts: never higher than
/// it would at its whole size where it starts.
std::optional<Rect> bannerBox() {
  const PromptTextLayer* banner = PromptTextLayer::getInstance();
  if (!banner->parent() || banner->children().empty()) return {};
  const Size band = banner->children().front()->size();
  const Size size{band.width * fitScale(), band.height * fitScale()};
  const float dropTop = device().center.y + BANNER_DROP * fitScale() + size.height / 2;
  const float bottom = device().center.y - size.height / 2;
  return Rect(device().center.x - size.width / 2, bottom, size.width,
              std::max(dropTop, device().center.y + size.height / 2) - bottom);
}

/// A toast on the screen stands clear of the banner and of an open dialog's box.
float clearOfDialogs(const Node* scene, float y) {
  if (const std::optional<Rect> banner = bannerBox()) y = clearOf(*banner, y);
  const BoxDialog* dialog = topDialog(scene);
  return dialog ? clearOf(dialog->container()->worldBox(), y) : y;
}

/// The toast shown on the screen steps aside for what came after it.
void replaceToast() {
  Node* scene = director().scene();
  auto* prompt = scene ? scene->childWithTag<PromptTextSprite>(PromptTextSprite::TAG) : nullptr;
  if (prompt && prompt->isVisible()) prompt->setY(clearOfDialogs(scene, prompt->wantedY));
}

}  // namespace

void toast(std::string_view text, int seconds, float designY) {
  if (!text.empty()) PromptText(director().scene(), designY * device().scaleY, text, seconds, device().center.x);
}

void PromptText(Node* parent, float y, std::optional<std::string_view> text, int seconds, float x) {
  if (!parent) return;
  auto* prompt = parent->childWithTag<PromptTextSprite>(PromptTextSprite::TAG);
  if (!prompt) prompt = place(create<PromptTextSprite>()).at(x, y).in(parent);
  if (!text) return prompt->Hide();
  prompt->wantedY = y;
  prompt->setY(parent == director().scene() ? clearOfDialogs(parent, y) : y);
  prompt->Prompt(*text, seconds);
}

PromptTextLayer* PromptTextLayer::getInstance() { return sharedNode<PromptTextLayer>(); }

void PromptTextLayer::show(Node* parent, std::string text, int seconds, TIP_TYPE type) {
  hide();
  util::MusicUtil::PlayEffectMusic("music/sfx_money.mp3");
  if (!parent) return;
  place(this).scale(fitScale()).in(parent);

  auto words = label(std::move(text), 36);
  place(words).wrapped(800, Align::Center);
  auto band = type == TIP_TYPE::Vip
                  ? nineSlice("common/bg_text_tip_vip.png", {1200, words->height() + 179}, {599, 42, 1, 1})
                  : nineSlice("common/bg_text_tip.png", {1200, words->height() + 110}, {599, 5, 1, 1});
  place(words).centeredIn(band);
  place(band).scale(0.5).cascading().centeredIn(this, {0, BANNER_DROP});
  band->run(
      act::sequence(act::spawn(act::moveBy(0.2, {0, -BANNER_DROP}), act::eased(ease::out(10), act::scaleTo(0.2, 1))),
                    act::delay(seconds), act::fadeOut(0.2), [this] { hide(); }));
  replaceToast();
}

void PromptTextLayer::hide() {
  removeChildren();
  remove();
}
