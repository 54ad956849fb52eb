/*
 * Reads the TOML sources into maps of entries and styles, and turns each entry's recipe into a
 * form that the makers can use directly. Entries pass through add(), which splits sheets and
 * inline pictures into further entries that go through add() again; `like` references are resolved
 * when all are known. Faults gather in `faults_` and are thrown together at the end of the
 * constructor. After that the catalogue is only read, and fingerprint() sums up what an entry
 * depends on.
 */
#include "Package/Catalogue/Catalogue.h"

#include <fmt/format.h>

#include "Package/Catalogue/Family.h"

namespace package {
namespace {

namespace fs = std::filesystem;

// A `file` key wins over the ending, so a supplied .png is not painted. A .plist is a sheet if it
// has `frames`, otherwise particles. Endings are compared with case, so ".PNG" is refused.
Format formatOf(const std::string& path, const Node& recipe) {
  if (recipe.find("file")) return Format::Supplied;
  const fs::path ending = fs::path(path).extension();
  if (ending == ".png" || ending == ".jpg") return Format::Picture;
  if (ending == ".fnt") return Format::TextStyle;
  if (ending == ".mp3" || ending == ".wav") return Format::Sound;
  if (ending == ".plist") return recipe.find("frames") ? Format::Sheet : Format::Particles;
  if (ending == ".ExportJson" || ending == ".json" || ending == ".xml") return Format::Animation;
  throw Error("no kind of file ends in '" + ending.string() + "'");
}

std::string withEnding(const std::string& path, const char* ending) { return fs::path(path).replace_extension(ending); }

}  // namespace

Catalogue::Catalogue(const fs::path& assets)
    : assets_(assets),
      palette_(readToml(assets / "palette.toml")),
      motions_(readToml(assets / "motions.toml")),
      shapes_(readFile(assets / "shapes.svg")) {
  // Goes into every entry's fingerprint, so a change to the palette, the motions or the shapes
  // makes the whole package anew.
  sharedFingerprint_ = std::hash<std::string>()(palette_.canonical() + motions_.canonical() + shapes_);
  for (const auto& file : filesBelow(assets / "styles", {".toml"})) readStyles(file);
  for (const auto& file : filesBelow(assets / "catalogue", {".toml"})) readEntries(file);
  // Must follow the reading of all files, since `like` may name an entry from any of them.
  resolveCopies();
  if (!faults_.empty()) throw Error(fmt::format("{}", fmt::join(faults_, "\n")));
}

void Catalogue::readStyles(const fs::path& file) {
  const Node source = readToml(file);
  for (size_t i = 0; i < source.keys.size(); ++i) {
    // emplace() keeps the style already there; style names are shared by all the style files.
    if (!styles_.emplace(source.keys[i], source.items[i]).second) {
      faults_.push_back(
          fmt::format("{}:{}: there is already a style '{}'", file.string(), source.items[i].line, source.keys[i]));
    }
  }
}

void Catalogue::readEntries(const fs::path& file) {
  // The folder of the source file becomes the folder in the package: catalogue/ui/shop.toml with
  // the key "a.png" gives "ui/a.png". The source file's own name plays no part.
  const fs::path folder = file.lexically_relative(assets_ / "catalogue").parent_path();
  const Node source = readToml(file);
  for (size_t i = 0; i < source.keys.size(); ++i) {
    const std::string place = fmt::format("{}:{}", file.string(), source.items[i].line);
    // An error ends only the current key; reading goes on with the next, so one run reports as
    // many faults as it can.
    try {
      for (auto& [name, recipe] : membersOf(source.keys[i], source.items[i])) {
        const std::string path = folder / name;
        // Joining with an absolute name drops `folder`, hence the check for a leading slash. Two
        // dots in a row are refused anywhere, even in "a..b.png".
        if (path.starts_with('/') || path.find("..") != path.npos) throw Error("the path leaves the package");
        // Braced initialisers are evaluated from left to right, so formatOf() reads the recipe
        // before it is moved away.
        add({path, place, formatOf(path, recipe), std::move(recipe)});
      }
    } catch (const Error& error) {
      faults_.push_back(fmt::format("{}: {}: {}", place, source.keys[i], error.what()));
    }
  }
}

void Catalogue::add(Entry entry) {
  // The first definition stays; a later one is only reported.
  if (const auto other = entries_.find(entry.path); other != entries_.end()) {
    faults_.push_back(fmt::format("{}: {} is also defined at {}", entry.place, entry.path, other->second.place));
  } else if (entry.format == Format::Sheet) {
    addSheet(std::move(entry));
  } else {
    int count = 0;
    if (entry.format == Format::Animation || entry.format == Format::Particles)
      addInlinePictures(entry, entry.recipe, count);
    // Stored after the inline pictures are taken out, so the kept recipe names them by path.
    entries_.emplace(entry.path, entry);
  }
}

void Catalogue::addSheet(Entry sheet) {
  sheet.recipe.allowOnly({"frames"});
  const Node& families = sheet.recipe.at("frames");
  // Gathered apart because `families` refers into the sheet's own recipe, which must not change
  // during the loop.
  Node frames;
  for (size_t i = 0; i < families.keys.size(); ++i) {
    for (auto& [name, recipe] : membersOf(families.keys[i], families.items[i])) {
      if (frames.find(name)) throw Error("the frame " + name + " is defined twice");
      frames.set(name, std::move(recipe));
    }
  }
  const std::string picture = withEnding(sheet.path, ".png");
  sheet.recipe.set("frames", std::move(frames));
  // The picture and the sheet share the same expanded frames. The picture's entry is added before
  // `picture` is set, so its recipe holds the frames alone.
  add({picture, sheet.place, Format::SheetPicture, sheet.recipe});
  sheet.recipe.set("picture", Node::ofText(picture));
  entries_.emplace(sheet.path, sheet);
}

// A picture described inside an animation becomes a file of its own, in a folder named after the animation.
void Catalogue::addInlinePictures(const Entry& owner, Node& node, int& count) {
  // A `picture` given as text already names a file and is left as it is.
  if (Node* picture = node.find("picture"); picture && picture->isTable()) {
    const std::string path = fmt::format("{}/{}.png", withEnding(owner.path, ""), ++count);
    // The recipe is copied into the new entry before the node is overwritten with the path.
    add({path, owner.place, formatOf(path, *picture), *picture});
    *picture = Node::ofText(path);
  }
  // `count` is shared by the whole walk, so the numbers do not repeat within one animation.
  for (Node& item : node.items) addInlinePictures(owner, item, count);
}

// `like = "path"` starts from the recipe of another entry; the line's own keys replace that recipe's.
void Catalogue::resolveCopies() {
  for (auto& [path, copy] : entries_) {
    try {
      // Each round replaces one `like`, and the recipe brought in may have its own. If A is like B
      // with size 2, and B is like C with size 1, then A becomes like C with size 2, and at last
      // C's recipe with size 2.
      for (int depth = 0; copy.recipe.find("like"); ++depth) {
        if (depth > kDeepestNesting) throw Error("'like' goes round in a circle");
        Node recipe = entry(copy.recipe.at("like").text()).recipe;
        // Erased before the entry's own keys are laid over the copy; otherwise the old `like`
        // would come back and the loop would not end.
        copy.recipe.erase("like");
        for (size_t i = 0; i < copy.recipe.keys.size(); ++i) recipe.set(copy.recipe.keys[i], copy.recipe.items[i]);
        copy.recipe = std::move(recipe);
        // Decided again, because the copied recipe may bring in `file` or `frames`.
        copy.format = formatOf(path, copy.recipe);
      }
    } catch (const Error& error) {
      faults_.push_back(fmt::format("{}: {}: {}", copy.place, path, error.what()));
    }
  }
}

// The reference points into the map and is valid as long as the catalogue lives.
const Entry& Catalogue::entry(const std::string& path) const {
  const auto found = entries_.find(path);
  if (found == entries_.end()) throw Error("the catalogue has no " + path);
  return found->second;
}

const Node& Catalogue::style(const std::string& name) const {
  const auto found = styles_.find(name);
  if (found == styles_.end()) throw Error("unknown style '" + name + "'");
  return found->second;
}

const Node& Catalogue::motion(const std::string& name) const {
  if (const Node* found = motions_.find(name)) return *found;
  throw Error(fmt::format("unknown motion '{}' (known: {})", name, fmt::join(motions_.keys, ", ")));
}

size_t Catalogue::fingerprint(const Entry& entry) const {
  std::string description = std::to_string(sharedFingerprint_);
  // The file's content counts here, since it can change while the recipe stays the same.
  if (entry.format == Format::Supplied) description += suppliedFile(entry.recipe.at("file").text());
  describeSources(entry.recipe, description, 0);
  return std::hash<std::string>()(description);
}

// Appends the node with the styles and pictures that it names.
void Catalogue::describeSources(const Node& node, std::string& description, int depth) const {
  // `depth` grows only when a style or picture name is followed, not with nesting inside one
  // recipe.
  if (depth > kDeepestNesting) throw Error("styles or pictures go round in a circle");
  // The brackets and '=' keep neighbours apart: a = "bc" and ab = "c" would otherwise read alike.
  description.append(node.scalar) += '[';
  for (size_t i = 0; i < node.items.size(); ++i) {
    const Node& value = node.items[i];
    if (node.isTable()) {
      const std::string& key = node.keys[i];
      description.append(key) += '=';
      // A name that is not a known style adds only its own text, without an error.
      if (key == "style" && styles_.contains(value.scalar))
        describeSources(style(value.scalar), description, depth + 1);
      if (key == "picture" && entries_.contains(value.scalar))
        describeSources(entry(value.scalar).recipe, description, depth + 1);
    }
    describeSources(value, description, depth);
  }
  description += ']';
}

}  // namespace package
