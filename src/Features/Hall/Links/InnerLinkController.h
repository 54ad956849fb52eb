// Follows the links that activities, hall panels, web pages and mails carry into the game's features.
#pragma once

#include "Core/Controller.h"
#include "Records/InnerLink.h"

class Registry;

/// It keeps no state: each kind of link is a row of the area that owns it. A choice that this version does not
/// know is refused with a toast.
class InnerLinkController : public Controller {
 public:
  InnerLinkController();

  void onInnerLink(const ZZINNERLINK& link);
};

/// The hall's own links, and sharing's until that has an area of its own.
void installHallLinks(Registry& registry);
