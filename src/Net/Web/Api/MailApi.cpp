// The mailbox.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Web/Mail.h"

namespace {

// Reads the part that a list entry and an opened mail have in common. The fields left out here,
// such as `content` and `attach`, keep their defaults until MailDetailCommand fills them.
ZZMAIL readEnvelope(JsonObject json) {
  return {
      .id = json.text("id"),
      .status = json.code("status"),
      .title = json.text("title"),
      .hasattach = json.nonZero("hasattach"),
      .gotattach = json.nonZero("gotattach"),
      .fromid = static_cast<std::int64_t>(json.userId("fromid")),
      .toid = static_cast<std::int64_t>(json.userId("toid")),
      .senddate = json.text("senddate"),
      .outdate = json.text("outdate"),
  };
}

// Fixes the key "propid" so that the list readers below get a function of one argument.
ZAWARDPROPINFO readAttachment(JsonObject json) { return readDescribedProp<ZAWARDPROPINFO>(json, "propid"); }

struct MailAbstractCommand {
  static constexpr Endpoint endpoint{Get, "/mail/abstract"};
  static void parseResult(JsonObject json, GetMailAbstractResult& out) {
    out.total = json.count("total");
    out.unread = json.count("unread");
  }
};

struct MailListCommand {
  static constexpr Endpoint endpoint{Get, "/mail/list"};
  static void parseResult(JsonObject json, GetMailListResult& out) {
    out.total = json.count("total");
    out.unread = json.count("unread");
    out.ver = json.code("ver");
    out.curdate = json.text("curdate");
    out.list = json["list"].list(readEnvelope);
  }
};

struct MailDetailCommand {
  static constexpr Endpoint endpoint{Get, "/mail/detail"};
  static void parseResult(JsonObject json, GetMailDetailResult& out) {
    // Must come first: it assigns the whole mail, and any field set before it would be lost.
    out.mail = readEnvelope(json);
    out.mail.type = json.code("type");
    out.mail.content = json.text("content");
    out.mail.attach = json["attach"].list(readAttachment);
    out.mail.extra = json.text("extra");
    out.mail.btntxt = json.text("btntxt");
    // Tells an opened mail from a list entry, for which readEnvelope leaves the flag at its
    // default. An empty `content` alone could not show the difference.
    out.mail.detailed = true;
  }
};

struct MailAttachCommand {
  static constexpr Endpoint endpoint{Post, "/mail/attach"};
  static void parseResult(JsonObject json, GetMailAttachResult& out) {
    out.attach = json["attach"].list(readAttachment);
  }
};

}  // namespace

bool WebManager::doGetMailAbsract(WebCallback<GetMailAbstractResult> done) {
  return send<MailAbstractCommand>({}, done);
}

bool WebManager::doGetMailList(int ver, WebCallback<GetMailListResult> done) {
  return send<MailListCommand>({{"ver", ver}}, done);
}

bool WebManager::doGetMailDetail(Text mailid, WebCallback<GetMailDetailResult> done) {
  return send<MailDetailCommand>({{"mailid", mailid}}, done);
}

// The reader of this reply fills in the attachments but not the mail they belong to. The id is
// therefore put into the result beforehand, and `send` moves that result into the reply handler,
// so `done` can tell which mail was meant.
bool WebManager::doGetMailAttach(Text mailid, WebCallback<GetMailAttachResult> done) {
  GetMailAttachResult result;
  result.mailid = mailid;
  return send<MailAttachCommand>({{"mailid", mailid}}, done, result);
}
