#include "runtime/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "runtime/MovieClip.h"
#include "runtime/Trace.h"

namespace rt {
namespace {
constexpr const char* TRACE_NAME = "rt.Library";
constexpr int MAX_NESTING = 64;
using nlohmann::json;

// A fault in a symbol file, with the JSON pointer of the value at fault.
struct FormatError : std::runtime_error {
  FormatError(std::string where, const std::string& what) : std::runtime_error(what), pointer(std::move(where)) {}
  std::string pointer;
};

std::string escapePointer(const std::string& key) {
  std::string out;
  for (char ch : key) {
    if (ch == '~')
      out += "~0";
    else if (ch == '/')
      out += "~1";
    else
      out += ch;
  }
  return out;
}

const json& member(const json& obj, const char* key, const std::string& at) {
  if (!obj.contains(key)) throw FormatError(at + "/" + key, "missing");
  return obj[key];
}

double number(const json& obj, const char* key, double fallback, const std::string& at) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_number()) throw FormatError(at + "/" + key, "expected a number");
  return v.get<double>();
}

std::string text(const json& obj, const char* key, const std::string& fallback, const std::string& at) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_string()) throw FormatError(at + "/" + key, "expected a string");
  return v.get<std::string>();
}

// "#RRGGBB" (opaque) or "#AARRGGBB".
Argb colour(const json& v, const std::string& at) {
  if (!v.is_string()) throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  const std::string s = v.get<std::string>();
  if (s.size() != 7 && s.size() != 9) throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  if (s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); }))
    throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  Argb value = static_cast<Argb>(std::stoul(s.substr(1), nullptr, 16));
  if (s.size() == 7) value |= 0xFF000000u;
  return value;
}

Rectangle box(const json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); }))
    throw FormatError(at, "expected [x, y, width, height]");
  return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
}

PlacementTransform transform(const json& obj, const PlacementTransform& base, const std::string& at) {
  PlacementTransform t = base;
  t.x = number(obj, "x", base.x, at);
  t.y = number(obj, "y", base.y, at);
  t.scaleX = number(obj, "scaleX", base.scaleX, at);
  t.scaleY = number(obj, "scaleY", base.scaleY, at);
  t.rotation = number(obj, "rotation", base.rotation, at);
  t.alpha = number(obj, "alpha", base.alpha, at);
  if (obj.contains("matrix")) {
    const json& m = obj["matrix"];
    if (!m.is_array() || m.size() != 6 || !std::all_of(m.begin(), m.end(), [](const json& n) { return n.is_number(); }))
      throw FormatError(at + "/matrix", "expected [a, b, c, d, tx, ty]");
    t.matrix = Matrix(m[0].get<double>(), m[1].get<double>(), m[2].get<double>(), m[3].get<double>(),
                      m[4].get<double>(), m[5].get<double>());
  }
  return t;
}

ArtPrimitive artPrimitive(const json& a, const std::string& at) {
  if (!a.is_object()) throw FormatError(at, "expected an object");
  ArtPrimitive p;
  const std::string type = text(a, "type", "", at);
  static const std::pair<const char*, ArtPrimitive::Kind> kinds[] = {
      {"rect", ArtPrimitive::Kind::Rect},       {"roundRect", ArtPrimitive::Kind::RoundRect},
      {"ellipse", ArtPrimitive::Kind::Ellipse}, {"polygon", ArtPrimitive::Kind::Polygon},
      {"path", ArtPrimitive::Kind::Path},       {"text", ArtPrimitive::Kind::Text},
      {"image", ArtPrimitive::Kind::Image}};
  auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return type == k.first; });
  if (kind == std::end(kinds)) throw FormatError(at + "/type", "unknown art type \"" + type + "\"");
  p.kind = kind->second;
  p.x = number(a, "x", 0, at);
  p.y = number(a, "y", 0, at);
  p.width = number(a, "width", 0, at);
  p.height = number(a, "height", 0, at);
  p.radius = number(a, "radius", 0, at);
  if (a.contains("fill")) p.fill = colour(a["fill"], at + "/fill");
  if (a.contains("stroke")) {
    const json& s = a["stroke"];
    const std::string sat = at + "/stroke";
    if (!s.is_object()) throw FormatError(sat, "expected an object");
    Stroke st;
    if (s.contains("color")) st.color = colour(s["color"], sat + "/color");
    st.width = number(s, "width", 1, sat);
    const std::string cap = text(s, "cap", "round", sat), join = text(s, "join", "round", sat);
    st.cap = cap == "butt" ? LineCap::Butt : cap == "square" ? LineCap::Square : LineCap::Round;
    st.join = join == "miter" ? LineJoin::Miter : join == "bevel" ? LineJoin::Bevel : LineJoin::Round;
    p.stroke = st;
  }
  switch (p.kind) {
    case ArtPrimitive::Kind::Polygon: {
      const json& pts = member(a, "points", at);
      if (!pts.is_array() || pts.size() < 3) throw FormatError(at + "/points", "expected at least 3 points");
      for (std::size_t i = 0; i < pts.size(); ++i) {
        const json& q = pts[i];
        if (!q.is_array() || q.size() != 2 || !q[0].is_number() || !q[1].is_number())
          throw FormatError(at + "/points/" + std::to_string(i), "expected [x, y]");
        p.points.push_back({q[0].get<double>(), q[1].get<double>()});
      }
      break;
    }
    case ArtPrimitive::Kind::Path: {
      std::string why;
      if (!parseSvgPath(text(a, "d", "", at), p.path, &why) || p.path.empty())
        throw FormatError(at + "/d", why.empty() ? "empty path" : why);
      break;
    }
    case ArtPrimitive::Kind::Text:
      p.text = text(a, "text", "", at);
      p.fontSize = number(a, "fontSize", p.fontSize, at);
      p.fontFamily = text(a, "font", p.fontFamily, at);
      if (a.contains("bold")) p.bold = a["bold"].is_boolean() && a["bold"].get<bool>();
      {
        const std::string align = text(a, "align", "left", at);
        p.align = align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
      }
      if (a.contains("color")) p.textColor = colour(a["color"], at + "/color");
      break;
    case ArtPrimitive::Kind::Image:
      p.image = text(a, "image", "", at);
      if (p.image.empty()) throw FormatError(at + "/image", "missing picture path");
      break;
    default:
      break;
  }
  return p;
}

