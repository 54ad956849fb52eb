// The player's props: the package, the erasers and pausing a timer.
#include "Net/Web/Api/Operation.h"
#include "Net/Web/Api/Readers.h"

namespace {

ZZPROPINFO readHeldProp(JsonObject json) {
  ZZPROPINFO prop{.id = json.code("id"), .type = json.code("type"), .frozen = json.isOne("status")};
  if (prop.type == prop_kind::Counted) prop.num = json.quantity("num");
  if (prop.type == prop_kind::Timed) prop.time = json.seconds("time");
  return prop;
}

PKMATCHTICKET readHeldTicket(JsonObject json) { return readDescribedProp<PKMATCHTICKET>(json, "id", "time"); }

struct GetPropsCommand {
  static constexpr Endpoint endpoint{Get, "/package", CodeOptional};
  static void parseResult(JsonObject json, GetPropsResult& out) {
    out.props = json["props"].list(readHeldProp);
    out.tickets = json["ticket"].list(readHeldTicket);
  }
};

struct EscapeCommand {
  static constexpr Endpoint endpoint{Post, "/reset/escape", CodeOptional};
  static void parseResult(JsonObject json, EscapeResult& out) { out.escape = json.count("escape"); }
};

struct ScoreClearCommand {
  static constexpr Endpoint endpoint{Post, "/reset/score", CodeOptional};
  static void parseResult(JsonObject json, EraseCommonResult& out) {
    out.money = json["propinfo"].amount("money");
    out.props = readCounts<ZAWARDPROPINFO>(json["propinfo"]["propinfo"], "propid", "num");
  }
};

struct RecordClearCommand : ScoreClearCommand {
  static constexpr Endpoint endpoint{Post, "/reset/record", CodeOptional};
};

struct PausePropTimesCommand {
  static constexpr Endpoint endpoint{Post, "/timeprop/pause", CodeOptional};
  static void parseResult(JsonObject json, PausePropTimesResult& out) {
    out.proplist = json["proplist"].ints();
    out.pausetimes = json.count("pausetimes");
  }
};

}  // namespace

bool WebManager::doGetPropsInfo(WebCallback<GetPropsResult> done) { return send<GetPropsCommand>({}, done); }

bool WebManager::doEscapeClear(WebCallback<EscapeResult> done) { return send<EscapeCommand>({}, done); }

bool WebManager::doScoreClear(WebCallback<EraseCommonResult> done) { return send<ScoreClearCommand>({}, done); }

bool WebManager::doRecordClear(WebCallback<EraseCommonResult> done) { return send<RecordClearCommand>({}, done); }

bool WebManager::doPausePropTimes(int propid, WebCallback<PausePropTimesResult> done) {
  return send<PausePropTimesCommand>({{"propid", propid}}, done);
}
