/*
 * Leads the player from choosing a kind of avatar to either a grid of stock faces or the upload of
 * a picture of his own. The type dialog opens the grid for a stock face; for an own picture it
 * dispatches a request when the membership is valid and the notice otherwise. The grid sends the
 * chosen face out as an event and follows the begin, failed, finish and profile update events that
 * come back. The upload dialog starts its transfer on construction and leaves once both the answer
 * and a minimum display time are in.
 */
#include "Features/Account/Profiles/AvatarDialogs.h"

#include "Core/AppView.h"
#include "Core/Bridge/Analytics.h"
#include "Core/ScreenRequests.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Faces.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Transfers/ImageUploader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

namespace Report {
constexpr int TypeClosed = 1151, CustomChosen = 1152, PresetChosen = 1153;
}

constexpr Size TYPE_BOX{357, 288};
constexpr Size FACE_BOX{756, 531};
constexpr int ROWS = 3, COLUMNS = 5;
constexpr float FACE_STEP = 138;
constexpr Color NOTICE_INK{13, 121, 199};
constexpr char MEMBERS_ONLY[] = "只有尊贵会员才能上传自定义头像，快去开通会员吧！";

ZZDISPLAYEDINFO me() { return models().getUserModel()->getMyDisplayedInfo(); }

/// The stock face that the player wears, or 0.
int wornFace() {
  const std::string avatar = me().avatar;
  if (!config::isHaveAvatarName(avatar)) return 0;
  return config::FIRST_FACE_ID + config::getFaceIdByAvatarName(avatar);
}

}  // namespace

AvatarTypeDialog::AvatarTypeDialog() {
  Node* content = place(group(TYPE_BOX)).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  place(nineSlice("bg/bg_pop_deep_blue_mini.png", TYPE_BOX, {48, 0, 1, 288})).centeredIn(content);
  place(nineSlice("bg/bg_pop_content_blue.png", {340, 269}, {113.5, 113, 1, 1})).centeredIn(content, {-1, 3});
  Node* items = place(menu()).in(content);
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [this] { onClose(); }))
      .at(TYPE_BOX.width - 5, TYPE_BOX.height - 5)
      .in(items);
  auto custom =
      LabelButton::createDisabledButton("button/btn_yellow_l_2.png", "自定义头像", 253, [this] { onMenuClick(Custom); },
                                        {.font = LabelButtonBMFontColor::Yellow30});
  place(sprite("icon/icon_vip_top_right.png"))
      .anchor(Anchor::TopRight)
      .at(custom->width(), custom->height())
      .in(custom);
  place(custom).at(TYPE_BOX.width / 2, 195).in(items);
  place(LabelButton::createDisabledButton("button/btn_green_l_2.png", "系统头像", 253, [this] { onMenuClick(Preset); },
                                          {.font = LabelButtonBMFontColor::Green29}))
      .at(TYPE_BOX.width / 2, 92)
      .in(items);
  listenToBack([this] {
    onClose();
    return true;
  });
}

// Both choices end in onClose, so a choice is reported as two actions: the chosen type first, then
// the closing.
void AvatarTypeDialog::onMenuClick(TYPE type) {
  if (type == Custom) {
    reportAction(Report::CustomChosen);
    if (models().getVIPModel()->getMyVIPValid()) {
      dispatchEvent(NTF_AVATAR_CUSTOM);
    } else {
      dispatchEvent(NTF_SHOW_UPLOAD_FACE, std::string(MEMBERS_ONLY));
    }
  } else {
    reportAction(Report::PresetChosen);
    openWindow(SetFaceLayer::MEDIATOR);
  }
  onClose();
}

void AvatarTypeDialog::onClose() {
  reportAction(Report::TypeClosed);
  remove();
}

