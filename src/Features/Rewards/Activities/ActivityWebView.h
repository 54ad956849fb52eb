// An activity's page over the hall: it slides in from the right, and out again on Back or when the page asks for a
// jump inside the game.
#pragma once

#include <string>

#include "Core/EventWrapper.h"
#include "Records/InnerLink.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class WebView;
}

class ActivityWebView : public util::ModalLayer, public EventWrapper {
 public:
  ActivityWebView(std::string url, std::string title);
  ~ActivityWebView() override;

  /// What a call-back address of the page asks for: the Base64 JSON after its "?".
  static ZZINNERLINK linkOf(const std::string& address);

  /// Null until the slide-in has ended.
  engine::WebView* webView() const { return webView_; }
  engine::Node* waitingLayer() const { return waitingLayer_; }
  bool isLeaving() const { return leaving_; }

 private:
  void doMoveToScene();
  void displayContent();
  void onCallBack(const std::string& address);
  void onMenuBack();
  void doBackToScene();
  void onBackToSceneComplete();

  std::string url_;
  std::string title_;
  ZZINNERLINK pendingLink_;
  bool leaving_ = false;
  engine::Node* waitingLayer_;
  engine::Node* contentLayer_;
  engine::WebView* webView_ = nullptr;
};
