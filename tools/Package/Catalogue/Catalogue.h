// Everything below assets/: the files of the package, and the styles, tones and motions that they are made from.
#pragma once

#include "Package/Catalogue/Node.h"

namespace package {

enum class Format { Picture, SheetPicture, Sheet, TextStyle, Animation, Particles, Sound, Supplied };

// One file of the package.
struct Entry {
  std::string path;
  std::string place;  // "file:line" of its definition
  Format format = Format::Picture;
  Node recipe;
};

class Catalogue {
 public:
  // Throws an Error that lists every fault found.
  explicit Catalogue(const std::filesystem::path& assets);

  const std::map<std::string, Entry>& entries() const { return entries_; }
  const Entry& entry(const std::string& path) const;

  const Node& style(const std::string& name) const;
  const Node& motion(const std::string& name) const;
  const Node* findTone(const std::string& name) const { return palette_.find(name); }
  // The SVG definitions that every drawing may use.
  const std::string& shapes() const { return shapes_; }
  std::string suppliedFile(const std::string& name) const { return readFile(assets_ / "files" / name); }

  // Changes whenever something that the entry is made from changes.
  size_t fingerprint(const Entry& entry) const;

 private:
  void readStyles(const std::filesystem::path& file);
  void readEntries(const std::filesystem::path& file);
  void add(Entry entry);
  void addSheet(Entry sheet);
  void addInlinePictures(const Entry& owner, Node& node, int& count);
  void resolveCopies();
  void describeSources(const Node& node, std::string& description, int depth) const;

  std::filesystem::path assets_;
  std::map<std::string, Entry> entries_;
  std::map<std::string, Node> styles_;
  Node palette_;
  Node motions_;
  std::string shapes_;
  size_t sharedFingerprint_ = 0;
  std::vector<std::string> faults_;
};

// Deeper nesting of styles or pictures than this is taken for a circle.
inline constexpr int kDeepestNesting = 24;

}  // namespace package