SetFaceLayer::SetFaceLayer() : CommonPopDialog(POPTYPE::Small, FACE_BOX, "选择头像") {
  const int shown = me().face;
  // Falls back to the first face when the profile's number lies outside the fifteen of the grid.
  // This number comes from the face field, whereas the mark follows the avatar name, so the two
  // need not agree.
  selected_ =
      shown >= config::FIRST_FACE_ID && shown < config::FIRST_FACE_ID + ROWS * COLUMNS ? shown : config::FIRST_FACE_ID;
  faces_ = place(menu()).in(container());
  for (int row = 0; row < ROWS; ++row) {
    for (int column = 0; column < COLUMNS; ++column) {
      // Ids run row by row: row 2, column 4 gives FIRST_FACE_ID + 14, the last of the grid.
      const int id = config::FIRST_FACE_ID + COLUMNS * row + column;
      // The first centre is at x 44 + 57.5 = 101.5 and y 531 - 162.5 = 368.5. Steps of 138 put the
      // last column at 653.5 and the bottom row at 92.5.
      const Point centre{(FACE_BOX.width - 668) / 2 + 57.5f + FACE_STEP * column,
                         FACE_BOX.height - 162.5f - FACE_STEP * row};
      place(sprite("usercenter/icon_head_frame.png")).at(centre).in(container());
      auto face = sprite(config::getFaceFilename(id));
      // Brings a picture 300 wide down to 104.
      face->setScale(104.f / 300);
      // The tag is what moveMark compares with a face id, so it has to match the id for the mark
      // to find this button.
      place(LabelButton::createClickedGrayButtonByNode(face, [this, id] { menuCall(id); }))
          .tag(config::getValidFace(id))
          .at(centre)
          .in(faces_);
    }
  }
  mark_ = place(nineSlice("usercenter/icon_head_sel.png", {117, 117})).z(1).in(container());
  markWornFace();
}

bool SetFaceLayer::isMarkShown() const { return mark_->isVisible(); }

void SetFaceLayer::onEnter() {
  CommonPopDialog::onEnter();
  addEventListener(NTF_MODIFY_FACE_BEGIN, showWaiting);
  // A refusal puts the mark back on the worn face, since menuCall has already moved it to the
  // tapped one.
  addEventListener(NTF_MODIFY_FACE_FAILED, [this](const ProfileRefusal& refusal) {
    hideWaiting();
    markWornFace();
    // A reply that could not be read comes without a reason.
    if (!refusal.message.empty()) toast(refusal.message);
  });
  // Success closes the window through its mediator, which is also how the close button leaves.
  addEventListener(NTF_MODIFY_FACE_FINISH, [] {
    hideWaiting();
    toast("修改成功！");
    closeWindow(MEDIATOR);
  });
  addEventListener(NTF_MY_INFO_UPDATE, &SetFaceLayer::markWornFace);
}

// The mark jumps to the tapped face before the server has answered. Tapping the face already worn
// gives a toast and sends no request.
void SetFaceLayer::menuCall(int faceId) {
  moveMark(faceId);
  selected_ = faceId;
  if (faceId == wornFace()) return toast("头像没有改变哦");
  dispatchEvent(EVT_MODIFY_FACE, config::getFaceAvatarName(faceId));
}

// Run on construction, after a refusal and on each profile update, so the mark follows the user
// model instead of the last tap.
void SetFaceLayer::markWornFace() {
  const int worn = wornFace();
  mark_->setVisible(worn != 0);
  if (worn != 0) moveMark(worn);
}

// Copies the position of the button with the matching tag. Without a match the mark keeps both its
// place and its visibility.
void SetFaceLayer::moveMark(int faceId) {
  for (const RefPtr<Node>& item : faces_->children()) {
    if (item->tag() != faceId) continue;
    mark_->setPosition(item->position());
    mark_->setVisible(true);
  }
}

UploadFaceDialog::UploadFaceDialog() : CommonPopDialog(POPTYPE::Small, {643, 430}, "提 示") {
  place(label("只有尊贵会员才能上传自定义头像，", 32, NOTICE_INK)).at(boxWidth() / 2, 268).in(container());
  place(label("快去开通会员吧！", 32, NOTICE_INK)).anchor(Anchor::Left).at(65, 216).in(container());
  Node* items = place(menu()).in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "不用了", 211,
                                          [] { dispatchEvent(NTF_CLOSE_UPLOAD_FACE); }))
      .at(boxWidth() / 2 - 148, 100)
      .in(items);
  place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "购买会员", 211,
                                          [] {
                                            dispatchEvent(NTF_SHOW_BUY_VIP,
                                                          PropOffer{.propId = PropId::MonthVip, .num = 1});
                                            dispatchEvent(NTF_CLOSE_UPLOAD_FACE);
                                          }))
      .at(boxWidth() / 2 + 148, 100)
      .in(items);
}

