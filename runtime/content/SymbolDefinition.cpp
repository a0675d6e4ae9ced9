/*
 * Works out where a placed child stands on a frame, from its single transform or by blending the
 * two keyframes around that frame.
 */
#include "runtime/content/SymbolDefinition.h"

#include <algorithm>

namespace rt {
namespace {
double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
}  // namespace

PlacementTransform Placement::transformAt(int frame) const {
  if (keyframes.empty()) return transform;
  if (frame <= keyframes.front().frame) return keyframes.front().transform;
  if (frame >= keyframes.back().frame) return keyframes.back().transform;
  // The checks above leave a frame strictly between first and last, so both neighbours exist.
  auto next = std::find_if(keyframes.begin(), keyframes.end(), [frame](const Keyframe& k) { return k.frame > frame; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  // Between keyframes 10 and 20, frame 15 gives 0.5; the cast avoids integer division.
  const double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
  PlacementTransform r;
  r.x = lerp(a.transform.x, b.transform.x, t);
  r.y = lerp(a.transform.y, b.transform.y, t);
  r.scaleX = lerp(a.transform.scaleX, b.transform.scaleX, t);
  r.scaleY = lerp(a.transform.scaleY, b.transform.scaleY, t);
  r.rotation = lerp(a.transform.rotation, b.transform.rotation, t);
  r.alpha = lerp(a.transform.alpha, b.transform.alpha, t);
  return r;
}

}  // namespace rt
