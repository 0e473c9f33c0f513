// A full-size synthetic game data set for benchmarks: the tables of the configuration
// collection at the sizes of a live game, written as the game ships them (CSE and RES
// scrambled, texts in code page 936).
#pragma once

#include <string>

struct SyntheticSizes {
  int equipment = 8000;  // the five goods files share 20,000 ids
  int medicaments = 4000;
  int warrants = 2000;
  int valuables = 4000;
  int duties = 2000;
  int monsters = 5000;
  int maps = 500;
  int recipes = 2000;
  int suits = 500;
  int heads = 1200;
  int avatars = 1000;
  int clanLevels = 50;  // times 10 positions
  int servers = 300;

  int Goods() const { return equipment + medicaments + warrants + valuables + duties; }
  // Every count scaled by factor (at least 1 each), for quick runs.
  SyntheticSizes Scaled(double factor) const;
};

// Writes folder/Data/... . Files the generator does not make (tables outside its reach) are
// first copied from baseGameFolder/Data when baseGameFolder is not empty. False when a file
// cannot be written; *error names it.
bool WriteSyntheticData(const std::string& folder, const std::string& baseGameFolder,
                        const SyntheticSizes& sizes, std::string* error);
