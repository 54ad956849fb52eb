// A keyframed animation from the package: pictures on named bones, and the movements that play them.
#pragma once

#include <array>
#include <optional>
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

  /// The fields that a key may move: x, y, scaleX, scaleY, rotation, opacity.
  static constexpr std::size_t FIELDS = 6;

 protected:
  void onEnter() override;

 private:
  /// A key of a bone's track, read once from the file for every frame that poses it.
  struct Key {
    float t = 0;
    int ease = 0;
    std::array<std::optional<float>, FIELDS> fields;
    std::optional<std::string> picture;
  };
  struct Bone {
    std::string name;
    const Value* rest;
    /// Where the bone stands before any key, and the picture it shows until a key names another.
    Key restKey;
    std::string restPicture;
    /// Its track in the movement playing.
    std::vector<Key> keys;
    RefPtr<Node> joint;
    RefPtr<Sprite> sprite;
    Point offset;
  };

  void start(const Value* movement, std::string name, Looping looping);
  void advance(float seconds);
  void pose();
  static Key keyOf(const Value& key, const Value& rest);
  /// Reads the tracks of `movement`, or the file's own where none plays, unless they are the ones read last.
  void readTracks(const Value* movement);
  void report(Moment moment);
  Bone* findBone(std::string_view name);

  const Value& description_;
  std::string name_;
  std::vector<Bone> bones_;
  const Value* movement_ = nullptr;
  std::string movementName_;
  const Value* readFor_ = nullptr;
  bool tracksRead_ = false;
  float length_ = 0;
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