// Opening and closing both go through events, so the type dialog and the notice's own buttons need
// not know this mediator.
void UploadFaceDialogMediator::addObserver() {
  // The notice says the same whatever description it is asked with.
  addEventListener(NTF_SHOW_UPLOAD_FACE, [this](const std::string&) { onOpen(); });
  addEventListener(NTF_CLOSE_UPLOAD_FACE, [this] { onClose(); });
}

RefPtr<UploadImageDialog> UploadImageDialog::load(const std::string& path, const std::string& url,
                                                  Event<ZZIMGUPLOAD> done) {
  // The player's picture is read as large as a fetched one may be, and no larger.
  const std::optional<std::string> bytes = readFile(path, fileBounds().cachedPicture);
  // A file that could not be read yields no image either, so the single test below covers both
  // cases and *bytes is reached only when it holds something.
  std::optional<Image> image = bytes ? Image::decode(*bytes, Image::LONGEST_SIDE) : std::nullopt;
  if (!image) return nullptr;
  // The decoded image is just for display; what gets uploaded is the file's original bytes.
  return create<UploadImageDialog>(Picture(std::move(*image), path), *bytes, url, done);
}

UploadImageDialog::UploadImageDialog(Picture picture, std::string bytes, const std::string& url,
                                     Event<ZZIMGUPLOAD> done)
    : ModalLayer(Color::Clear), done_(done) {
  constexpr Size BOX{250, 270};
  Node* content = place(group(BOX)).anchor(Anchor::Center).scale(fitScale()).at(device().center).in(this);
  place(nineSlice("bg/bg_gray_circle.png", BOX)).centeredIn(content);
  // The picture is drawn at 0.4 of its size and the white backing is 10 wider: a width of 500
  // gives 200 on a backing of 210, a border of 5 on either side. The backing is a square measured
  // by the width alone.
  const float side = picture.size().width * 0.4f + 10;
  auto* white = place(sprite("bg/bg_white.png")).at(125, 165).in(content);
  white->setScale(side / white->width(), side / white->height());
  place(create<Sprite>(std::move(picture))).scale(0.4).at(125, 165).in(content);
  place(label("上传中…", 26)).at(125, 54).in(content);
  // Swallows the back key, so that the upload cannot be dismissed halfway.
  listenToBack([] { return true; });

  // Listening starts before the upload does, so even an immediate answer is caught. The bytes are
  // moved into the uploader and must not be used here afterwards.
  addEventListener(IMAGE_UPLOADED, &UploadImageDialog::onUploaded);
  run(act::after(LEAST_SECONDS, [this] { onDelay(); }));
  ImageUploader::getInstance()->upload(std::move(bytes), url, IMAGE_UPLOADED);
}

void UploadImageDialog::onExit() {
  ModalLayer::onExit();
  removeAllEventListeners();
}

// This and onDelay are two halves of one gate, and whichever comes later finishes. An answer after
// 1 second is held until 3; one after 5 seconds finishes at once.
void UploadImageDialog::onUploaded(const ZZIMGUPLOAD& answer) {
  received_ = true;
  answer_ = answer;
  if (elapsed_) onUploadDone();
}

void UploadImageDialog::onDelay() {
  elapsed_ = true;
  if (received_) onUploadDone();
}

void UploadImageDialog::onUploadDone() {
  // Done before the answer is handed on, so another IMAGE_UPLOADED sent meanwhile cannot enter
  // here again.
  removeAllEventListeners();
  // An event without a name means that the caller wants no answer.
  if (!done_.name.empty()) dispatchEvent(done_, answer_);
  remove();
}
