/*
 * Lays out the hall's page on one node, content_, so that the whole page can slide away together.
 * The two big cards get a looping figure and a passing light through decorate(), while the smaller
 * buttons stay plain. A tap is only reported, as VIEW_PRIVY_BUTTON with the option's number; what
 * follows is up to the listener. The online count is read once, when the page is built.
 */
#include "Features/Privy/Hall/CreatePrivyLayer.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Scene/Particles.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color YELLOW{255, 210, 0};
// SHINE_SECONDS is half of the light's cycle: 2.5 seconds for the pass and 2.5 of rest.
constexpr float EXIT_SECONDS = 0.5f, SHINE_SECONDS = 2.5f;
/// Where a big card's figure stands, in the middle of its disc.
constexpr Point FIGURE{190, 195};

}  // namespace

CreatePrivyLayer::CreatePrivyLayer() : content_(place(group(size())).in(this)) {
  content_->add(create<RoomTopMenu>(TOPMENUTYPE::Privy));
  // Middle of the span between the two adapted screen edges, which need not be the middle of the
  // layer.
  const float middle = (device().zeroXAdp + device().deviceWAdp) / 2;
  Node* make = addButton("button/btn_privy_createroom.png", PRIVY_OPTION_TYPE::Create,
                         {middle - 230 * fitScale(), 0.52f * height()});
  // Figure, particles and badge become children of the button, so their positions are in the
  // card's own units and take on its scale.
  decorate(make, "button/btn_privy_createroom.png", "Ani_chuangjian", "Animation2");
  place(create<Particles>("action/pm_yanquan.plist")).at(FIGURE).in(make);
  place(sprite("common/icon_create_free.png")).at(make->width() - 40, make->height() - 22).in(make);
  Node* join = addButton("button/btn_privy_joinroom.png", PRIVY_OPTION_TYPE::Join,
                         {middle + 230 * fitScale(), 0.52f * height()});
  decorate(join, "button/btn_privy_joinroom.png", "Ani_jiaru", "Animation1");
  const float right = device().deviceWAdp - 80 * fitScale();
  addButton("button/btn_military_exploits.png", PRIVY_OPTION_TYPE::History, {right, 0.74f * height()});
  addButton("button/btn_new_help_green.png", PRIVY_OPTION_TYPE::Help, {right, 0.52f * height()});
  addCount();
}

Node* CreatePrivyLayer::addButton(std::string_view picture, PRIVY_OPTION_TYPE option, Point at) {
  return place(LabelButton::createClickedGrayButton(
                   picture, [option] { dispatchEvent(VIEW_PRIVY_BUTTON, static_cast<int>(option)); }))
      .at(at)
      .scale(fitScale())
      .inMenuOf(content_);
}

/// The card's figure, and a light that passes over the card every five seconds.
void CreatePrivyLayer::decorate(Node* button, std::string_view picture, std::string_view figure,
                                std::string_view movement) {
  place(create<Animation>(std::string("action/") + std::string(figure) + ".ExportJson"))
      .at(FIGURE)
      .in(button)
      ->play(movement, Animation::Looping::Forever);
  // The card's own picture serves as the stencil, centred on the button, so the light shows only
  // within the card's outline. The low alpha threshold keeps the picture's transparent margin out
  // of the stencil.
  auto* clip = place(create<ClipStencil>(sprite(picture))).in(button);
  clip->stencil()->setPosition(button->size().center());
  clip->setAlphaThreshold(0.05f);
  auto* light = place(create<Animation>("action/Ani_pm_si_saoguang.ExportJson")).at(button->size().center()).in(clip);
  const Action pass = act::sequence([light] { light->play("Animation5"); }, act::delay(SHINE_SECONDS),
                                    [light] { light->stop(); }, act::delay(SHINE_SECONDS));
  // The cycle runs on the button, whose child the light is, so the pointer held by the two calls
  // belongs to the same tree.
  button->run(act::forever(pass));
}

void CreatePrivyLayer::addCount() {
  Node* strip = place(nineSlice("bg/bg_people_num_bottom.png", {467, 39}, {20, 20, 1, 1}))
                    .at((device().zeroXAdp + device().deviceWAdp) / 2, 0.16f * height())
                    .scale(fitScale())
                    .in(content_);
  const int players = models().getRoomModel()->getTotalOnlineCount(ROOMTYPE::Privy);
  auto* before = place(label("当前有", 28)).anchor(Anchor::Right).in(strip);
  auto* count = place(label(std::to_string(players), 28, YELLOW)).in(strip);
  auto* after = place(label("人和朋友在私人场", 28)).anchor(Anchor::Left).in(strip);
  // Centres the three labels as one line, although their widths differ. With widths of 84, 40 and
  // 224 on the 467 wide strip, x is 233.5 - 112 + 42 = 163.5; the line then runs from 59.5 to
  // 407.5, leaving 59.5 free on either side.
  const float y = strip->height() / 2, x = strip->width() / 2 - after->width() / 2 + before->width() / 2;
  count->setPosition({x, y});
  before->setPosition({x - count->width() / 2, y});
  after->setPosition({x + count->width() / 2, y});
}

// Only moves the content and keeps its height; the layer itself is not removed here.
void CreatePrivyLayer::exitSceneAnimation() { content_->run(act::moveTo(EXIT_SECONDS, {width(), content_->y()})); }