std::shared_ptr<const SymbolDefinition> symbolDefinition(const std::string& name, const json& s,
                                                         const std::string& at) {
  if (!s.is_object()) throw FormatError(at, "expected an object");
  auto def = std::make_shared<SymbolDefinition>();
  def->name = name;
  const double frames = number(s, "frames", 1, at);
  if (frames < 1 || frames != static_cast<int>(frames))
    throw FormatError(at + "/frames", "expected a whole number >= 1");
  def->frames = static_cast<int>(frames);
  if (s.contains("bounds")) def->bounds = box(s["bounds"], at + "/bounds");
  if (s.contains("art")) {
    const json& art = s["art"];
    if (!art.is_array()) throw FormatError(at + "/art", "expected an array");
    auto list = std::make_shared<std::vector<ArtPrimitive>>();
    for (std::size_t i = 0; i < art.size(); ++i)
      list->push_back(artPrimitive(art[i], at + "/art/" + std::to_string(i)));
    if (!list->empty()) def->art = std::move(list);
  }
  if (s.contains("children")) {
    const json& children = s["children"];
    if (!children.is_array()) throw FormatError(at + "/children", "expected an array");
    for (std::size_t i = 0; i < children.size(); ++i) {
      const std::string cat = at + "/children/" + std::to_string(i);
      const json& c = children[i];
      if (!c.is_object()) throw FormatError(cat, "expected an object");
      Placement p;
      p.name = text(c, "name", "", cat);
      p.symbol = text(c, "symbol", "", cat);
      if (p.symbol.empty()) throw FormatError(cat + "/symbol", "missing");
      p.firstFrame = 1;
      p.lastFrame = def->frames;
      if (c.contains("frames")) {
        const json& f = c["frames"];
        if (!f.is_array() || f.size() != 2 || !f[0].is_number_integer() || !f[1].is_number_integer())
          throw FormatError(cat + "/frames", "expected [first, last]");
        p.firstFrame = f[0].get<int>();
        p.lastFrame = f[1].get<int>();
        if (p.firstFrame < 1 || p.lastFrame < p.firstFrame || p.lastFrame > def->frames)
          throw FormatError(cat + "/frames", "span outside the symbol's frames 1.." + std::to_string(def->frames));
      }
      p.transform = transform(c, {}, cat);
      if (c.contains("keyframes")) {
        const json& ks = c["keyframes"];
        if (!ks.is_array()) throw FormatError(cat + "/keyframes", "expected an array");
        for (std::size_t k = 0; k < ks.size(); ++k) {
          const std::string kat = cat + "/keyframes/" + std::to_string(k);
          if (!ks[k].is_object() || !ks[k].contains("frame") || !ks[k]["frame"].is_number_integer())
            throw FormatError(kat + "/frame", "expected a frame number");
          // A keyframe holds the fields it names and the previous keyframe's (the placement's for the first).
          const PlacementTransform& base = p.keyframes.empty() ? p.transform : p.keyframes.back().transform;
          Keyframe kf{ks[k]["frame"].get<int>(), transform(ks[k], base, kat)};
          if (!p.keyframes.empty() && kf.frame <= p.keyframes.back().frame)
            throw FormatError(kat + "/frame", "keyframes must be in increasing frame order");
          p.keyframes.push_back(std::move(kf));
        }
      }
      def->children.push_back(std::move(p));
    }
  }
  return def;
}

