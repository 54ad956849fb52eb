#include "Platform/Engine/Widgets/WebView.h"

#include "Platform/Engine/Views.h"

namespace engine {

namespace {

constexpr Color GROUND = Color::hex(0xf4f6fa), INK = Color::hex(0x33415c);

}  // namespace

WebView::WebView(Size size) : Node(size) {
  place(create<ColorLayer>(GROUND, size)).in(this);
  place(label("网页地址", 34, INK)).anchor(Anchor::Bottom).centeredIn(this, {0, 12});
  address_ = place(label("", 24, INK)).wrapped(size.width * 0.9f, Align::Center).anchor(Anchor::Top).centeredIn(this);
  // The page takes the touches that land on it.
  listenToTouches({.began = [this](const Touch& touch) { return isShown() && covers(touch.location); }});
  listenToBack([this] {
    if (!isShown() || !onKey) return false;
    onKey();
    return true;
  });
}

void WebView::loadURL(const std::string& url) {
  if (url.empty()) {
    url_.clear();
    address_->setText("");
    return;
  }
  if (onShouldStartLoading && !onShouldStartLoading(url)) return;
  show(url);
  // Without pages to draw, an address is in place as soon as it shows.
  run(act::after(0, act::call([this, url] {
                   if (url_ == url && onDidFinishLoading) onDidFinishLoading(url);
                 })));
}

void WebView::show(const std::string& url) {
  url_ = url;
  // The query may hold the player's session.
  address_->setText(url.substr(0, url.find('?')));
}

void WebView::setMenuBack(std::string_view image, float side) {
  if (back_) back_->remove();
  auto item = create<MenuItem>(Size(side, side), [this] {
    if (onKey) onKey();
  });
  place(sprite(image)).centeredIn(item);
  back_ = place(item).anchor(Anchor::TopLeft).at(0, height()).inMenuOf(this);
}

void WebView::Page::finish() const {
  if (view->onDidFinishLoading) view->onDidFinishLoading(view->url_);
}

void WebView::Page::fail() const {
  if (view->onDidFailLoading) view->onDidFailLoading(view->url_);
}

void WebView::Page::pressBack() const {
  if (view->onKey) view->onKey();
}

void WebView::Page::open(const std::string& address) const {
  if (!view->scheme_.empty() && address.starts_with(view->scheme_ + "://")) {
    if (view->onJsCallback) view->onJsCallback(address);
    return;
  }
  view->loadURL(address);
}

}  // namespace engine
