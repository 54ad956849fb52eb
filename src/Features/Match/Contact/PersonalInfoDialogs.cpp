/*
 * Takes a winner's name, phone and address in one window and shows them again in a second one
 * before they are passed on. The windows never call each other: they send events, and the mediator
 * at the end opens or closes the window concerned. The form collects text in typed_ as it changes,
 * checks it on confirming, and sends it along with the event that opens the confirmation. That
 * window keeps its own details_ and sends them out for checking when the player agrees. It stays
 * open until a closing event arrives.
 */
#include "Features/Match/Contact/PersonalInfoDialogs.h"

#include <algorithm>
#include <tuple>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Util/Validation.h"
#include "Features/Match/Common/MatchViews.h"
#include "Features/Match/MatchToasts.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/MatchEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size FORM{902, 575}, CONFIRMATION{713, 486};
constexpr Color INK{145, 60, 38}, NOTE_INK{193, 65, 55}, PLACEHOLDER_INK{221, 221, 221};
// Both ends of these limits are allowed values.
constexpr std::size_t NAME_SHORTEST = 2, NAME_LONGEST = 25, PHONE_LONGEST = 15, ADDRESS_SHORTEST = 15,
                      ADDRESS_LONGEST = 96;
constexpr char NAME_HINT[] = "长度不超过25个字符", PHONE_HINT[] = "请填写11位手机号码",
               ADDRESS_HINT[] = "建议您如实填写详细地址，例如街道名称，门\n牌号码，楼层和房间号等信息";

// Gives nullptr for a tag that is not one of the three fields, so callers with a foreign tag must
// test the result.
const char* hintOf(int tag) {
  switch (tag) {
    case PersonalInfoDialog::Name:
      return NAME_HINT;
    case PersonalInfoDialog::Phone:
      return PHONE_HINT;
    case PersonalInfoDialog::Address:
      return ADDRESS_HINT;
    default:
      return nullptr;
  }
}

void click() { util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3"); }

}  // namespace

// ---- The form ----

std::string PersonalInfoDialog::validate(const ZZPERSONALINFO& details) {
  // The fields are tested in the form's order and the first fault ends the check, so an empty form
  // reports the name.
  if (details.name.size() < NAME_SHORTEST || details.name.size() > NAME_LONGEST) return "姓名填写不正确";
  if (details.phone.empty() || HasSpecialChars(details.phone) || details.phone.size() > PHONE_LONGEST)
    return "手机号码填写不正确";
  // Five Chinese characters of three bytes each make 15, just enough for an address.
  if (details.address.size() < ADDRESS_SHORTEST || details.address.size() > ADDRESS_LONGEST) return "地址填写不正确";
  return {};
}

PersonalInfoDialog::PersonalInfoDialog() : BaseEditDialog(Bare{}, FORM) { initview(); }

void PersonalInfoDialog::initview() {
  // The frame goes in first, as the buttons, labels and edit areas share its container.
  match::addYellowFrame(
      container(),
      {.band = {878, 73}, .bandBelowTop = 45, .title = "参赛信息", .titleFont = "txt/txt_label_yellow.fnt"});
  initButtons();
  initTipLabel();
  initEditAreas();
}

void PersonalInfoDialog::initButtons() {
  place(
      LabelButton::createDisabledButton(LabelButtonStyle::GreenM, "确认填写", 217, [this] { onButtonClick(Confirm); }))
      .anchor(Anchor::Bottom)
      .at(FORM.width / 2, 44)
      .inMenuOf(container());
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { onButtonClick(Close); }))
      .at(FORM.width - 15, FORM.height - 15)
      .inMenuOf(container());
}

