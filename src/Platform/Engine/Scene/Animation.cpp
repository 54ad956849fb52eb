/*
 * Plays keyframed movements on named bones read from one description. The constructor gives each
 * bone a joint, which carries its pose, and a sprite inside it. `start` picks a movement, sets the
 * clock to zero and schedules `advance`, which moves the clock on each frame, has `pose` place the
 * joints between their keys, and tells the listener of starts, loops and ends. `readTracks` keeps
 * the parsed keys of the current movement, so `pose` need not go back to the description every
 * frame.
 */
#include "Platform/Engine/Scene/Animation.h"

#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Graphics/Assets.h"
#include "Platform/Engine/Graphics/Description.h"

namespace engine {
namespace {

enum class Easing { Linear, In, Out, InOut, Back, Step };

// A missing or unknown name falls back to linear.
Easing easeOf(const Value& name) {
  if (name.isNull()) return Easing::Linear;
  const std::string ease = name.asString();
  if (ease == "in") return Easing::In;
  if (ease == "out") return Easing::Out;
  if (ease == "inOut") return Easing::InOut;
  if (ease == "back") return Easing::Back;
  return ease == "step" ? Easing::Step : Easing::Linear;
}

// Step gives 0 all the way, so a bone holds its earlier key until the clock reaches the next one.
float applyEase(Easing ease, float t) {
  switch (ease) {
    case Easing::In:
      return ease::quadIn(t);
    case Easing::Out:
      return ease::quadOut(t);
    case Easing::InOut:
      return ease::sineInOut(t);
    case Easing::Back:
      return ease::backOut(t);
    case Easing::Step:
      return 0;
    case Easing::Linear:
      break;
  }
  return t;
}

// The order matters: `pose` asks for the fields by number, 0 for x up to 5 for opacity.
constexpr std::array<std::string_view, Animation::FIELDS> FIELD_NAMES = {"x",      "y",        "scaleX",
                                                                         "scaleY", "rotation", "opacity"};

// Reaches only the nodes below at the time of the call; a child added later is not touched.
void cascadeAll(Node* node) {
  node->setCascadesOpacity(true);
  for (Node* child : node->children()) cascadeAll(child);
}

}  // namespace

/// A key as it is posed: each field its own or else the bone's rest value, none where neither is given.
Animation::Key Animation::keyOf(const Value& key, const Value& rest) {
  Key made{.t = key["t"].asFloat(), .ease = static_cast<int>(easeOf(key["ease"]))};
  for (std::size_t field = 0; field < FIELDS; ++field) {
    const Value& given = key[FIELD_NAMES[field]].isNull() ? rest[FIELD_NAMES[field]] : key[FIELD_NAMES[field]];
    if (!given.isNull()) made.fields[field] = given.asFloat();
  }
  // A key without a picture leaves the one before it showing, which is not the same as naming an
  // empty one.
  if (key.has("picture")) made.picture = key["picture"].asString();
  return made;
}

// `tracksRead_` tells "nothing read yet" from "read for no movement", since `readFor_` is null in
// both. Without a movement the length is 0, so the first `advance` is already at the end.
void Animation::readTracks(const Value* movement) {
  if (tracksRead_ && readFor_ == movement) return;
  tracksRead_ = true;
  readFor_ = movement;
  const Value& tracks = (movement ? *movement : description_)["tracks"];
  length_ = movement ? (*movement)["length"].asFloat() : 0;
  for (Bone& bone : bones_) {
    bone.keys.clear();
    for (const Value& key : tracks[bone.name].asList()) bone.keys.push_back(keyOf(key, *bone.rest));
  }
}

Animation::Animation(std::string_view nameOrPath)
    : description_(assets().animation(nameOrPath)), name_(description_["name"].asString()) {
  Point size = pairOf(description_["size"]);
  setSize(size.x, size.y);
  setAnchor(Anchor::Center);
  setCascades(true);
  for (const Value& rest : description_["bones"].asList()) {
    // The bone keeps a pointer into the description, which must therefore stay in place as long as
    // the animation lives. Given as both key and rest, the bone's own entry falls back on itself.
    Bone& bone = bones_.emplace_back(rest["name"].asString(), &rest, keyOf(rest, rest), rest["picture"].asString(),
                                     std::vector<Key>(), create<Node>(), create<Sprite>());
    bone.restKey.picture.reset();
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

// Without a movement it never loops, whatever `looping` says, but it is still scheduled, so that
// the listener hears a start and a completion.
void Animation::start(const Value* movement, std::string name, Looping looping) {
  if (!movement) log("Animation::play >>> {} has no movement \"{}\"", name_, name);
  movement_ = movement;
  movementName_ = std::move(name);
  loops_ = movement && (looping == Looping::AsMade ? (*movement)["loop"].asBool() : looping == Looping::Forever);
  ambient_ = loops_ || scheduler().inAmbience();
  time_ = 0;
  playing_ = true;
  startReported_ = false;
  readTracks(movement);
  pose();
  schedule(&Animation::advance);
}

// Leaves the bones as they stand and reports nothing.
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
  // The listener may have stopped the animation on hearing of the start.
  if (!playing_) return;
  time_ += seconds * speed_;
  const bool atEnd = time_ >= length_;
  // With a length of 2, a time of 2.3 becomes 0.3 in a loop and 2 otherwise. The length is checked
  // because `fmod` by zero gives no number.
  if (atEnd) time_ = loops_ && length_ > 0 ? std::fmod(time_, length_) : length_;
  if (atEnd || isShown()) pose();
  // Stopped before the report, so that a movement the listener starts on completion is not stopped
  // here in its turn.
  if (atEnd && !loops_) stop();
  if (atEnd) {
    // What ambience plays when it comes round or ends is ambience too, as a mascot that waves now and then between
    // its loops.
    const bool ambient = ambient_;
    // Uses the copy, for the listener may start a movement that changes `ambient_`, and entering
    // must be matched by leaving.
    if (ambient) scheduler().enterAmbience();
    report(loops_ ? Moment::Loop : Moment::Complete);
    if (ambient) scheduler().leaveAmbience();
  }
  // Out of sight it only keeps its time.
  if (!starting && !atEnd && !isShown()) scheduler().firedQuietly();
  // Round and round in a loop, or played now and then by ambience, it is ambience itself, until a movement ends.
  if (ambient_ && playing_) scheduler().firedAmbiently();
}

void Animation::report(Moment moment) {
  // Copies, for the listener may replace itself or play another movement.
  if (Listener listener = listener_) listener(moment, std::string(movementName_));
}

// A bone between two keys, whose missing fields are the bone's rest values; before its first key it stands at that key,
// after its last at the last.
void Animation::pose() {
  readTracks(movement_);
  for (Bone& bone : bones_) {
    const Key *from = &bone.restKey, *to = &bone.restKey;
    const std::string* picture = &bone.restPicture;
    float share = 0;
    for (const Key& key : bone.keys) {
      to = &key;
      if (key.t > time_) {
        // The ease and the share belong to the key ahead. Between keys at 1 and 3, a time of 2
        // gives a linear share of 0.5, and x going from 10 to 20 stands at 15.
        const float start = from->t;
        if (&key == &bone.keys.front()) from = to;
        share = applyEase(static_cast<Easing>(key.ease), (time_ - start) / (key.t - start));
        break;
      }
      from = &key;
      if (key.picture) picture = &*key.picture;
    }
    // A field given by neither key nor rest takes `otherwise`: 0 for position and rotation, 1 for
    // scale and opacity.
    auto state = [&](std::size_t field, float otherwise) {
      return std::lerp(from->fields[field].value_or(otherwise), to->fields[field].value_or(otherwise), share);
    };
    bone.joint->setPosition(size().center() + bone.offset + Point(state(0, 0), state(1, 0)));
    bone.joint->setScale(state(2, 1), state(3, 1));
    bone.joint->setRotation(state(4, 0));
    bone.joint->setOpacity(static_cast<int>(std::lround(state(5, 1) * 255)));
    if (*picture != bone.sprite->picture().name) bone.sprite->setPicture(*picture);
  }
}

Animation::Bone* Animation::findBone(std::string_view name) {
  auto found = std::ranges::find(bones_, name, &Bone::name);
  if (found != bones_.end()) return &*found;
  log("Animation::findBone >>> {} has no bone \"{}\"", name_, name);
  return nullptr;
}

// The bone still holds its sprite once it is out of the joint, so `pose` can go on setting its
// picture unseen.
void Animation::setBoneContent(std::string_view name, Node* node) {
  Bone* bone = findBone(name);
  if (!bone) return;
  bone->joint->removeChildren();
  bone->joint->add(node);
  cascadeAll(bone->joint);
}

// The offset replaces the last one rather than adding to it, and `pose` applies it at once.
void Animation::moveBone(std::string_view name, Point offset) {
  if (Bone* bone = findBone(name)) bone->offset = offset;
  pose();
}

}  // namespace engine
