/*
 * Turns the JSON text of one symbol file into definitions and a list of faults. The read function
 * checks the text and its version, then hands each symbol to symbolDefinition, which passes art
 * and children down to the helpers above it. Each helper receives the JSON pointer of its value in
 * `at` and extends it on the way down, so a fault can name its exact place. A bad value throws
 * FormatError and ends that symbol, while an unknown field is only collected; either one keeps the
 * symbol out of the result.
 */
#include "runtime/content/SymbolReader.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "runtime/Json.h"
#include "runtime/content/SymbolLimits.h"

namespace rt {
namespace {
using nlohmann::json;

// A bad value in a symbol, with the JSON pointer of the value at fault.
struct FormatError : std::runtime_error {
  // The base class holds the message and `pointer` the place; read joins the two with the file and
  // symbol names into a ContentFault.
  FormatError(std::string where, const std::string& what) : std::runtime_error(what), pointer(std::move(where)) {}
  std::string pointer;
};

// The faults of one symbol that do not stop its reading (fields the format does not have), so that all are told.
using Unknown = std::vector<std::string>;

// Collects instead of throwing, so one reading can report several misspelt fields. Names must
// match exactly, upper and lower case included. The key is escaped because it becomes part of a
// JSON pointer.
void knownFields(const json& obj, std::initializer_list<std::string_view> known, const std::string& at,
                 Unknown& unknown) {
  for (const auto& [key, value] : obj.items())
    if (std::find(known.begin(), known.end(), key) == known.end()) unknown.push_back(at + "/" + jsonPointerToken(key));
}

// For fields that have no default. The result refers into `obj`, which must outlive it. The check
// comes first because operator[] on a const json needs the key to exist.
const json& member(const json& obj, const char* key, const std::string& at) {
  if (!obj.contains(key)) throw FormatError(at + "/" + key, "missing");
  return obj[key];
}

// The fallback stands in only for an absent key: a null or a quoted "5" is a fault. Whole numbers
// are accepted and widened to double.
double number(const json& obj, const char* key, double fallback, const std::string& at) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_number()) throw FormatError(at + "/" + key, "expected a number");
  return v.get<double>();
}

// Callers that pass "" as the fallback cannot tell an absent field from an empty one, and so treat
// both alike.
std::string text(const json& obj, const char* key, const std::string& fallback, const std::string& at) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_string()) throw FormatError(at + "/" + key, "expected a string");
  return v.get<std::string>();
}

// One of a few names; `names` holds the default first.
template <class T>
T choice(const json& obj, const char* key, std::initializer_list<std::pair<const char*, T>> names,
         const std::string& at) {
  // An absent field takes the first name, which the loop then finds like any given one, so the
  // order of `names` decides the default.
  const std::string value = text(obj, key, names.begin()->first, at);
  for (const auto& [name, v] : names)
    if (value == name) return v;
  // No name matched, so the message lists every accepted one, as in "expected one of round, butt,
  // square".
  std::string list;
  for (const auto& n : names) list += (list.empty() ? "" : ", ") + std::string(n.first);
  throw FormatError(at + "/" + key, "expected one of " + list);
}

// "#RRGGBB" (opaque) or "#AARRGGBB".
Argb colour(const json& v, const std::string& at) {
  if (!v.is_string()) throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  const std::string s = v.get<std::string>();
  if (s.size() != 7 && s.size() != 9) throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  // The digits are checked before the conversion because std::stoul would stop quietly at a bad
  // character after a good one, or throw an exception that read does not catch.
  if (s[0] != '#' || !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c); }))
    throw FormatError(at, "expected a colour \"#RRGGBB\" or \"#AARRGGBB\"");
  // At most eight hex digits remain, which fit in 32 bits. "#FF8000" gives 0x00FF8000 here, and
  // the next line makes it the opaque 0xFFFF8000; with nine characters the alpha comes from the
  // text.
  Argb value = static_cast<Argb>(std::stoul(s.substr(1), nullptr, 16));
  if (s.size() == 7) value |= 0xFF000000u;
  return value;
}

