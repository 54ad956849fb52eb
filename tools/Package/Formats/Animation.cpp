// An animation: bones, and movements that give some of them a track of keys. In the sources a key is relative to
// its bone and to the movement's length, so that one motion fits any bone; in the package it is absolute.
#include <algorithm>

#include "Package/Formats/Formats.h"
#include "Package/Formats/Json.h"

namespace package {
namespace {

// The values that 'ease' may have; key() refuses others.
constexpr std::string_view kEasings[] = {"linear", "in", "out", "inOut", "back", "step"};

// The defaults change nothing: zero for what is added, one for what is multiplied.
struct Pose {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, opacity = 1;

  // Offsets and rotation add up, scales and opacity multiply, and "scale" acts on both axes. With
  // x = 100 and both scales 2, a change of x = 10 and scaleX = 0.5 gives x = 110, scaleX = 1 and
  // scaleY = 2.
  Pose changedBy(const Node& change) const {
    const double scale = change.number("scale", 1);
    return {x + change.number("x", 0),
            y + change.number("y", 0),
            scaleX * scale * change.number("scaleX", 1),
            scaleY * scale * change.number("scaleY", 1),
            rotation + change.number("rotation", 0),
            opacity * change.number("opacity", 1)};
  }

  void write(Json& json) const {
    json.number("x", x).number("y", y).number("scaleX", scaleX).number("scaleY", scaleY);
    json.number("rotation", rotation).number("opacity", opacity);
  }
};

// Turns one entry into JSON in a single call of write(). Bones are handled first, since they fill
// poses_, from which the tracks calculate their absolute keys.
class AnimationWriter {
 public:
  AnimationWriter(const Entry& entry, const Catalogue& catalogue) : entry_(entry), catalogue_(catalogue) {}

  std::string write() {
    const Node& recipe = entry_.recipe;
    recipe.allowOnly({"name", "size", "bones", "movements"});
    std::vector<std::string> bones, movements;
    for (const Node& item : recipe.at("bones").list()) bones.push_back(bone(item));
    for (const Node& item : recipe.at("movements").list()) movements.push_back(movement(item));
    const auto& size = recipe.at("size").list(2);
    // Without a name in the recipe the file's stem is used, "walk" for "a/walk.json".
    return Json()
        .text("name", recipe.text("name", std::filesystem::path(entry_.path).stem().string()))
        .numbers("size", {size[0].number(), size[1].number()})
        .list("bones", bones)
        .list("movements", movements)
        .str();
  }

 private:
  std::string bone(const Node& source) {
    source.allowOnly(
        {"name", "picture", "x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "hidden", "additive"});
    const std::string& name = source.at("name").text();
    Pose rest = Pose().changedBy(source);
    // The pose is stored before 'hidden' sets the opacity to 0. Keys multiply the bone's opacity,
    // so from 0 no track could ever make the bone visible.
    if (!poses_.emplace(name, rest).second) throw Error("two bones are named '" + name + "'");
    if (source.flag("hidden")) rest.opacity = 0;
    Json json;
    json.text("name", name).flag("additive", source.flag("additive"));
    writePicture(source, json);
    rest.write(json);
    return json.str();
  }

  std::string movement(const Node& source) const {
    source.allowOnly({"name", "length", "loop", "tracks"});
    const double length = source.at("length").number();
    // The length turns shares into times, so zero or less would put the keys at one moment or in
    // reverse.
    if (length <= 0) throw Error("a movement's length is above 0");
    const Node& tracks = source.at("tracks");
    Json written;
    for (size_t i = 0; i < tracks.keys.size(); ++i) {
      const auto pose = poses_.find(tracks.keys[i]);
      // Tracks are found by bone name, so a misspelt name stops the build here.
      if (pose == poses_.end()) throw Error("no bone is named '" + tracks.keys[i] + "'");
      written.list(tracks.keys[i], track(tracks.items[i], pose->second, length));
    }
    return Json()
        .text("name", source.at("name").text())
        .number("length", length)
        .flag("loop", source.flag("loop"))
        .object("tracks", written)
        .str();
  }

  // A track is a list of keys, the name of a motion, or a motion that fills a stretch of the movement.
  std::vector<std::string> track(const Node& source, const Pose& pose, double length) const {
    if (source.isTable()) source.allowOnly({"motion", "from", "to"});
    const Node& motion = source.isTable() ? source.at("motion") : source;
    // A list or a plain name has no keys to find, so it fills the whole movement from 0 to 1.
    const double from = source.number("from", 0), to = source.number("to", 1);
    std::vector<std::string> keys;
    double previous = 0;
    for (const Node& item : (motion.isList() ? motion : catalogue_.motion(motion.text())).list()) {
      const double share = item.at("t").number();
      // As previous starts at 0, this refuses negative shares too. Two keys with the same 't' are
      // allowed.
      if (share < previous || share > 1) throw Error("the keys' 't' runs from 0 to 1, in order");
      previous = share;
      // When the stretch starts late, the first key is also written at time 0, so that the track
      // has its pose from the start of the movement.
      if (keys.empty() && from > 0) keys.push_back(key(item, pose, 0));
      // With a length of 2, from 0.25 and to 0.75, a key at t = 0.5 lands at (0.25 + 0.5 * 0.5) *
      // 2 = 1.
      keys.push_back(key(item, pose, (from + share * (to - from)) * length));
    }
    return keys;
  }

  std::string key(const Node& source, const Pose& pose, double time) const {
    source.allowOnly({"t", "picture", "x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "ease"});
    const std::string ease = source.text("ease", "linear");
    if (std::ranges::count(kEasings, ease) == 0)
      throw Error(fmt::format("'ease' is one of {}", fmt::join(kEasings, ", ")));
    Json json;
    json.number("t", time).text("ease", ease);
    writePicture(source, json);
    // Each key changes the bone's own pose and not that of the key before it, so changes do not
    // build up along a track.
    pose.changedBy(source).write(json);
    return json.str();
  }

  void writePicture(const Node& source, Json& json) const {
    // Going through the catalogue turns the reference into the entry's path. Without a picture the
    // field is left out.
    if (const Node* picture = source.find("picture")) json.text("picture", catalogue_.entry(picture->text()).path);
  }

  const Entry& entry_;
  const Catalogue& catalogue_;
  // The pose of each bone by name, filled by bone() and only read by movement().
  std::map<std::string, Pose> poses_;
};

}  // namespace

std::string makeAnimation(const Entry& entry, const Catalogue& catalogue) {
  return AnimationWriter(entry, catalogue).write();
}

}  // namespace package
