// A web page inside the game's own window. This build draws no pages: the view is a panel that shows the page's
// address, and the page's side (finishing, failing, its Back key, a call of the script scheme) is played through
// `WebView::Page`.
#pragma once

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class Label;

class WebView : public Node {
 public:
  explicit WebView(Size size);

  /// Addresses of this scheme ("SCHEME://…") are handed to `onJsCallback` instead of being opened.
  void setJavascriptInterfaceScheme(std::string scheme) { scheme_ = std::move(scheme); }
  /// The empty address empties the view.
  void loadURL(const std::string& url);
  void setScalesPageToFit(bool fit) { scalesToFit_ = fit; }
  bool scalesPageToFit() const { return scalesToFit_; }
  void setPlayback(bool playback) { playback_ = playback; }
  /// A back button of the given side over the page's top left corner; it acts as the page's Back key.
  void setMenuBack(std::string_view image, float side);

  const std::string& url() const { return url_; }

  /// Asked before an address opens; false keeps the page where it is.
  std::function<bool(const std::string& url)> onShouldStartLoading;
  std::function<void(const std::string& url)> onDidFinishLoading;
  std::function<void(const std::string& url)> onDidFailLoading;
  /// A page opened an address of the script scheme.
  std::function<void(const std::string& url)> onJsCallback;
  /// The Back key while the page has the focus.
  std::function<void()> onKey;

  /// What the page does, for a desktop without pages and for the tests.
  struct Page {
    WebView* view;
    void finish() const;
    void fail() const;
    void pressBack() const;
    /// The page opens an address: the script scheme calls back, anything else loads.
    void open(const std::string& address) const;
  };
  Page page() { return {this}; }

 private:
  void show(const std::string& url);

  std::string scheme_;
  std::string url_;
  bool scalesToFit_ = false;
  bool playback_ = true;
  Label* address_;
  Node* back_ = nullptr;
};

}  // namespace engine
