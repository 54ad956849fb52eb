// The ways to a new avatar: the choice between a stock face and an own picture, the grid of stock faces, the
// members-only notice and the upload of a picture.
#pragma once

#include <string>

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "Platform/Engine/Graphics/Texture.h"
#include "Records/Events/ProfileEvents.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class Sprite;
}

/// "自定义头像" or "系统头像".
class AvatarTypeDialog : public util::ModalLayer, public EventWrapper {
 public:
  enum TYPE { Custom = 1, Preset = 2 };

  AvatarTypeDialog();

  void onMenuClick(TYPE type);
  void onClose();
};

/// The fifteen stock faces; a tap on one asks the server to wear it.
class SetFaceLayer : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "SetFaceLayerMediator";

  SetFaceLayer();

  int selectedFace() const { return selected_; }
  bool isMarkShown() const;

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void menuCloseCallBack() override { closeWindow(MEDIATOR); }

  void menuCall(int faceId);
  /// Onto the face that is worn, hidden when that is none of the stock.
  void markWornFace();
  void moveMark(int faceId);

  int selected_;
  engine::Node* faces_;
  engine::Sprite* mark_;
};

class SetFaceLayerMediator : public CommonWindowMediator {
 private:
  void onOpen() override { chooser_.open(); }

  WindowSlot<SetFaceLayer> chooser_{this, LAYER_WINDOW};
};

/// Offers the membership to a player who may not upload a picture.
class UploadFaceDialog : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "UploadFaceDialogMediator";

  UploadFaceDialog();

 private:
  void menuCloseCallBack() override { dispatchEvent(NTF_CLOSE_UPLOAD_FACE); }
};

class UploadFaceDialogMediator : public CommonWindowMediator {
 private:
  void addObserver() override;
  void onOpen() override { notice_.open(); }

  WindowSlot<UploadFaceDialog> notice_{this, LAYER_WINDOW};
};

/// Shows the picture while it is on its way, for at least three seconds, and then hands the answer on.
/// The player cannot close it.
class UploadImageDialog : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr float LEAST_SECONDS = 3;

  /// Null when the file is no picture that the game can show.
  static RefPtr<UploadImageDialog> load(const std::string& path, const std::string& url, Event<ZZIMGUPLOAD> done);

  UploadImageDialog(engine::Picture picture, std::string bytes, const std::string& url, Event<ZZIMGUPLOAD> done);

 private:
  void onExit() override;
  void onUploaded(const ZZIMGUPLOAD& answer);
  void onDelay();
  void onUploadDone();

  Event<ZZIMGUPLOAD> done_;
  ZZIMGUPLOAD answer_;
  bool received_ = false;
  bool elapsed_ = false;
};
