// What a controller does round a web call: the overlay, the begin event, and every way it can fail.
//
//   webManager().doSign(request({.overlay = true, .failed = NTF_SIGN_FAILED}, [](const SignResult& result) { … }));
#pragma once

#include <functional>

#include "Records/Event.h"
#include "Records/Web/WebResult.h"

enum class HideOverlay { IfShown, Always, OnRefusal, Never };

/// What a frozen account or an expired login (-100, -101) leads to.
enum class LostLogin {
  CommonError,      ///< The error dialog with the server's reason.
  CommonErrorCode,  ///< The error dialog with its own text for the code.
  Refusal,
};

/// A reply is a success, no answer (the error dialog, which hides the overlay itself), a lost login
/// or a refusal.
struct RequestOptions {
  /// Shows the waiting overlay while the request is under way.
  bool overlay = false;
  Event<> begin;
  HideOverlay hide = HideOverlay::IfShown;
  LostLogin lostLogin = LostLogin::CommonError;
  /// Every failure counts as a refusal, and none is toasted.
  bool silent = false;
  /// Runs first on every failure, whatever its kind: what the caller undoes when its wish came to nothing.
  std::function<void(const WebResult&)> onFailure;
  /// Takes the place of the toast with the server's reason.
  std::function<void(const WebResult&)> onRefusal;
  /// Sent after a refusal has been handled.
  Event<> failed;
};

/// For `onRefusal`: the error dialog with the server's reason, or nothing at all.
void showCommonError(const WebResult& result);
/// The toast with the server's reason; a refusal that gives none shows no empty toast.
void toastReason(const WebResult& result);
inline void ignoreRefusal(const WebResult&) {}

void beginRequest(const RequestOptions& options);
/// Does all that the options say about a reply, and returns whether it is a success.
bool endRequest(const RequestOptions& options, const WebResult& result);

/// Begins a request and returns the callback to hand to the web manager.
template <class OnSuccess>
auto request(RequestOptions options, OnSuccess onSuccess) {
  beginRequest(options);
  return [options = std::move(options), onSuccess = std::move(onSuccess)](const auto& result) {
    if (endRequest(options, result)) onSuccess(result);
  };
}
