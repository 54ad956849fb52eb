// A keyframed animation from the package: pictures on named bones, and the movements that play them.
#pragma once

#include <string_view>

#include "Platform/Engine/Base/Value.h"
#include "Platform/Engine/Scene/Sprite.h"

namespace engine {

/// Anchored at its centre, from which its bones are placed, and as large as its file says.
class Animation : public Node {
 public:
  enum class Moment { Start, Loop, Complete };
  enum class Looping { AsMade, Once, Forever };
  using Listener = std::function<void(Moment, const std::string& movement)>;

  /// The path of its file, or the name inside one that has been loaded.
  explicit Animation(std::string_view nameOrPath);

  /// An unknown movement stops the running one and reports its completion on the next frame.
  void play(std::string_view movement, Looping looping = Looping::AsMade);
  void playIndex(int index, Looping looping = Looping::AsMade);
  void stop();
  void setSpeed(float speed) { speed_ = speed; }
  const std::string& movement() const { return movementName_; }
  bool isPlaying() const { return playing_; }

  void setListener(Listener listener) { listener_ = std::move(listener); }
  /// The listener for the usual case: called when a movement that does not loop has ended.
  void onComplete(std::function<void()> call);

  /// Shows `node` on a bone in place of the bone's picture, with the node's anchor on the bone.
  void setBoneContent(std::string_view bone, Node* node);
  /// Shifts a bone from where its keys put it.
  void moveBone(std::string_view bone, Point offset);

  std::string shownPicture() const override { return name_; }

 protected:
  void onEnter() override;

 private:
  struct Bone {
    std::string name;
    const Value* rest;
    RefPtr<Node> joint;
    RefPtr<Sprite> sprite;
    Point offset;
  };

  void start(const Value* movement, std::string name, Looping looping);
  void advance(float seconds);
  void pose();
  void report(Moment moment);
  Bone* findBone(std::string_view name);

  const Value& description_;
  std::string name_;
  std::vector<Bone> bones_;
  const Value* movement_ = nullptr;
  std::string movementName_;
  float time_ = 0;
  float speed_ = 1;
  bool loops_ = false;
  /// What it plays moves for ever, or was started by what does.
  bool ambient_ = false;
  bool playing_ = false;
  bool startReported_ = false;
  Listener listener_;
};

}  // namespace engine
