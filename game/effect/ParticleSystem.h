// A container that emits short-lived sprites from a point: each flies off at an angle with its own speed, falls,
// fades and scales over its life. The sprites come from a pool made once with the system and go back to it when
// their particle ends; no sprite is made afterwards. Nothing in the halls starts one yet.
//
// The configuration is a JSON object laid over the defaults (`emitter`, `gravity` and `emitterVariance` key by
// key, every other setting whole). A spread v adds a value drawn from -v/2 to +v/2, fresh for every draw, from the
// run's random source. The system steps on the game's ticker; it ends (out of the display, children removed) once
// stopped with no particle left, or at once with stop(true), and an ended system never starts again.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/core/Listener.h"
#include "game/effect/Particle.h"
#include "runtime/DisplayObject.h"

namespace effect {

// A particle sprite that wants to be made fresh each time it leaves the pool.
class IParticleSprite {
 public:
  virtual ~IParticleSprite() = default;
  virtual void reset() = 0;
};

class ParticleSystem : public rt::Sprite {
 public:
  using ItemDef = std::function<std::shared_ptr<rt::DisplayObject>()>;

  static const nlohmann::json& defaults();
  // Makes the system and its pool of `maxParticles` hidden sprites of `itemDef`.
  static std::shared_ptr<ParticleSystem> make(const ItemDef& itemDef,
                                              const nlohmann::json& config = nlohmann::json::object());

  void setEmitter(const rt::Point& p);
  // `duration` in ms of making particles; -1 for no limit. A stopped system that has not ended resumes.
  void start(double duration = -1);
  // Makes no more particles and ends once the live ones have; `immediately`, ends now.
  void stop(bool immediately = false);
  // Paused, no particle is made and the system does not end; live particles keep moving.
  void pause(bool b) { paused_ = b; }

  const nlohmann::json& config() const { return config_; }
  std::size_t liveCount() const { return live_.size(); }
  const std::vector<Particle>& particles() const { return live_; }
  bool isStopped() const { return stopped_; }
  bool hasEnded() const { return ended_; }

 private:
  explicit ParticleSystem(const nlohmann::json& config);
  void fillPool(const ItemDef& itemDef);
  void onTick(core::Record& r);
  void makeParticle();
  void end();
  double spread(const char* key);
  double number(const char* key) const;
  Particle::Bounds bounds() const;

  nlohmann::json config_;
  std::deque<std::shared_ptr<rt::DisplayObject>> pool_;
  std::vector<Particle> live_;
  double createInterval_ = 0;
  double totalTimes_ = 0;
  double duration_ = -1;
  bool starting_ = false;
  bool stopped_ = false;
  bool paused_ = false;
  bool ended_ = false;
  core::Subscription tick_;
};

}  // namespace effect
