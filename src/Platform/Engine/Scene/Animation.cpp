#include "Platform/Engine/Scene/Animation.h"

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Description.h"

namespace engine {
namespace {

float applyEase(const Value& name, float t) {
  if (name.isNull()) return t;
  const std::string ease = name.asString();
  if (ease == "in") return ease::quadIn(t);
  if (ease == "out") return ease::quadOut(t);
  if (ease == "inOut") return ease::sineInOut(t);
  if (ease == "back") return ease::backOut(t);
  return ease == "step" ? 0 : t;
}

/// A bone's state at one moment: between two keys, whose missing fields are the bone's rest values.
struct Between {
  const Value* rest;
  const Value* from = rest;
  const Value* to = rest;
  const Value* picture = &(*rest)["picture"];
  float share = 0;

  Between(const Value& restValues, const ValueList& keys, float time) : rest(&restValues) {
    for (const Value& key : keys) {
      to = &key;
      float start = (*from)["t"].asFloat(), end = key["t"].asFloat();
      if (end > time) {
        if (&key == &keys.front()) from = to;
        share = applyEase(key["ease"], (time - start) / (end - start));
        return;
      }
      from = &key;
      if (key.has("picture")) picture = &key["picture"];
    }
  }

  float operator()(std::string_view field, float otherwise) const {
    auto read = [&](const Value* key) {
      const Value& given = (*key)[field].isNull() ? (*rest)[field] : (*key)[field];
      return given.isNull() ? otherwise : given.asFloat();
    };
    return std::lerp(read(from), read(to), share);
  }
};

void cascadeAll(Node* node) {
  node->setCascadesOpacity(true);
  for (Node* child : node->children()) cascadeAll(child);
}

}  // namespace

Animation::Animation(std::string_view nameOrPath)
    : description_(assets().animation(nameOrPath)), name_(description_["name"].asString()) {
  Point size = pairOf(description_["size"]);
  setSize(size.x, size.y);
  setAnchor(Anchor::Center);
  setCascades(true);
  for (const Value& rest : description_["bones"].asList()) {
    Bone& bone = bones_.emplace_back(rest["name"].asString(), &rest, create<Node>(), create<Sprite>());
    bone.sprite->setAdditive(rest["additive"].asBool());
    bone.joint->setCascades(true);
    bone.joint->add(bone.sprite);
    add(bone.joint);
  }
  pose();
}

void Animation::play(std::string_view name, Looping looping) {
  const ValueList& movements = description_["movements"].asList();
  auto found = std::ranges::find(movements, name, [](const Value& movement) { return movement["name"].asString(); });
  start(found == movements.end() ? nullptr : &*found, std::string(name), looping);
}

void Animation::playIndex(int index, Looping looping) {
  const ValueList& movements = description_["movements"].asList();
  bool known = index >= 0 && index < std::ssize(movements);
  start(known ? &movements[index] : nullptr, known ? movements[index]["name"].asString() : "", looping);
}

void Animation::start(const Value* movement, std::string name, Looping looping) {
  if (!movement) log("Animation::play >>> {} has no movement \"{}\"", name_, name);
  movement_ = movement;
  movementName_ = std::move(name);
  loops_ = movement && (looping == Looping::AsMade ? (*movement)["loop"].asBool() : looping == Looping::Forever);
  ambient_ = loops_ || scheduler().inAmbience();
  time_ = 0;
  playing_ = true;
  startReported_ = false;
  pose();
  schedule(&Animation::advance);
}

void Animation::stop() {
  playing_ = false;
  unschedule(&Animation::advance);
}

void Animation::onEnter() {
  if (playing_) schedule(&Animation::advance);
}

void Animation::onComplete(std::function<void()> call) {
  listener_ = [call](Moment moment, const std::string&) {
    if (moment == Moment::Complete) call();
  };
}

void Animation::advance(float seconds) {
  const bool starting = !std::exchange(startReported_, true);
  if (starting) report(Moment::Start);
  if (!playing_) return;
  const float length = movement_ ? (*movement_)["length"].asFloat() : 0;
  time_ += seconds * speed_;
  const bool atEnd = time_ >= length;
  if (atEnd) time_ = loops_ && length > 0 ? std::fmod(time_, length) : length;
  if (atEnd || isShown()) pose();
  if (atEnd && !loops_) stop();
  if (atEnd) report(loops_ ? Moment::Loop : Moment::Complete);
  // Out of sight it only keeps its time.
  if (!starting && !atEnd && !isShown()) scheduler().firedQuietly();
  // Round and round in a loop, or played now and then by ambience, it is ambience itself, until a movement ends.
  if (ambient_ && (loops_ || !atEnd)) scheduler().firedAmbiently();
}

void Animation::report(Moment moment) {
  // Copies, for the listener may replace itself or play another movement.
  if (Listener listener = listener_) listener(moment, std::string(movementName_));
}

void Animation::pose() {
  const Value& tracks = (movement_ ? *movement_ : description_)["tracks"];
  for (Bone& bone : bones_) {
    const Between state(*bone.rest, tracks[bone.name].asList(), time_);
    bone.joint->setPosition(size().center() + bone.offset + Point(state("x", 0), state("y", 0)));
    bone.joint->setScale(state("scaleX", 1), state("scaleY", 1));
    bone.joint->setRotation(state("rotation", 0));
    bone.joint->setOpacity(static_cast<int>(std::lround(state("opacity", 1) * 255)));
    if (std::string picture = state.picture->asString(); picture != bone.sprite->picture().name)
      bone.sprite->setPicture(picture);
  }
}

Animation::Bone* Animation::findBone(std::string_view name) {
  auto found = std::ranges::find(bones_, name, &Bone::name);
  if (found != bones_.end()) return &*found;
  log("Animation::findBone >>> {} has no bone \"{}\"", name_, name);
  return nullptr;
}

void Animation::setBoneContent(std::string_view name, Node* node) {
  Bone* bone = findBone(name);
  if (!bone) return;
  bone->joint->removeChildren();
  bone->joint->add(node);
  cascadeAll(bone->joint);
}

void Animation::moveBone(std::string_view name, Point offset) {
  if (Bone* bone = findBone(name)) bone->offset = offset;
  pose();
}

}  // namespace engine
