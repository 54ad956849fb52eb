/*
 * Posts the bytes of a picture and turns the reply into a ZZIMGUPLOAD for the caller's event. The
 * callback given to the HTTP client logs the end of the transfer, then sends out what readAnswer
 * makes of the response. A failed transfer or an unreadable body yields a default record, so the
 * event goes out on those paths too.
 */
#include "Net/Web/Transfers/ImageUploader.h"

#include "Core/EventWrapper.h"
#include "Net/Web/Request/Json.h"
#include "Net/Web/Transfers/TransferLog.h"
#include "Platform/Engine/Base/Shared.h"
#include "Records/Web/Users.h"

namespace {

ZZIMGUPLOAD readAnswer(const engine::HttpResponse& response) {
  if (!response.succeeded) return {};
  const ParsedReply reply = replyOf(response);
  if (!*reply) {
    // An empty body and one that does not parse end alike for the caller; only the log line tells
    // them apart.
    engine::logLine(response.body.empty() ? "ImageUploader::onUploadComplete >>> 响应数据为空"
                                          : "WebCommand::onRespond >>> JSON解析错误");
    return {};
  }
  const JsonObject json = **reply;
  return {
      .code = json.code("code", WebResult::Success),
      .reason = json.text("reason"),
      .avatarurl = json.text("avatarurl"),
      .avatar = json.text("avatar"),
  };
}

}  // namespace

ImageUploader* ImageUploader::getInstance() { return &engine::shared<ImageUploader>(); }

void ImageUploader::upload(std::string bytes, const std::string& url, Event<ZZIMGUPLOAD> event) const {
  // The size is logged here because the bytes are moved into the request below.
  engine::log("ImageUploader::upload >>> len={}", bytes.size());
  // The lambda copies url and event, since the caller's own may be gone when the reply comes.
  engine::http().sendImmediate(engine::HttpKind::Reply, {url, engine::HttpMethod::Post, std::move(bytes)},
                               [=](const engine::HttpResponse& response) {
                                 logTransferEnd("ImageUploader::onUploadComplete", url, response);
                                 dispatchEvent(event, readAnswer(response));
                               });
}