Rectangle box(const json& v, const std::string& at) {
  if (!v.is_array() || v.size() != 4 || !std::all_of(v.begin(), v.end(), [](const json& n) { return n.is_number(); }))
    throw FormatError(at, "expected [x, y, width, height]");
  return {v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
}

// Starts from a copy of `base`, so a field that `obj` does not name keeps the base's value. That
// includes the matrix: once a placement or keyframe has one, the keyframes after it carry it until
// another replaces it.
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

// An empty object is a valid stroke: width 1 with round cap and join, and the colour that Stroke
// starts with.
Stroke stroke(const json& s, const std::string& at, Unknown& unknown) {
  if (!s.is_object()) throw FormatError(at, "expected an object");
  knownFields(s, {"color", "width", "cap", "join"}, at, unknown);
  Stroke st;
  if (s.contains("color")) st.color = colour(s["color"], at + "/color");
  st.width = number(s, "width", 1, at);
  st.cap =
      choice<LineCap>(s, "cap", {{"round", LineCap::Round}, {"butt", LineCap::Butt}, {"square", LineCap::Square}}, at);
  st.join = choice<LineJoin>(s, "join",
                             {{"round", LineJoin::Round}, {"miter", LineJoin::Miter}, {"bevel", LineJoin::Bevel}}, at);
  return st;
}

ArtPrimitive artPrimitive(const json& a, const std::string& at, Unknown& unknown) {
  if (!a.is_object()) throw FormatError(at, "expected an object");
  ArtPrimitive p;
  // An absent type reads as "", which matches no kind, and so is reported at /type like a misspelt
  // one.
  const std::string type = text(a, "type", "", at);
  static const std::pair<const char*, ArtPrimitive::Kind> kinds[] = {
      {"rect", ArtPrimitive::Kind::Rect},       {"roundRect", ArtPrimitive::Kind::RoundRect},
      {"ellipse", ArtPrimitive::Kind::Ellipse}, {"polygon", ArtPrimitive::Kind::Polygon},
      {"path", ArtPrimitive::Kind::Path},       {"text", ArtPrimitive::Kind::Text},
      {"image", ArtPrimitive::Kind::Image}};
  auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return type == k.first; });
  if (kind == std::end(kinds)) throw FormatError(at + "/type", "unknown art type \"" + type + "\"");
  p.kind = kind->second;
  // The fields allowed depend on the kind. This check runs before the values are read, so that
  // misspelt fields are already recorded if a bad value throws further down.
  switch (p.kind) {
    case ArtPrimitive::Kind::Rect:
    case ArtPrimitive::Kind::Ellipse:
      knownFields(a, {"type", "x", "y", "width", "height", "fill", "stroke"}, at, unknown);
      break;
    case ArtPrimitive::Kind::RoundRect:
      knownFields(a, {"type", "x", "y", "width", "height", "fill", "stroke", "radius"}, at, unknown);
      break;
    case ArtPrimitive::Kind::Polygon:
      knownFields(a, {"type", "points", "fill", "stroke"}, at, unknown);
      break;
    case ArtPrimitive::Kind::Path:
      knownFields(a, {"type", "d", "fill", "stroke"}, at, unknown);
      break;
    case ArtPrimitive::Kind::Text:
      knownFields(a, {"type", "x", "y", "width", "height", "text", "fontSize", "font", "bold", "align", "color"}, at,
                  unknown);
      break;
    case ArtPrimitive::Kind::Image:
      knownFields(a, {"type", "x", "y", "width", "height", "image"}, at, unknown);
      break;
  }
  // These are read for each kind, even one that does not have them. A polygon with an "x" has been
  // recorded above as having an unknown field, so its symbol is left out whatever is read here.
  p.x = number(a, "x", 0, at);
  p.y = number(a, "y", 0, at);
  p.width = number(a, "width", 0, at);
  p.height = number(a, "height", 0, at);
  p.radius = number(a, "radius", 0, at);
  if (a.contains("fill")) p.fill = colour(a["fill"], at + "/fill");
  if (a.contains("stroke")) p.stroke = stroke(a["stroke"], at + "/stroke", unknown);
  switch (p.kind) {
    case ArtPrimitive::Kind::Polygon: {
      const json& pts = member(a, "points", at);
      // Fewer than three points enclose no area. The points keep their order in the file.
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
      // An absent "d" reads as "". A path that parses but holds nothing is refused too; the
      // parser's own reason is told when it gave one.
      if (!parseSvgPath(text(a, "d", "", at), p.path, &why) || p.path.empty())
        throw FormatError(at + "/d", why.empty() ? "empty path" : why);
      break;
    }
    case ArtPrimitive::Kind::Text:
      p.text = text(a, "text", "", at);
      // Size and font fall back to the values a new ArtPrimitive starts with, so those defaults
      // are kept in one place.
      p.fontSize = number(a, "fontSize", p.fontSize, at);
      p.fontFamily = text(a, "font", p.fontFamily, at);
      if (a.contains("bold")) {
        if (!a["bold"].is_boolean()) throw FormatError(at + "/bold", "expected true or false");
        p.bold = a["bold"].get<bool>();
      }
      p.align = choice<TextAlign>(
          a, "align", {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}, at);
      if (a.contains("color")) p.textColor = colour(a["color"], at + "/color");
      break;
    case ArtPrimitive::Kind::Image:
      p.image = text(a, "image", "", at);
      if (p.image.empty()) throw FormatError(at + "/image", "missing picture path");
      break;
    // Rectangles, rounded rectangles and ellipses are complete with the shared fields read above.
    default:
      break;
  }
  return p;
}

