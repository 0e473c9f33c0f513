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
  int horses = 200;          // mounts, their avatars and as many riding rows
  int weaponSouls = 2000;    // equipment with 60 weapon soul levels each
  int saintEffects = 100;    // effect types of 10 values each
  int trainings = 100;       // ten levels each
  int petKinds = 150;        // 8 variations and 130 level bonuses each
  int petTitles = 100;
  int aiPetSkills = 500;
  int effectLevels = 1000;
  int upgradeGems = 60;      // 4 orders times 50 levels each
  int tradeSales = 2000;
  int mallSales = 1000;      // in each of the four malls
  int skillAreas = 500;      // forbidden areas of as many maps
  int fragments = 1000;
  int gems = 1500;           // groups of 15 levels
  int guardianProperties = 200;
  int guardianSkills = 500;
  int starRings = 500;

  int Goods() const { return equipment + medicaments + warrants + valuables + duties; }
  // Every count scaled by factor (at least 1 each), for quick runs.
  SyntheticSizes Scaled(double factor) const;
};

// Writes folder/Data/... . Files the generator does not make (tables outside its reach) are
// first copied from baseGameFolder/Data when baseGameFolder is not empty. False when a file
// cannot be written; *error names it.
bool WriteSyntheticData(const std::string& folder, const std::string& baseGameFolder,
                        const SyntheticSizes& sizes, std::string* error);