void PersonalInfoDialog::initTipLabel() {
  // The first pair spells out its type, and the plain braces after it are converted to that type.
  for (const auto& [text, y] : {std::pair{"注：参赛信息的收集用于向您发放游戏实物奖品, 请您一定认真填写", 453.f},
                                {"说明：若由于参赛信息填写错误而造成奖品发放失败，本公司概不负责", 168.f}})
    place(label(text, 22, NOTE_INK)).anchor(Anchor::Bottom).at(FORM.width / 2, y).in(container());
  for (const auto& [text, y] : {std::pair{"姓        名", 394.f}, {"手机号码", 326.f}, {"详细地址", 244.f}})
    place(label(text, 26, INK)).anchor(Anchor::BottomLeft).at(53, y).in(container());
}

void PersonalInfoDialog::initEditAreas() {
  // The corner is the area's bottom left, in the container's space.
  struct Area {
    Field tag;
    Size size;
    Point corner;
    int maxLength;
  };
  for (const Area& area : {Area{Name, {448, 54}, {191, 380}, 20}, Area{Phone, {448, 54}, {192, 313}, 20},
                           Area{Address, {656, 85}, {191, 213}, 32}}) {
    // The tag ties a field together: it selects the hint, finds the box again below and tells
    // editBoxTextChanged where the text belongs.
    place(createEditArea({.size = area.size,
                          .placeholder = hintOf(area.tag),
                          .tag = area.tag,
                          .maxLength = area.maxLength,
                          .icon = "login/icon_edit.png",
                          .whiteBottom = true}))
        .anchor(Anchor::BottomLeft)
        .at(area.corner)
        .in(container());
    EditBox* box = getEditBox(area.tag);
    box->setFontSize(26);
    box->setTextColor(Color::Black);
    // The hint is set once more here to give it its colour.
    box->setPlaceholder(hintOf(area.tag), PLACEHOLDER_INK);
  }
}

void PersonalInfoDialog::editBoxEditingDidBegin(EditBox* box) {
  if (const char* hint = hintOf(box->tag())) box->setPlaceholder(hint, PLACEHOLDER_INK);
}

// Keeps typed_ in step with the boxes; confirming reads typed_ and not the boxes themselves.
void PersonalInfoDialog::editBoxTextChanged(EditBox* box, const std::string& text) {
  switch (box->tag()) {
    case Name:
      typed_.name = text;
      break;
    case Phone:
      typed_.phone = text;
      break;
    case Address:
      typed_.address = text;
      break;
    default:
      break;
  }
}

// Leaves by the same event as the close button, with the click sound played here.
void PersonalInfoDialog::onPressKeyBack() {
  click();
  dispatchEvent(NTF_CLOSE_PERSONAL_INFO_INPUT);
}

void PersonalInfoDialog::onButtonClick(PERINFO_BUTTON button) {
  if (button == Close) return dispatchEvent(NTF_CLOSE_PERSONAL_INFO_INPUT);
  // A fault leaves the form open with its text, so the player can correct it.
  if (const std::string fault = validate(typed_); !fault.empty()) return toastLow(fault);
  // typed_ belongs to this dialog, so it is handed over before the event that closes the dialog.
  dispatchEvent(NTF_OPEN_PERSONAL_INFO_CONFIRM, typed_);
  dispatchEvent(NTF_CLOSE_PERSONAL_INFO_INPUT);
}

// ---- The confirmation ----