// Reads one child of a symbol that is `frames` frames long. The name may be absent and is then
// empty, but the symbol to place is required. That symbol is not looked up here, since it may be
// defined in another file.
Placement placement(const json& c, int frames, const std::string& at, Unknown& unknown) {
  if (!c.is_object()) throw FormatError(at, "expected an object");
  knownFields(c, {"name", "symbol", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "matrix", "keyframes"},
              at, unknown);
  Placement p;
  p.name = text(c, "name", "", at);
  p.symbol = text(c, "symbol", "", at);
  if (p.symbol.empty()) throw FormatError(at + "/symbol", "missing");
  // Without a "frames" field the child is present for the symbol's whole length.
  p.firstFrame = 1;
  p.lastFrame = frames;
  if (c.contains("frames")) {
    const json& f = c["frames"];
    if (!f.is_array() || f.size() != 2 || !f[0].is_number_integer() || !f[1].is_number_integer())
      throw FormatError(at + "/frames", "expected [first, last]");
    p.firstFrame = f[0].get<int>();
    p.lastFrame = f[1].get<int>();
    // Both ends are included. In a symbol of 20 frames, [5, 20] and [7, 7] pass, while [0, 3], [8,
    // 5] and [15, 21] are refused.
    if (p.firstFrame < 1 || p.lastFrame < p.firstFrame || p.lastFrame > frames)
      throw FormatError(at + "/frames", "span outside the symbol's frames 1.." + std::to_string(frames));
  }
  // Read before the keyframes, because the first of them inherits from it.
  p.transform = transform(c, {}, at);
  if (c.contains("keyframes")) {
    const json& ks = c["keyframes"];
    if (!ks.is_array()) throw FormatError(at + "/keyframes", "expected an array");
    for (std::size_t k = 0; k < ks.size(); ++k) {
      const std::string kat = at + "/keyframes/" + std::to_string(k);
      if (!ks[k].is_object() || !ks[k].contains("frame") || !ks[k]["frame"].is_number_integer())
        throw FormatError(kat + "/frame", "expected a frame number");
      knownFields(ks[k], {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "matrix"}, kat, unknown);
      // A keyframe holds the fields it names and the previous keyframe's (the placement's for the first).
      const PlacementTransform& base = p.keyframes.empty() ? p.transform : p.keyframes.back().transform;
      Keyframe kf{ks[k]["frame"].get<int>(), transform(ks[k], base, kat)};
      // Equal frames are refused as well as falling ones. Placement::transformAt relies on this
      // order to find the neighbours of a frame, and divides by the distance between them.
      if (!p.keyframes.empty() && kf.frame <= p.keyframes.back().frame)
        throw FormatError(kat + "/frame", "keyframes must be in increasing frame order");
      // `base` may refer to the last element of this vector, and push_back may move the elements,
      // so `base` must not be used after this line.
      p.keyframes.push_back(std::move(kf));
    }
  }
  return p;
}

