#include "UI/Widgets/SaveImage.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

SaveImage::SaveImage() {
  addEventListener(NTF_SHOW_SAVE_IMAGE_RESULT, [](bool saved) {
    toast(saved ? "已经成功保存到你的相册" : "保存失败，请检查是否开启访问相册的权限");
  });
}

SaveImage* SaveImage::getInstance() { return &shared<SaveImage>(); }

void SaveImage::saveImage(Node* node) {
  const Image image = node ? capture(node, director().surfaceSize()) : captureScene();
  const std::filesystem::path file = files().dataFolder() / "screenshot.jpg";
  if (!image.save(file)) return dispatchEvent(NTF_SHOW_SAVE_IMAGE_RESULT, false);
  PlatformFunction::onSaveImage(file.string(), NTF_SHOW_SAVE_IMAGE_RESULT);
}
