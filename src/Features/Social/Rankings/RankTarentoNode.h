// The talent tab's strip of cards: a leader of charm, of signing in or of winning each, with the title, the
// nameplate and the counted value. A tap on a card asks for the player's profile and names the star.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Text/Label.h"
#include "Records/Web/Rankings.h"
#include "Records/Web/Users.h"

namespace engine {
class NineSlice;
class ScrollView;
}  // namespace engine

class VIPNameplateNode;

class RankTarentoItem : public engine::Node, public EventWrapper {
 public:
  explicit RankTarentoItem(const RANKTARENTOINFO& talent);

  engine::NineSlice* getItemBg() const { return itemBg_; }
  VIPNameplateNode* nameplate() const { return nameplate_; }
  engine::Label* value() const { return value_; }
  engine::Label* unit() const { return unit_; }

 private:
  void onExit() override;
  void initView(const RANKTARENTOINFO& talent);
  void onShowUserInfo();

  engine::NineSlice* itemBg_;
  VIPNameplateNode* nameplate_ = nullptr;
  engine::Label* value_ = nullptr;
  engine::Label* unit_ = nullptr;
  ZZUSERINFO userInfo_;
  int starType_ = 0;
};

class RankTarentoNode : public engine::Node, public EventWrapper {
 public:
  static constexpr engine::Size SIZE{1025, 468};

  RankTarentoNode();

  engine::ScrollView* list() const { return list_; }

 private:
  void reSetList();

  engine::ScrollView* list_;
};