// Builds one symbol, which becomes read-only for the caller through the returned pointer. It
// either returns a full definition or throws at the first bad value; unknown fields do not stop
// it, so the caller must look at `unknown` before keeping the result.
std::shared_ptr<const SymbolDefinition> symbolDefinition(const std::string& name, const json& s, const std::string& at,
                                                         Unknown& unknown) {
  if (!s.is_object()) throw FormatError(at, "expected an object");
  knownFields(s, {"frames", "bounds", "art", "children"}, at, unknown);
  auto def = std::make_shared<SymbolDefinition>();
  def->name = name;
  const double frames = number(s, "frames", 1, at);
  // The count is read as a double, so 12.0 is accepted and 2.5 refused. The range is tested first,
  // which keeps the cast to int within what an int can hold.
  if (frames < 1 || frames > SymbolLimits::MAX_FRAMES || frames != static_cast<int>(frames))
    throw FormatError(at + "/frames", "expected a whole number from 1 to " + std::to_string(SymbolLimits::MAX_FRAMES));
  def->frames = static_cast<int>(frames);
  if (s.contains("bounds")) def->bounds = box(s["bounds"], at + "/bounds");
  if (s.contains("art")) {
    const json& art = s["art"];
    if (!art.is_array()) throw FormatError(at + "/art", "expected an array");
    auto list = std::make_shared<std::vector<ArtPrimitive>>();
    for (std::size_t i = 0; i < art.size(); ++i)
      list->push_back(artPrimitive(art[i], at + "/art/" + std::to_string(i), unknown));
    // An empty list leaves `art` null, the same as no "art" field, so users of the definition have
    // one case to test for.
    if (!list->empty()) def->art = std::move(list);
  }
  if (s.contains("children")) {
    const json& children = s["children"];
    if (!children.is_array()) throw FormatError(at + "/children", "expected an array");
    // Checked before any child is read, so an oversized list costs no further work. Exactly
    // MAX_CHILDREN is still allowed.
    if (children.size() > SymbolLimits::MAX_CHILDREN)
      throw FormatError(at + "/children", "more than " + std::to_string(SymbolLimits::MAX_CHILDREN) + " children");
    // The frame count must be set by now, as each child's span is checked against it.
    for (std::size_t i = 0; i < children.size(); ++i)
      def->children.push_back(placement(children[i], def->frames, at + "/children/" + std::to_string(i), unknown));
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
}  // namespace

// Goes through the key once, so the "~" it writes is not escaped again: "a/b~c" becomes "a~1b~0c".
std::string jsonPointerToken(const std::string& key) {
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

std::string ContentFault::describe() const {
  return file + " at " + place + ": " + what + (symbol.empty() ? "" : "; symbol " + symbol + " left out");
}

SymbolFile SymbolReader::read(const std::string& file, const std::string& text) {
  SymbolFile out;
  // Leaving out `symbol` marks a fault that belongs to the file and not to one symbol; describe
  // then drops its "left out" ending.
  auto fault = [&](std::string place, std::string what, std::string symbol = {}) {
    out.faults.push_back({file, std::move(place), std::move(what), std::move(symbol)});
  };
  JsonError error;
  std::optional<json> parsed = parseBounded(text, SymbolLimits::MAX_JSON_DEPTH, &error);
  if (!parsed) {
    fault(lineAndColumn(text, error.byte), error.message);
    return out;
  }
  const json& doc = *parsed;
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object()) {
    fault("/symbols", "expected an object of symbols");
    return out;
  }
  if (!doc.contains("version")) {
    fault("/version", "missing format version (this game reads " + std::to_string(FORMAT_VERSION) + ")");
    return out;
  }
  // The type is tested before the value is taken, so a version given as "1" or 1.0 is reported as
  // unknown instead of being converted.
  if (const json& v = doc["version"]; !v.is_number_integer() || v.get<int>() != FORMAT_VERSION) {
    fault("/version",
          "unknown format version " + v.dump() + " (this game reads " + std::to_string(FORMAT_VERSION) + ")");
    return out;
  }
  // An extra field at the top is reported, but the symbols are still read.
  for (const auto& [key, value] : doc.items())
    if (key != "version" && key != "symbols") fault("/" + jsonPointerToken(key), "unknown field");
  for (const auto& [name, value] : doc["symbols"].items()) {
    const std::string at = "/symbols/" + jsonPointerToken(name);
    // New for each symbol, and declared outside the try block so that what was collected survives
    // a throw.
    Unknown unknown;
    try {
      auto def = symbolDefinition(name, value, at, unknown);
      if (unknown.empty()) out.symbols.push_back(std::move(def));
    } catch (const FormatError& e) {
      fault(e.pointer, e.what(), name);
    }
    // Runs after a throw as well, so one symbol can give several faults: the bad value first, then
    // the unknown fields met before it.
    for (const auto& pointer : unknown) fault(pointer, "unknown field", name);
  }
  return out;
}

}  // namespace rt
