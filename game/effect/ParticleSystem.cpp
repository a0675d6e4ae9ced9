/*
 * Turns a JSON configuration into a running shower of pooled sprites. The constructor merges the
 * settings, make then fills the pool, and start sends out a first burst and subscribes to the
 * ticker. From there onTick drives everything: it makes particles, steps the live ones and returns
 * finished sprites to the pool. A sprite waits hidden in pool_ or flies in a Particle of live_,
 * and stays a child of the system in both places until end empties them.
 */
#include "game/effect/ParticleSystem.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <numbers>
#include <random>
#include <string>

#include "game/Log.h"
#include "game/core/Random.h"
#include "game/core/Ticker.h"
#include "runtime/MovieClip.h"

namespace effect {

namespace {

// Settings the emitter reads no further but takes without a warning.
constexpr const char* UNUSED_KEYS[] = {"radialAccelerationVariance",
                                       "duration",
                                       "startGreen",
                                       "tangentialAccelerationVariance",
                                       "startRed",
                                       "emitterType",
                                       "startBlueVariance",
                                       "endRed",
                                       "maxRadiusVariance",
                                       "startBlue",
                                       "minRadius",
                                       "minRadiusVariance",
                                       "endRedVariance",
                                       "blendFactorSource",
                                       "rotatePerSecond",
                                       "startSizeVariance",
                                       "blendFactorDestination",
                                       "rotatePerSecondVariance",
                                       "endSize",
                                       "startAlphaVariance",
                                       "endBlue",
                                       "startRedVariance",
                                       "endGreen",
                                       "endSizeVariance",
                                       "startRotation",
                                       "endBlueVariance",
                                       "startRotationVariance",
                                       "tangentialAcceleration",
                                       "engGreenVariance",
                                       "endRotation",
                                       "endAlphaVariance",
                                       "endRotationVariance",
                                       "maxRadius",
                                       "startGreenVariance",
                                       "speedVariance",
                                       "startSize",
                                       "radialAcceleration"};

// A number setting, also when given as text; empty text and anything else read as nothing.
std::optional<double> numberOf(const nlohmann::json& v) {
  // A JSON true or false is not a number here and reads as nothing.
  if (v.is_number()) return v.get<double>();
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  // Text needs only to begin with a number, so "12px" reads as 12, while "abc", "nan" and "inf"
  // read as nothing.
  if (end == s.c_str() || !std::isfinite(d)) return std::nullopt;
  return d;
}

// A spread of v: a fresh draw from -v/2 to +v/2.
double spreadOf(double v) {
  // A zero spread returns before drawing, so it uses up nothing from the shared random source.
  if (v == 0) return 0;
  // The absolute value keeps the lower limit below the upper one, as the distribution requires; a
  // v of 30 or -30 draws between -15 and 15.
  double h = std::abs(v) / 2;
  return std::uniform_real_distribution<double>(-h, h)(core::random());
}

// A value that is no object, or that lacks the axis, counts as 0.
double axisOf(const nlohmann::json& v, const char* axis) {
  return v.is_object() && v.contains(axis) ? numberOf(v[axis]).value_or(0) : 0;
}

}  // namespace

const nlohmann::json& ParticleSystem::defaults() {
  // Built on the first call and shared afterwards; each system copies it into its own config_.
  static const nlohmann::json d = [] {
    nlohmann::json j = {{"emitter", {{"x", 0}, {"y", 0}}},
                        {"emitterVariance", {{"x", 10}, {"y", 2}}},
                        {"emitAngle", -90},
                        {"emitAngleVariance", 30},
                        {"speed", 100},
                        {"gravity", {{"x", 0}, {"y", 40}}},
                        {"lifespan", 5000},
                        {"lifespanVariance", 700},
                        {"startAlpha", 0.8},
                        {"endAlpha", 1},
                        {"startScale", 1},
                        {"startScaleVars", 0},
                        {"endScale", 1},
                        {"endScaleVars", 0},
                        {"randomFrame", false},
                        {"maxParticles", 50},
                        {"startParticles", 10},
                        {"createInterval", 100},
                        {"createVars", 50},
                        {"fadeOut", 0},
                        {"minX", ""},
                        {"maxX", ""},
                        {"minY", ""},
                        {"maxY", ""}};
    // A placeholder 0 makes these keys known, so the constructor's lookup finds them and logs no
    // warning.
    for (const char* k : UNUSED_KEYS) j[k] = 0;
    return j;
  }();
  return d;
}

std::shared_ptr<ParticleSystem> ParticleSystem::make(const ItemDef& itemDef, const nlohmann::json& config) {
  // The constructor is private and out of reach of make_shared, hence the plain new.
  std::shared_ptr<ParticleSystem> s(new ParticleSystem(config));
  s->fillPool(itemDef);
  return s;
}

ParticleSystem::ParticleSystem(const nlohmann::json& config) : config_(defaults()) {
  if (config.is_object()) {
    for (const auto& [key, value] : config.items()) {
      // These three merge axis by axis: a gravity of {"y": 90} keeps the default x of 0. A value
      // that is no object is dropped and the default stays.
      if (key == "emitter" || key == "gravity" || key == "emitterVariance") {
        if (value.is_object())
          for (const auto& [axis, v] : value.items()) config_[key][axis] = v;
        continue;
      }
      // An unknown key is logged but still stored, so it shows up in config().
      if (!config_.contains(key)) log(this, "WARNING:无法识别的参数 [ " + key + " ]");
      config_[key] = value;
    }
  }
  double maxParticles = number("maxParticles");
  // A burst as large as the pool would leave no sprite for the timed making in onTick, so it is
  // cut to 60 percent: with 50 and 50, the burst becomes 30.
  if (number("startParticles") >= maxParticles) config_["startParticles"] = std::floor(maxParticles * 0.6);
  setMouseEnabled(false);
  setMouseChildren(false);
}

// A negative maximum gives an empty pool, and the first null from itemDef ends the filling, so the
// pool can hold fewer sprites than maxParticles.
void ParticleSystem::fillPool(const ItemDef& itemDef) {
  int poolSize = std::max(0, static_cast<int>(number("maxParticles")));
  for (int i = 0; i < poolSize && itemDef; ++i) {
    auto sprite = itemDef();
    if (!sprite) break;
    sprite->setVisible(false);
    sprite->setMouseEnabled(false);
    addChild(sprite);
    pool_.push_back(sprite);
  }
}

// A missing or unreadable setting counts as 0, so callers need no check of their own.
double ParticleSystem::number(const char* key) const {
  auto it = config_.find(key);
  return it == config_.end() ? 0 : numberOf(*it).value_or(0);
}

double ParticleSystem::spread(const char* key) {
  return spreadOf(number(key));
}

// A setting that numberOf cannot read becomes an empty optional, which Particle takes as no bound
// on that side.
Particle::Bounds ParticleSystem::bounds() const {
  return {numberOf(config_["minX"]), numberOf(config_["minY"]), numberOf(config_["maxX"]), numberOf(config_["maxY"])};
}

// Particles read the emitter when they are made, so those already flying keep their course.
void ParticleSystem::setEmitter(const rt::Point& p) {
  config_["emitter"] = {{"x", p.x}, {"y", p.y}};
}

void ParticleSystem::start(double duration) {
  if (ended_) return;
  // A second start on a running system changes nothing. On a stopped one it lifts the stop but
  // keeps the elapsed time and the first duration; the new argument is not read.
  if (starting_) {
    if (stopped_) {
      stopped_ = false;
      if (!tick_.active())
        tick_ = core::Ticker::getInstance()->subscribe(&ParticleSystem::onTick,
                                                       std::static_pointer_cast<ParticleSystem>(shared()));
    }
    return;
  }
  stopped_ = false;
  createInterval_ = 0;
  duration_ = duration;
  totalTimes_ = 0;
  starting_ = true;
  // The first burst goes out here, ahead of any tick.
  for (int i = 0, n = static_cast<int>(number("startParticles")); i < n; ++i) makeParticle();
  tick_ = core::Ticker::getInstance()->subscribe(&ParticleSystem::onTick,
                                                 std::static_pointer_cast<ParticleSystem>(shared()));
}

void ParticleSystem::stop(bool immediately) {
  // A soft stop keeps the subscription, because the live particles still need ticks to finish and
  // onTick has to notice when the last one has gone.
  if (immediately)
    end();
  else
    stopped_ = true;
}

void ParticleSystem::end() {
  ended_ = true;
  stopped_ = true;
  tick_.reset();
  live_.clear();
  pool_.clear();
  removeChildren();
  // The parent may hold the last reference to the system, so this comes last and onTick does
  // nothing after calling end.
  if (auto p = parent()) p->removeChild(this);
}

void ParticleSystem::makeParticle() {
  // With every sprite in the air the request is dropped; the pool never grows.
  if (pool_.empty()) return;
  auto sprite = pool_.front();
  pool_.pop_front();
  if (auto* r = dynamic_cast<IParticleSprite*>(sprite.get())) {
    try {
      r->reset();
    } catch (const std::exception&) {
      // A sprite that cannot reset flies as it stands.
    }
  }
  double s = number("startScale") + spread("startScaleVars");
  // Empty text for endScale means no change of size: a start scale drawn as 1.2 is also the end
  // scale, which gives the particle a scale speed of 0.
  const auto& endScale = config_["endScale"];
  double e = endScale.is_string() && endScale.get_ref<const std::string&>().empty()
                 ? s
                 : number("endScale") + spread("endScaleVars");
  const auto& emitter = config_["emitter"];
  const auto& variance = config_["emitterVariance"];
  sprite->setX(axisOf(emitter, "x") + spreadOf(axisOf(variance, "x")));
  sprite->setY(axisOf(emitter, "y") + spreadOf(axisOf(variance, "y")));
  // Degrees become radians. As y grows downward, -90 points straight up, and with a variance of 30
  // the angle falls between -105 and -75.
  double angle = (number("emitAngle") + spread("emitAngleVariance")) * std::numbers::pi / 180;
  if (auto* clip = dynamic_cast<rt::MovieClip*>(sprite.get())) {
    // Clip frames count from 1. Without randomFrame set to a real JSON true, the clip rests on its
    // first frame.
    int frame = 1;
    if (config_["randomFrame"] == true && clip->totalFrames() > 1)
      frame = std::uniform_int_distribution<int>(1, clip->totalFrames())(core::random());
    clip->gotoAndStop(frame);
  }
  // Shown only now that place and frame are set, so the sprite does not appear where its previous
  // flight ended.
  sprite->setVisible(true);
  const auto& gravity = config_["gravity"];
  // The fraction is cut off, as Particle takes whole milliseconds; 5000 with a variance of 700
  // gives 4650 to 5350.
  int lifes = static_cast<int>(std::trunc(number("lifespan") + spread("lifespanVariance")));
  live_.emplace_back(sprite, angle, number("speed"), rt::Point{axisOf(gravity, "x"), axisOf(gravity, "y")}, lifes,
                     number("startAlpha"), number("endAlpha"), s, e, number("fadeOut"), bounds());
}

// The order matters: the clocks advance first, then the duration may stop the making, then new
// particles are added, and the stepping loop moves these in the same tick.
void ParticleSystem::onTick(core::Record& r) {
  double dt = r.number("dt");
  totalTimes_ += dt;
  createInterval_ -= dt;
  if (duration_ > 0 && totalTimes_ > duration_) stopped_ = true;
  if (!stopped_ && !paused_) {
    auto startParticles = static_cast<std::size_t>(std::max(0.0, number("startParticles")));
    auto maxParticles = static_cast<std::size_t>(std::max(0.0, number("maxParticles")));
    // Below startParticles the gap is filled at once, whatever the interval says: with 10 wanted
    // and 7 alive, three are made in this tick. From there up to maxParticles they come one at a
    // time.
    if (live_.size() < startParticles) {
      for (std::size_t n = startParticles - live_.size(); n > 0; --n) makeParticle();
    } else if (createInterval_ <= 0 && (duration_ < 0 || totalTimes_ < duration_) && live_.size() < maxParticles) {
      makeParticle();
      // The wait starts afresh after each timed particle; 100 with a variance of 50 gives 75 to
      // 125 ms. At most one is made per tick, however long the tick was.
      createInterval_ = number("createInterval") + spread("createVars");
    }
  }
  // Runs from the back so that erasing an entry shifts only particles that were already stepped.
  for (std::size_t i = live_.size(); i-- > 0;) {
    live_[i].tick(dt);
    if (!live_[i].isOver()) continue;
    // Copies the pointer, since view() returns a reference into the particle that is erased below.
    auto sprite = live_[i].view();
    sprite->setVisible(false);
    // Returned at the back while makeParticle takes from the front, so the sprite that has rested
    // longest flies next.
    pool_.push_back(sprite);
    live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Leaving here keeps a stopped system with no live particles in place until the pause is lifted.
  if (paused_) return;
  if (live_.empty() && stopped_) end();
}

}  // namespace effect
