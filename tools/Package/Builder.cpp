/*
 * Builds incrementally: build() compares each entry's fingerprint with the ledger of the last run
 * and makes only what differs or is missing on disk. The work is spread over threads that each
 * write to their own Job, and the report and the new ledger are put together after all of them
 * have ended. An exception while making one file becomes a fault in the report, and the other
 * files are still made.
 */
#include "Package/Builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "Package/Formats/Formats.h"
#include "Package/Pictures/Painter.h"

namespace package {
namespace {

namespace fs = std::filesystem;

using Ledger = std::map<std::string, size_t>;

/// The files are made by at most this many threads at once.
constexpr unsigned kMostWorkers = 8;

// Points into the catalogue, which must outlive the job. `fingerprint` stays 0 when making the
// file fails.
struct Job {
  const Entry* entry;
  size_t fingerprint = 0;
  bool made = false;
  std::string fault;
};

std::string make(const Entry& entry, const Catalogue& catalogue, Painter& painter) {
  switch (entry.format) {
    case Format::Picture: {
      const Canvas canvas = painter.paint(entry.recipe);
      return entry.path.ends_with(".jpg") ? canvas.jpeg() : canvas.png();
    }
    case Format::SheetPicture:
      return makeSheetPicture(entry, painter);
    case Format::Sheet:
      return makeSheet(entry, painter);
    case Format::TextStyle:
      return makeTextStyle(entry, catalogue);
    case Format::Animation:
      return makeAnimation(entry, catalogue);
    case Format::Particles:
      return makeParticles(entry, catalogue);
    case Format::Sound:
      return makeSound(entry);
    case Format::Supplied:
      break;
  }
  // Only supplied files get here. Any key besides `file` is refused, as it would have no effect.
  entry.recipe.allowOnly({"file"});
  return catalogue.suppliedFile(entry.recipe.at("file").text());
}

// A missing ledger gives an empty map, so everything is made.
Ledger readLedger(const fs::path& file) {
  Ledger ledger;
  std::ifstream stream(file);
  size_t fingerprint = 0;
  // The fingerprint comes first and the rest of the line is the path, which may therefore contain
  // spaces.
  for (std::string path; stream >> fingerprint >> std::ws && std::getline(stream, path);) ledger[path] = fingerprint;
  return ledger;
}

// Returns once all work is done, because the jthreads join when `workers` is destroyed, which
// happens before `next` goes. `work` must not let an exception out, as that would end the program.
template <class Work>
void inParallel(std::vector<Job>& jobs, const Work& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  // hardware_concurrency() may return 0, hence the lower bound of one.
  for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers); ++i) {
    workers.emplace_back([&] {
      for (size_t index; (index = next++) < jobs.size();) work(jobs[index]);
    });
  }
}

}  // namespace

BuildReport build(const Catalogue& catalogue, const fs::path& output, size_t builderVersion) {
  const fs::path ledgerFile = output.string() + ".ledger";
  const Ledger before = readLedger(ledgerFile);
  // Only files named in the ledger are removed; others in the folder are left alone.
  for (const auto& [path, fingerprint] : before) {
    if (!catalogue.entries().contains(path)) fs::remove(output / path);
  }

  std::vector<Job> jobs;
  for (const auto& [path, entry] : catalogue.entries()) jobs.push_back({&entry});
  // Shared by all workers, so it must bear calls from several threads at once.
  Painter painter(catalogue);
  inParallel(jobs, [&](Job& job) {
    const Entry& entry = *job.entry;
    try {
      const size_t fingerprint = catalogue.fingerprint(entry) ^ builderVersion;
      const auto known = before.find(entry.path);
      if (known == before.end() || known->second != fingerprint || !fs::exists(output / entry.path)) {
        writeFile(output / entry.path, make(entry, catalogue, painter));
        job.made = true;
      }
      // Reached only after the file was written or found up to date.
      job.fingerprint = fingerprint;
    } catch (const std::exception& error) {
      job.fault = fmt::format("{}: {}: {}", entry.place, entry.path, error.what());
    }
  });

  BuildReport report;
  std::string ledger;
  for (const Job& job : jobs) {
    report.made += job.made;
    if (!job.fault.empty()) report.faults.push_back(job.fault);
    // A failed file is listed with 0, so the next run tries it again and can still remove it if it
    // leaves the catalogue.
    ledger += fmt::format("{} {}\n", job.fingerprint, job.entry->path);
  }
  writeFile(ledgerFile, ledger);
  return report;
}

void writeFile(const fs::path& file, const std::string& content) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out a write error, such as a full disk, that would go unnoticed in the
  // destructor.
  if (!(stream << content << std::flush)) throw Error("cannot write " + file.string());
}

}  // namespace package
