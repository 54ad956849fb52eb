/*
 * Turns sign-in events into requests, overlays and dialog updates. A wish to see the dialog only
 * asks for the information; the dialog opens when that answer arrives. Sign and re-sign results
 * are read back from the sign model, which feeds both the award overlay and the refreshed dialog.
 */
#include "Features/Rewards/SignIn/SignMediator.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Rewards/SignModel.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"

void SignMediator::addObserver() {
  for (auto begin : {NTF_GET_SIGNINFO_BEGIN, NTF_SIGN_BEGIN, NTF_RESIGN_BEGIN}) {
    addEventListener(begin, [] { showWaiting(); });
  }
  for (auto failed : {NTF_GET_SIGNINFO_FAILED, NTF_SIGN_FAILED, NTF_RESIGN_FAILED}) {
    addEventListener(failed, [](const SignFailure& failure) {
      hideWaiting();
      showToast(failure.message);
    });
  }
  addEventListener(NTF_GET_SINGINGO_FINISH, [this] {
    hideWaiting();
    showView();
  });
  for (auto finished : {NTF_SIGN_FINISH, NTF_RESIGN_FINISH}) {
    addEventListener(finished, [this] {
      hideWaiting();
      const ZZSIGNDATA data = models().getSignModel()->getSignData();
      // A result that paid no beans opens no award overlay; the dialog is refreshed in either
      // case.
      if (data.money != 0) {
        dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.money = static_cast<int>(data.money), .extraType = 1});
      }
      refresh();
    });
  }
  addEventListener(NTF_SIGN_STEP_FINISH, [this] {
    hideWaiting();
    refresh();
    // Props go into the list by id and number, while a sign-in's beans above travel in the money
    // field.
    KAWARDINFO award{.extraType = 1};
    for (const ZZPROPINFO& prop : models().getSignModel()->getStepAwards()) {
      award.awardList.push_back({.id = prop.id, .num = prop.num});
    }
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, award);
  });
  // A card bought may be the one that a re-sign waits for.
  addEventListener(NTF_BUY_PROP_FINISH, &SignMediator::refresh);
  addEventListener(NTF_SHOW_SIGN, [] { dispatchEvent(EVT_GET_SIGNINFO); });
}

void SignMediator::showView() { view_.open(models().getSignModel()->getSignData()); }

void SignMediator::refresh() {
  // These events can come while the dialog is closed, for example after a card is bought in the
  // store, so an empty slot is skipped.
  if (view_) view_->resetSign(models().getSignModel()->getSignData());
}