std::string lineAndColumn(const std::string& text, std::size_t byte) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
}  // namespace

PlacementTransform Placement::transformAt(int frame) const {
  if (keyframes.empty()) return transform;
  if (frame <= keyframes.front().frame) return keyframes.front().transform;
  if (frame >= keyframes.back().frame) return keyframes.back().transform;
  auto next = std::find_if(keyframes.begin(), keyframes.end(), [frame](const Keyframe& k) { return k.frame > frame; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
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

void applyPlacementTransform(DisplayObject& object, const PlacementTransform& t) {
  if (t.matrix) {
    object.setMatrix(*t.matrix);
  } else {
    object.setScaleX(t.scaleX);
    object.setScaleY(t.scaleY);
    object.setRotation(t.rotation);
    object.setX(t.x);
    object.setY(t.y);
  }
  object.setAlpha(t.alpha);
}

Library& Library::instance() {
  static Library library;
  return library;
}

std::string Library::resolve(const std::string& relativePath) const {
  return (std::filesystem::path(contentRoot_) / relativePath).string();
}

bool Library::loadSymbols(const std::string& relativePath) {
  const std::string file = resolve(relativePath);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    trace(TRACE_NAME, "cannot read symbol file " + file);
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadText(file, buffer.str());
}

bool Library::loadSymbolFolder(const std::string& relativeFolder) {
  std::error_code ec;
  std::vector<std::string> files;
  const std::filesystem::path folder = resolve(relativeFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path().filename());
  if (ec) {
    trace(TRACE_NAME, "cannot read symbol folder " + folder.string());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& f : files) ok = loadSymbols((std::filesystem::path(relativeFolder) / f).string()) && ok;
  return ok;
}

bool Library::loadText(const std::string& file, const std::string& text) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    trace(TRACE_NAME,
          "malformed symbol file " + file + " at " + lineAndColumn(text, e.byte ? e.byte - 1 : 0) + ": not JSON");
    return false;
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    trace(TRACE_NAME, "malformed symbol file " + file + " at /symbols: expected an object of symbols");
    return false;
  }
  bool ok = true;
  for (const auto& [name, value] : doc["symbols"].items()) {
    try {
      symbols_[name] = symbolDefinition(name, value, "/symbols/" + escapePointer(name));
    } catch (const FormatError& e) {
      trace(TRACE_NAME,
            "malformed symbol file " + file + " at " + e.pointer + ": " + e.what() + "; symbol " + name + " left out");
      ok = false;
    }
  }
  return ok;
}

void Library::registerClass(const std::string& qualifiedName, Factory factory) {
  classes_[qualifiedName] = std::move(factory);
}

void Library::registerStaticClass(const std::string& qualifiedName, Factory factory) {
  staticClasses_[qualifiedName] = factory;
  classes_[qualifiedName] = std::move(factory);
}

bool Library::hasClass(const std::string& qualifiedName) const {
  return classes_.count(qualifiedName) > 0;
}

std::shared_ptr<const SymbolDefinition> Library::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second;
}

std::shared_ptr<DisplayObject> Library::create(const std::string& name) {
  // A symbol that holds itself, directly or further down, would otherwise build forever.
  static int depth = 0;
  if (depth >= MAX_NESTING) {
    if (reportedUnknown_.insert(name).second) trace(TRACE_NAME, "symbol " + name + " nests too deep, left out");
    return nullptr;
  }
  struct Nesting {
    Nesting() { ++depth; }
    ~Nesting() { --depth; }
  } nesting;
  auto cls = classes_.find(name);
  auto def = symbol(name);
  std::shared_ptr<DisplayObject> object;
  if (cls != classes_.end()) {
    object = cls->second();
  } else if (def) {
    object = std::make_shared<MovieClip>();
  }
  if (!object) {
    if (reportedUnknown_.insert(name).second) trace(TRACE_NAME, "unknown class name " + name);
    return nullptr;
  }
  if (def) object->applySymbol(def);
  object->joinFrameList();
  object->onCreated();
  return object;
}

void Library::reset() {
  contentRoot_.clear();
  symbols_.clear();
  reportedUnknown_.clear();
  classes_ = staticClasses_;
}

}  // namespace rt
