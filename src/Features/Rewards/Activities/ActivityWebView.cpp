/*
 * Slides a web page over the scene and builds the web view only when the slide-in has ended. A
 * call-back from the page and the web view's own back button both lead to doBackToScene, as does
 * the first press of Back. The link that a call-back carries waits in pendingLink_ during the
 * slide-out and is dispatched just before the layer removes itself.
 */
#include "Features/Rewards/Activities/ActivityWebView.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "LocalStorage/Base64.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/WebView.h"
#include "Records/Events/LinkEvents.h"

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr char SCHEME[] = "zemlo";
constexpr Color WAIT_INK{63, 228, 200};

/// Standard Base64 as pages write it: what stands outside the alphabet is skipped, and a pad ends it.
std::string decodeLoosely(std::string_view text) {
  // With no pad, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('='));
  std::string kept;
  for (char character : text) {
    if (base64::inAlphabet(character)) kept += character;
  }
  return base64::decode(kept);
}

}  // namespace

ActivityWebView::ActivityWebView(std::string url, std::string title)
    : ModalLayer(Color::Clear), url_(std::move(url)), title_(std::move(title)) {
  pendingLink_.type = INNER_TYPE::None;
  const Size screen = device().sizeDevice;
  place(nineSlice("common/bg_activity_web.png", screen)).at(device().center).anchor(Anchor::Center).in(this);
  waitingLayer_ = place(create<Layer>()).at(0, 0).in(this);
  place(label("客官稍等，精彩内容马上就来...", 26, WAIT_INK)).scale(fitScale()).at(device().center).in(waitingLayer_);
  contentLayer_ = place(group(screen)).at(0, 0).in(this);
  doMoveToScene();
  listenToBack([this] {
    // The flag lets just the first press start the slide-out; later presses still answer true but
    // do nothing more.
    if (!leaving_) {
      leaving_ = true;
      doBackToScene();
    }
    return true;
  });
}

ActivityWebView::~ActivityWebView() {
  // Only a web view that the slide-in has made is emptied.
  if (webView_) webView_->loadURL("");
}

ZZINNERLINK ActivityWebView::linkOf(const std::string& address) {
  std::string data;
  // The address "a?QUJD#top" leaves "QUJD": the part after the first "?", cut at the "#". Without
  // a "?" data stays empty.
  if (const auto query = address.find('?'); query != std::string::npos) {
    data = address.substr(query + 1);
    data = data.substr(0, data.find('#'));
  }
  const std::string decoded = decodeLoosely(data);
  engine::log("sData = {}", decoded);
  ZZINNERLINK link;
  link.type = static_cast<INNER_TYPE>(0);
  const std::optional<Value> parsed = parseReply(decoded);
  // Text that does not parse to a JSON map comes back with type 0 and the other fields as
  // ZZINNERLINK sets them.
  if (!parsed || !parsed->isMap()) return link;
  const JsonObject json(*parsed);
  link.type = static_cast<INNER_TYPE>(json.code("type"));
  link.param = json.code("fst_level");
  link.count = json.code("snd_level");
  link.text = json.text("extra");
  return link;
}

void ActivityWebView::doMoveToScene() {
  const Point home = position();
  // Starts one screen width to the right, so the layer comes in from beyond the edge.
  setPosition({home.x + device().width, home.y});
  run(act::sequence(act::moveTo(SLIDE_SECONDS, {0, 0}), act::call([this] { displayContent(); })));
}

void ActivityWebView::displayContent() {
  contentLayer_->removeChildren();
  auto view = create<WebView>(device().sizeDevice);
  // Hidden until loading ends, so that the waiting text in the layer beneath stays in sight. A
  // failed load also takes that text away.
  webView_ = place(view).anchor(Anchor::BottomLeft).at(0, 0).hidden().in(contentLayer_);
  webView_->setJavascriptInterfaceScheme(SCHEME);
  webView_->onShouldStartLoading = [](const std::string&) { return true; };
  webView_->onDidFinishLoading = [this](const std::string&) { webView_->setVisible(true); };
  webView_->onDidFailLoading = [this](const std::string&) {
    webView_->setVisible(true);
    waitingLayer_->setVisible(false);
  };
  webView_->onJsCallback = [this](const std::string& address) { onCallBack(address); };
  webView_->onKey = [this] { onMenuBack(); };
  // The handlers are set before this call, so none of the load's results can arrive without one.
  webView_->loadURL(url_);
  webView_->setScalesPageToFit(true);
  webView_->setPlayback(false);
  webView_->setMenuBack("button/btn_x_back.png", 100);
}

void ActivityWebView::onCallBack(const std::string& address) {
  pendingLink_ = linkOf(address);
  doBackToScene();
}

void ActivityWebView::onMenuBack() {
  util::MusicUtil::PlayEffectMusic("music/sfx_back.mp3");
  doBackToScene();
}

void ActivityWebView::doBackToScene() {
  run(act::sequence(act::moveTo(SLIDE_SECONDS, {device().width, 0}), act::call([this] { onBackToSceneComplete(); })));
}

void ActivityWebView::onBackToSceneComplete() {
  // Back leaves the type at None, and then no link goes out. The link is a member of this layer,
  // so it is sent before remove().
  if (pendingLink_.type != INNER_TYPE::None) dispatchEvent(EVT_INNER_LINK, pendingLink_);
  if (webView_) webView_->loadURL("");
  remove();
}