PersonalInfoConfirmDialog::PersonalInfoConfirmDialog(ZZPERSONALINFO details)
    : BoxDialog(CONFIRMATION), details_(std::move(details)) {
  Node* root = container();
  // No title is given to the frame, because the one below is set by its bottom edge instead of
  // being centred on the band.
  match::addYellowFrame(root, {.band = {688, 75}, .bandBelowTop = 45});
  place(styledLabel("参赛信息确认", "txt/txt_label_yellow.fnt"))
      .scale(1.13f)
      .anchor(Anchor::Bottom)
      .at(CONFIRMATION.width / 2, 414)
      .in(root);
  // Returns the label, so that captions can be measured and the address given a width.
  const auto line = [root](std::string text, Point at, Point anchor) {
    return place(label(std::move(text), 28, INK)).anchor(anchor).at(at).in(root);
  };
  // The values line up at 211, or just after the widest caption where the font draws it wider.
  float valueX = 211;
  // Captions must be placed before the values, since their right edges decide valueX: an edge at
  // 200 leaves it at 211, one at 210 moves it to 216.
  for (const auto& [caption, at, anchor] : {std::tuple{"姓        名：", Point{76, 329}, Anchor::BottomLeft},
                                            {"手机号码：", Point{76, 267}, Anchor::BottomLeft},
                                            {"详细地址：", Point{76, 240}, Anchor::TopLeft}})
    valueX = std::max(valueX, line(caption, at, anchor)->box().right() + 6);
  line(details_.name, {valueX, 329}, Anchor::BottomLeft);
  line(details_.phone, {valueX, 267}, Anchor::BottomLeft);
  // Held by its top edge like its caption, so that further lines run downwards.
  line(details_.address, {valueX, 240}, Anchor::TopLeft)->setDimensions(420);

  Menu* buttons = place(menu()).in(root);
  // The two shares, 0.7 and 0.3 of the width, put the buttons at equal distances from the middle.
  place(create<LabelButton>(LabelButtonStyle::GreenM, "确 认", 220, [this] { oButtonClick(Confirm); }))
      .at(0.7f * CONFIRMATION.width, 43)
      .in(buttons);
  place(create<LabelButton>(LabelButtonStyle::YellowM, "修改信息", 220, [this] { oButtonClick(Modify); }))
      .at(0.3f * CONFIRMATION.width, 43)
      .in(buttons);
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { oButtonClick(Close); }))
      .at(CONFIRMATION.width - 15, CONFIRMATION.height - 15)
      .in(buttons);
  // Lets code elsewhere end the whole exchange, for which this window closes the form as well as
  // itself.
  addEventListener(EVT_CLOSE_ALL_PERSONAL_REAL_INFO, &PersonalInfoConfirmDialog::CloseAllInfoDialogs);
}

void PersonalInfoConfirmDialog::onPressKeyBack() {
  click();
  dispatchEvent(NTF_CLOSE_PERSONAL_INFO_CONFIRM);
}

void PersonalInfoConfirmDialog::CloseAllInfoDialogs() {
  dispatchEvent(NTF_CLOSE_PERSONAL_INFO_INPUT);
  dispatchEvent(NTF_CLOSE_PERSONAL_INFO_CONFIRM);
}

void PersonalInfoConfirmDialog::oButtonClick(Button button) {
  switch (button) {
    case Close:
      return dispatchEvent(NTF_CLOSE_PERSONAL_INFO_CONFIRM);
    case Confirm:
      // No closing event is sent here, so the details stay on screen while they are being checked.
      return dispatchEvent(EVT_CHECK_PERSONAL_REAL_INFO, details_);
    case Modify:
      // The event carries no details, so what was typed before does not travel back to the form.
      dispatchEvent(NTF_OPEN_PERSONAL_INFO_INPUT);
      return dispatchEvent(NTF_CLOSE_PERSONAL_INFO_CONFIRM);
  }
}

// ---- The mediator ----

void MatchPersonalInfoMediator::addObserver() {
  // The confirmation is the one window opened with a payload, from which it is built; the other
  // three events carry nothing.
  addEventListener(NTF_OPEN_PERSONAL_INFO_INPUT, [this] { input_.open(); });
  addEventListener(NTF_CLOSE_PERSONAL_INFO_INPUT, [this] { input_.close(); });
  addEventListener(NTF_OPEN_PERSONAL_INFO_CONFIRM, [this](const ZZPERSONALINFO& details) { confirm_.open(details); });
  addEventListener(NTF_CLOSE_PERSONAL_INFO_CONFIRM, [this] { confirm_.close(); });
}
