// Plays offline hands with the computer on all four seats and prints a line of JSON a hand.
// The status is 1 as soon as a hand stalls or fails its audit.
#include "Support/SelfPlay.h"

#include <CLI/CLI.hpp>

#include "Models/AppModel.h"
#include "Support/RunTest.h"

namespace {

int play(PLAYTYPE type, int hands, std::uint64_t seed) {
  support::SelfPlay table(type, seed);
  for (int number = 1; number <= hands; ++number) {
    const auto hand = table.playHand();
    if (hand) fmt::print("{}\n", hand->toJson());
    if (const auto fault = hand ? hand->audit() : "it did not end") {
      fmt::print(stderr, "hand {}: {}\n", number, *fault);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, PLAYTYPE> modes{
      {"classic", PLAYTYPE::Classic}, {"fry", PLAYTYPE::BottomUp}, {"oneset", PLAYTYPE::OneSet}};
  std::string mode = "classic";
  int hands = 1;
  std::uint64_t seed = 1;
  CLI::App options("Plays offline hands with the computer on all four seats.");
  options.add_option("--mode", mode, "The variant")->check(CLI::IsMember(modes));
  options.add_option("--hands", hands, "How many hands")->check(CLI::NonNegativeNumber);
  options.add_option("--seed", seed, "Decides every deal");
  CLI11_PARSE(options, argc, argv);

  const support::TempFolder data;
  support::beginRun(data.path(), seed);
  models().initialize();
  const int status = play(modes.at(mode), hands, seed);
  engine::endRun();
  return status;
}
