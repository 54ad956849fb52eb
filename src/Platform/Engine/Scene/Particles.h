// A source of many small moving pictures: sparks, confetti.
#pragma once

#include "Platform/Engine/Base/Value.h"
#include "Platform/Engine/Scene/Sprite.h"

namespace engine {

/// Particles from a description in the package. It starts emitting when it enters the scene.
class Particles : public Node {
 public:
  explicit Particles(std::string_view path);

  void restart();
  /// Emits no more; the particles in flight live on.
  void stop() { emitting_ = false; }
  void setRemovesWhenDone(bool removes) { removesWhenDone_ = removes; }

 protected:
  void onEnter() override;
  void paint(DrawList& list, const Pen& pen) override;

 private:
  struct Particle {
    Point position;
    Point velocity;
    float spin;
    float life;
    float age = 0;
  };

  void advance(float seconds);
  void move(float seconds);
  void emit();

  const Value& description_;
  Picture picture_;
  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool removesWhenDone_ = false;
};

}  // namespace engine
