/*
 * Fills a Data folder with made-up game tables of chosen sizes. Small builder functions each
 * return the text of one table, as comma-separated rows made with Table or as nested blocks in
 * braces, and Writer stores that text in the form its file type needs. WriteSyntheticData first
 * copies a base game's data if one is given, then lays out the goods id ranges and writes the
 * tables over it. One random generator runs through the builders that need it, so the order in
 * which they are called decides the values. Ids that tables share are passed in or computed by the
 * same formula.
 */
#include "tools/datagen/SyntheticData.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "modules/depot/ScriptScramble.h"
#include "tablekeep/TablekeepSettings.h"
#include "tablekeep/Unscramble.h"

namespace fs = std::filesystem;

namespace {

// A few code page 936 words for names: 青铜 剑 丹药 野狼 城 装
const char* const kWords[] = {"\xC7\xE0\xCD\xAD", "\xBD\xA3", "\xB5\xA4\xD2\xA9",
                              "\xD2\xB0\xC0\xC7", "\xB3\xC7", "\xD7\xB0"};

// Three file forms: Cse is scrambled text with "\r\n" line ends, Res a script scrambled with a
// key, Scp plain text. The error string is borrowed, must outlive the Writer and is set on failure
// only.
class Writer {
 public:
  Writer(const fs::path& data, std::string* error) : m_data(data), m_error(error) {}

  // name relative to Data (folders with "/"); text with "\n" line ends.
  bool Cse(const std::string& name, const std::string& text) {
    // The line ends are widened before scrambling, because afterwards the bytes are no longer text
    // in which a "\n" could be found.
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char c : text) {
      if (c == '\n') bytes += '\r';
      bytes += c;
    }
    tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&bytes[0]), static_cast<uint32_t>(bytes.size()));
    return Write(name, bytes);
  }
  // Takes the script by value, as it is scrambled in place. Its line ends stay "\n".
  bool Res(const std::string& name, std::string script) {
    depot::ScrambleScript(&script[0], script.size(), tablekeep::kResKey);
    return Write(name, script);
  }
  bool Scp(const std::string& name, const std::string& script) { return Write(name, script); }

 private:
  bool Write(const std::string& name, const std::string& bytes) {
    const fs::path file = m_data / name;
    // A folder that could not be made shows up below, when the file does not open and the stream
    // is no longer good.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // Binary mode matters: newline translation would alter scrambled bytes.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out.good()) return true;
    *m_error = "cannot write " + file.string();
    return false;
  }

  fs::path m_data;
  std::string* m_error;
};

// Builds a CSV text: header, an optional description row, then rows.
class Table {
 public:
  // Names the head cells c0, c1 and so on. The column count shapes the head rows only; the
  // builders must add the right number of cells to their rows themselves, as End does not check
  // it.
  Table(int columns, bool descriptionRow) : m_columns(columns) {
    for (int c = 0; c < columns; ++c) Cell("c" + std::to_string(c));
    End();
    if (descriptionRow) {
      Cell("\xCB\xB5\xC3\xF7");  // 说明
      for (int c = 1; c < columns; ++c) Cell("");
      End();
    }
  }
  Table& Cell(const std::string& text) {
    // The cell count is needed besides the line: after an empty first cell the line is still
    // empty, yet the second cell needs its comma. Text is not quoted, so it must hold no comma or
    // line end.
    if (!m_line.empty() || m_cells > 0) m_line += ',';
    m_line += text;
    ++m_cells;
    return *this;
  }
  Table& Cell(long long value) { return Cell(std::to_string(value)); }
  // Integers first, first + 1, ..., count of them.
  Table& Run(long long first, int count) {
    for (int i = 0; i < count; ++i) Cell(first + i);
    return *this;
  }
  // A row that the reader skips (the second head row of the files read from row 2).
  void SkippedRow() {
    // With 3 columns this gives the row ",,".
    for (int c = 0; c < m_columns; ++c) Cell("");
    End();
  }
  void End() {
    m_text += m_line;
    // Clearing both the line and the count lets the next row start without a comma.
    m_text += '\n';
    m_line.clear();
    m_cells = 0;
  }
  const std::string& Text() const { return m_text; }
  int Columns() const { return m_columns; }

 private:
  int m_columns;
  int m_cells = 0;
  std::string m_line;
  std::string m_text;
};

// The id at the end keeps names apart when the same two words are drawn again. A call takes two
// draws from the generator.
std::string Name(std::mt19937& random, int id) {
  return std::string(kWords[random() % 6]) + kWords[random() % 6] + std::to_string(id);
}

// Fills columns 0 to 26, the part that the goods tables have in common: id, name, class, fourteen
// numbers with the stack size in column 8, the description and nine more numbers. It leaves the
// row open for the caller's further columns.
void BaseCells(Table& t, std::mt19937& random, int id, int goodsClass, int stack) {
  t.Cell(id).Cell(Name(random, id)).Cell(goodsClass);
  for (int c = 3; c <= 16; ++c) t.Cell(c == 8 ? stack : static_cast<long long>(random() % 5000));
  t.Cell(std::string("\xC3\xE8\xCA\xF6 ") + std::to_string(id));  // 描述
  for (int c = 18; c <= 26; ++c) t.Cell(static_cast<long long>(random() % 100));
}

// Ids run from firstId without gaps. Class 1 stacks to 1 and the others to 99. With columns = 27
// the second loop adds nothing and the row is just the common part; fewer than 27 would make rows
// wider than the head.
std::string Goods(std::mt19937& random, int firstId, int count, int goodsClass, int columns) {
  Table t(columns, true);
  for (int i = 0; i < count; ++i) {
    BaseCells(t, random, firstId + i, goodsClass, goodsClass == 1 ? 1 : 99);
    for (int c = 27; c < columns; ++c) t.Cell(static_cast<long long>(random() % 300));
    t.End();
  }
  return t.Text();
}

// The name comes before the id here, unlike in the goods tables. Ids start at 100000, and 47
// random numbers fill the row up to 49 columns.
std::string Monsters(std::mt19937& random, int count) {
  Table t(49, true);
  for (int i = 0; i < count; ++i) {
    t.Cell(Name(random, i)).Cell(100000 + i);
    for (int c = 2; c < 49; ++c) t.Cell(static_cast<long long>(random() % 100000));
    t.End();
  }
  return t.Text();
}

// For tables of plain numbers: keyColumn counts up from firstKey and the other columns are random.
// With count 239 and firstKey 0 the keys are 0 to 238, so none occurs twice.
std::string Keyed(std::mt19937& random, int count, int columns, int keyColumn, bool description,
                  int firstKey) {
  Table t(columns, description);
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < columns; ++c) {
      t.Cell(c == keyColumn ? static_cast<long long>(firstKey + i) : static_cast<long long>(random() % 10000));
    }
    t.End();
  }
  return t.Text();
}

// Map ids run from 1 to count. The entries name files such as map1.map and map1_monster.scp, which
// this generator does not write. The music number cycles through 100 to 139: map 39 gets 139 and
// map 40 gets 100.
std::string Maps(int count) {
  std::string s = "header { version = 1 }\nmaps {\n";
  for (int i = 1; i <= count; ++i) {
    const std::string f = "map" + std::to_string(i);
    s += "  map {\n    mapid = " + std::to_string(i) + "\n    mapname = \"" + kWords[i % 6] +
         std::to_string(i) + "\"\n    mapfile = " + f + ".map\n    maifile = " + f +
         ".mai\n    minimapfile = " + f + "_mini.bmp\n    worldmapfile = " + f +
         "_world.bmp\n    usedynamic = 1\n    minimaprate = 20\n"
         "    staticrelivepoint = 1, 100, 200\n    dynamicrelivepoint = 1, 120, 220\n"
         "    redstaticrelivepoint = 1, 300, 300\n    reddynamicrelivepoint = 1, 320, 320\n"
         "    monstercreater = " + f + "_monster.scp\n    chunnelcreater = " + f +
         "_chunnel.scp\n    boxcreater = " + f + "_box.scp\n    backgroundmusic = " +
         std::to_string(100 + i % 40) + "\n    mapsizetile = 320, 240\n    landfallpoint = 160, 120\n  }\n";
  }
  return s + "}\n";
}

std::string CreatureNude() {
  std::string s = "occupations {\n";
  for (int occupation = 0; occupation < 6; ++occupation) {
    s += "  occupation {\n    occupation = " + std::to_string(occupation) +
         "\n    freeweaponattacksoundid = 400\n    freeweaponbehitsoundid = 450\n";
    for (int part = 0; part < 32; ++part) {
      // The closing digit is appended as text: occupation 0, part 3 gives 10300 and so the ids
      // 103001 to 103004. Parts stop at 31, which adds 3100 at most, so no occupation reaches the
      // 10000 step of the next.
      const std::string b = std::to_string(10000 * (occupation + 1) + 100 * part);
      s += "    part { partid = " + std::to_string(part) + "; manpartresid = " + b + "1; womanpartresid = " + b +
           "2; manpartresidshow = " + b + "3; womanpartresidshow = " + b + "4 }\n";
    }
    s += "  }\n";
  }
  return s + "}\n";
}

std::string Recipes(int count) {
  std::string s = "header { version = 1 }\nsecrets {\n";
  for (int i = 1; i <= count; ++i) {
    s += "  secret {\n    secretid = " + std::to_string(i) + "\n    condition = \"" + kWords[i % 6] +
         "\"\n    magicbottlegoodsid = 20001\n    magicbottlesource = shop\n    stufftotal = 4\n";
    // The four numbered groups must agree with "stufftotal = 4" above. Stuff n has goods id 40000
    // + n and is needed n times.
    for (int n = 1; n <= 4; ++n) {
      s += "    stuffgoodsid" + std::to_string(n) + " = " + std::to_string(40000 + n) + "; stuffnum" +
           std::to_string(n) + " = " + std::to_string(n) + "; stuffsource" + std::to_string(n) + " = field\n";
    }
    s += "    epuratetime = 60\n    epurateresult = pill\n    epurateluafunction = OnEpurate" +
         std::to_string(i) + "\n    countonlineprecision = 5\n  }\n";
  }
  return s + "}\n";
}

std::string Suits(int count) {
  std::string s = "header { version = 1 }\nsuits {\n";
  for (int i = 1; i <= count; ++i) {
    s += "  suit {\n    suitequipid = " + std::to_string(i) + "\n    suitequipname = \"" + kWords[i % 6] +
         "\"\n    suitemaxpiece = 5\n";
    // Effects start at two pieces and end at the five given as suitemaxpiece.
    for (int n = 2; n <= 5; ++n) s += "    suiteeffectpiece" + std::to_string(n) + " = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n";
    s += "  }\n";
  }
  return s + "}\n";
}

// Spreads count over 3 providers of 10 groups. The division drops the rest: 100 gives 3 servers a
// group, 90 in total, and a count under 30 gives groups without servers.
std::string Servers(int count) {
  std::string s = "serverlist {\n  ISPS {\n";
  for (int provider = 0; provider < 3; ++provider) {
    s += "    provider {\n      desc = p" + std::to_string(provider) + "\n";
    for (int group = 0; group < 10; ++group) {
      s += "      group {\n        desc = \"g" + std::to_string(group) + "(x)\"\n";
      for (int server = 0; server < count / 30; ++server) {
        // Provider 1, group 2, server 3 is s1203. The names stay distinct as long as a group has
        // no more than 100 servers.
        s += "        server { desc = s" + std::to_string(provider * 1000 + group * 100 + server) + " }\n";
      }
      s += "      }\n";
    }
    s += "    }\n";
  }
  return s + "  }\n}\n";
}


// A number from 0 to n - 1, at the cost of one draw; n must be above 0, since it is the divisor.
long long Draw(std::mt19937& random, int n) { return static_cast<long long>(random() % n); }

// 描述
const char kDescription[] = "\xC3\xE8\xCA\xF6 ";

// Mounts, their avatars and riding: horse.cse, horseavatar.cse, QichengTable.cse (rows from 0).
std::string Horses(std::mt19937& random, int count) {
  Table t(11, false);
  for (int i = 0; i < count; ++i) {
    t.Cell(800 + i).Cell(Name(random, i));
    for (int c = 2; c <= 9; ++c) t.Cell(Draw(random, 1000));
    t.Cell(kDescription + std::to_string(i)).End();
  }
  return t.Text();
}

// The second column repeats the ids 800 + i of Horses, so both must be given the same count. Each
// of six pairs holds its number and an id: horse 2, pair 3 gives 8823. Steps of ten keep the ids
// of two horses apart.
std::string HorseAvatars(std::mt19937& random, int count) {
  Table t(14, false);
  for (int i = 0; i < count; ++i) {
    t.Cell(Name(random, i)).Cell(800 + i);
    for (int pair = 1; pair <= 6; ++pair) t.Cell(pair).Cell(8800 + 10 * i + pair);
    t.End();
  }
  return t.Text();
}

// A riding has its own id from 900 and refers to the horse with id 800 + i in its third column.
std::string Ridings(std::mt19937& random, int count) {
  Table t(8, false);
  for (int i = 0; i < count; ++i) {
    t.Cell(900 + i).Cell(Name(random, i)).Cell(800 + i);
    for (int c = 3; c <= 7; ++c) t.Cell(Draw(random, 10000));
    t.End();
  }
  return t.Text();
}

// Weapon souls: 60 level texts "a|b|c|d" per equipment, their experience (at most 30000), and
// the saint effect types with values unique over all types.
std::string WeaponSoulDev(int count, int firstEquipment) {
  // 4 leading columns and 60 levels make the 64. The rows point at consecutive equipment ids, so
  // count must not exceed the number of equipment rows, or the ids run on into the medicaments.
  Table t(64, true);
  for (int i = 0; i < count; ++i) {
    t.Cell(kWords[i % 6]).Cell(firstEquipment + i).Cell(1 + i % 3).Cell(1 + i % 2);
    for (int level = 1; level <= 60; ++level) {
      // Level 3 gives "3|6|9|12". The bars keep the four numbers within one cell.
      t.Cell(std::to_string(level) + "|" + std::to_string(2 * level) + "|" +
             std::to_string(3 * level) + "|" + std::to_string(4 * level));
    }
    t.End();
  }
  return t.Text();
}

// Uses the same equipment ids as WeaponSoulDev, so that a soul has a row in both tables. 2 columns
// and 60 levels make 62.
std::string WeaponSoulExp(int count, int firstEquipment) {
  Table t(62, true);
  for (int i = 0; i < count; ++i) {
    t.Cell(kWords[i % 6]).Cell(firstEquipment + i);
    for (int level = 1; level <= 60; ++level) t.Cell(level * 500);
    t.End();
  }
  return t.Text();
}

std::string SaintEffects(int count) {
  Table t(13, true);
  for (int type = 1; type <= count; ++type) {
    // Type 3 gets the values 300 to 309. The step of 100 is wider than the run of 10, which is
    // what keeps them unique.
    t.Cell(type).Cell(kWords[type % 6]).Cell(10).Run(type * 100, 10).End();
  }
  return t.Text();
}

// Pets: training rows of ten levels, base properties of eight variations (rows from 2), level
// bonuses of 130 levels, titles, the growth constants and the AI pet skills.
std::string Trainings(std::mt19937& random, int count) {
  // 3 leading columns and ten levels of 15 cells, 14 numbers and a name, make 153.
  Table t(153, true);
  for (int i = 1; i <= count; ++i) {
    t.Cell(i).Cell(Draw(random, 100)).Cell(Draw(random, 100));
    for (int level = 1; level <= 10; ++level) {
      for (int c = 0; c < 14; ++c) t.Cell(Draw(random, 1000));
      t.Cell(Name(random, level));
    }
    t.End();
  }
  return t.Text();
}

std::string PetBaseProps(std::mt19937& random, int kinds) {
  Table t(15, true);
  // Together with the description row this puts a second row between the head and the data.
  t.SkippedRow();
  for (int kind = 1; kind <= kinds; ++kind) {
    for (int variation = 0; variation < 8; ++variation) {
      t.Cell(kind).Cell(variation).Cell(Name(random, kind));
      for (int c = 3; c < 15; ++c) t.Cell(Draw(random, 200));
      t.End();
    }
  }
  return t.Text();
}

std::string PetAddProps(std::mt19937& random, int kinds) {
  Table t(10, true);
  for (int kind = 1; kind <= kinds; ++kind) {
    for (int level = 1; level <= 130; ++level) {
      // The level comes before the kind here, while PetBaseProps puts the kind first. A kind takes
      // 130 rows.
      t.Cell(level).Cell(kind);
      for (int c = 2; c < 10; ++c) t.Cell(Draw(random, 5000));
      t.End();
    }
  }
  return t.Text();
}

std::string PetTitles(int count) {
  Table t(2, true);
  for (int i = 1; i <= count; ++i) t.Cell(i).Cell(kWords[i % 6] + std::to_string(i)).End();
  return t.Text();
}

std::string PetGrowth() {
  return "growth {\n  PotentialAdd = 1, 2, 3, 4, 5\n  Grow_rate = 0, 5, 10, 15, 20\n"
         "  Carry_rate = 0, 2, 4, 6, 8, 10, 12\n  force_rateof_pa = 40\n"
         "  constit_rateof_hp = 400\n}\n";
}

// The skill number is the base of the other ids: skill 4 gets SkillV2ID 1104, ImgResID 9104 and,
// by 1 + i % 3, type 2.
std::string AIPetSkills(int count) {
  std::string s = "skills {\n";
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    s += "  skill {\n    PetSkillID = " + n + "\n    SkillV2ID = " + std::to_string(1100 + i) +
         "\n    Name = \"" + kWords[i % 6] + n + "\"\n    SkillType = " +
         std::to_string(1 + i % 3) +
         "\n    CommonColding = 1000\n    Probabilitys = 10, 20, 30, 40, 50, 60, 70, 80\n"
         "    Probabilitys_EX = 1, 2, 3, 4, 5, 6, 7, 8\n    ImgResID = " +
         std::to_string(9100 + i) + "\n  }\n";
  }
  return s + "}\n";
}

// Forbidden pet areas: one item per map with two rectangles and a few skills.
std::string SkillAreas(int count) {
  std::string s = "areas {\n";
  // MapID counts from 1 as in Maps, so the areas refer to listed maps as long as count is no
  // larger than the number of maps.
  for (int map = 1; map <= count; ++map) {
    s += "  area {\n    MapID = " + std::to_string(map) +
         "\n    ForbidPetAttack { rect = 0, 0, 2048, 1536 }\n"
         "    ForbidPetAttack { rect = 4000, 3000, 4800, 3600 }\n"
         "    ForbidPetSkill { skills = 2, 3, 5, 7 }\n  }\n";
  }
  return s + "}\n";
}

// Gems: effect level texts, upgrade levels of four orders, samsara bands (highest first), the
// eight quadrants and the inlay gems in groups of fifteen levels.
std::string EffectLevels(int count) {
  Table t(2, true);
  for (int i = 1; i <= count; ++i) t.Cell(i).Cell(kDescription + std::to_string(i)).End();
  return t.Text();
}

// Writes 4 * 50 = 200 rows a gem, so this table grows fast with gems. Order, level and gem id
// (from 60001) together identify a row.
std::string Upgrades(std::mt19937& random, int gems) {
  Table t(14, true);
  for (int order = 0; order < 4; ++order) {
    for (int gem = 0; gem < gems; ++gem) {
      for (int level = 1; level <= 50; ++level) {
        t.Cell(order).Cell(level).Cell(60001 + gem);
        for (int c = 3; c < 14; ++c) t.Cell(Draw(random, 1000));
        t.End();
      }
    }
  }
  return t.Text();
}

std::string SamsaraBands() {
  Table t(6, false);
  // Writes 51 rows, from 5000 down to 0. Band 50 gives 5000 and then 50 to 54. Counting up instead
  // would break the falling order of the first column.
  for (int band = 50; band >= 0; --band) t.Cell(band * 100).Run(band, 5).End();
  return t.Text();
}

std::string Quadrants() {
  Table t(13, false);
  // Quadrant 2 gets 20 to 22 and then 2 to 9; 2 + 3 + 8 cells make the 13 columns.
  for (int q = 1; q <= 8; ++q) t.Cell(q).Cell(kWords[q % 6]).Run(10 * q, 3).Run(q, 8).End();
  return t.Text();
}

std::string Gems(int count) {
  Table t(17, false);
  for (int i = 0; i < count; ++i) {
    // Gem 31 falls in group 3 at level 2. When count is no multiple of 15, the last group ends
    // early.
    const int group = 1 + i / 15, level = 1 + i % 15;
    t.Cell(61000 + i).Cell(std::to_string(level) + kWords[group % 6]).Cell(level).Cell(group);
    t.Cell(100000 + i).Run(level * 5, 12).End();
  }
  return t.Text();
}

std::string Fragments(int count, int firstGoods) {
  Table t(10, true);
  t.SkippedRow();
  for (int i = 0; i < count; ++i) {
    // The goods ids repeat after a hundred rows: row 250 names firstGoods + 50. They stay within
    // the table that starts at firstGoods only if it has at least 100 rows.
    t.Cell(1 + i % 2).Cell(kWords[i % 6]).Cell(75000 + i).Cell(firstGoods + i % 100);
    t.Cell(60101 + i % 5).Cell(1 + i % 50).Cell(0).Cell(10).Cell(1 + i % 100).Cell(i).End();
  }
  return t.Text();
}

// Sales of the malls and the trade mall (rows from 0): categories 1 to 5, category 2 sales in
// groups of ten, category 3 gift packs bought one at a time; gift packs hold up to ten
// medicaments (they stack to 99) and every sale id is unique within its category.
std::string Sales(std::mt19937& random, int count, int firstSale, int firstMedicament,
                  int medicaments) {
  Table t(49, false);
  for (int i = 0; i < count; ++i) {
    const int category = 1 + i % 5;
    // Category 3 means that i % 5 is 2, so i % 10 is 2 or 7 and a pack holds 3 or 8 goods.
    const int packGoods = category == 3 ? 1 + i % 10 : 0;
    t.Cell(firstSale + i).Cell(category).Cell(Name(random, i)).Cell(Draw(random, 10000));
    t.Cell(0).Cell(Draw(random, 10000)).Cell(0).Cell(1).Cell(category == 3 ? 1 : 10);
    // One row in five is of category 2, so 50 rows hold ten of them: i = 1, 6, ... 46 share group
    // 0, and i = 51 opens group 1.
    t.Cell(0).Cell(0).Cell(0).Cell(category == 2 ? i / 50 : 0).Cell(0).Cell(0).Cell(packGoods);
    t.Cell(kWords[i % 6]).Cell(kDescription + std::to_string(i)).Cell(0);
    // Three cells a good follow 19 fixed ones, so a row is as long as its pack needs: 43 cells for
    // 8 goods, 19 for a sale without a pack. The 49 columns leave room for ten.
    for (int j = 0; j < packGoods; ++j) {
      // The ids wrap round within the medicaments, which must number at least 1, being the
      // divisor. The amount lies between 1 and 99, so it does not exceed one stack.
      t.Cell(firstMedicament + (i + j) % medicaments).Cell(0).Cell(1 + Draw(random, 99));
    }
    t.End();
  }
  return t.Text();
}

// The guardian tables (rows from 1).
std::string GuardianLevels() {
  Table t(6, true);
  for (int level = 1; level <= 14; ++level) {
    // The third column grows with the square: level 14 gives 19600.
    t.Cell(level).Cell(10 * level).Cell(100 * level * level).Cell(5 * level).Cell(3 * level);
    t.Cell(level).End();
  }
  return t.Text();
}

std::string GuardianLetters() {
  Table t(15, true);
  for (int id = 1; id <= 5; ++id) {
    t.Cell(id).Cell(kWords[id]).Cell(10 * id).Cell(100 * id);
    // These five weights add up to 10000, as do the five slots of 2000 below; keep both sums when
    // changing a number.
    for (int weight : {4000, 3000, 1500, 1000, 500}) t.Cell(weight);
    for (int slot = 0; slot < 5; ++slot) t.Cell(2000);
    t.Cell(id).End();
  }
  return t.Text();
}

std::string GuardianProperties(std::mt19937& random, int count) {
  Table t(29, true);
  for (int id = 1; id <= count; ++id) {
    t.Cell(id).Cell(Name(random, id)).Cell(kDescription + std::to_string(id));
    t.Cell(id % 7).Cell(10 * id).Cell(0).Cell(1).Run(1, 6).Run(id, 16).End();  // bounds rise
  }
  return t.Text();
}

std::string GuardianSkills(int count) {
  Table t(43, true);
  for (int id = 1; id <= count; ++id) {
    // Qualities go round in fives: ids 1, 6 and 11 have quality 1. QualitySkills relies on this
    // pattern.
    const int quality = 1 + (id - 1) % 5;
    t.Cell(id).Cell(kWords[id % 6] + std::to_string(id)).Cell(kDescription + std::to_string(id));
    t.Cell(quality).Run(id, 24);
    // A skill has a weight in the column of its own quality and 0 in the other four. Skill 8 has
    // quality 3 and the weight 1000 + 1 * 500 = 1500.
    for (int k = 1; k <= 5; ++k) t.Cell(k == quality ? 1000 + id % 7 * 500 : 0);
    t.Run(1, 10).End();
  }
  return t.Text();
}

std::string StarRings(int count) {
  Table t(16, true);
  for (int id = 1; id <= count; ++id) {
    // Ids start at 70001, since id counts from 1.
    t.Cell(70000 + id).Cell(1 + id % 5).Run(id, 12).Cell(kWords[id % 6]);
    t.Cell(kDescription + std::to_string(id)).End();
  }
  return t.Text();
}

std::string QualityIntervals() {
  Table t(6, true);
  for (int quality = 1; quality <= 5; ++quality) t.Cell(quality).Run(10 * quality, 5).End();
  return t.Text();
}

std::string QualitySkills(int skills) {
  Table t(2 + 2 * 100, true);
  for (int quality = 1; quality <= 5; ++quality) {
    // One fifth of the skills belongs to a quality, kept between 1 and the 100 pairs that the head
    // has room for.
    const int entries = std::max(1, std::min(100, skills / 5));
    t.Cell(quality).Cell(entries);
    // quality + 5 * k finds the skills that GuardianSkills gave this quality: for quality 2 they
    // are 2, 7, 12. From five skills on, the ids listed here exist there. Rows are as long as
    // their entries need.
    for (int k = 0; k < entries; ++k) t.Cell(quality + 5 * k).Cell(100 + k);
    t.End();
  }
  return t.Text();
}

}  // namespace

// Returns a scaled copy and leaves this object as it is. A count added to the struct must be added
// to this list too, or it keeps its full size.
SyntheticSizes SyntheticSizes::Scaled(double factor) const {
  SyntheticSizes s = *this;
  for (int* count : {&s.equipment, &s.medicaments, &s.warrants, &s.valuables, &s.duties,
                     &s.monsters, &s.maps, &s.recipes, &s.suits, &s.heads, &s.avatars,
                     &s.clanLevels, &s.servers, &s.horses, &s.weaponSouls, &s.saintEffects,
                     &s.trainings, &s.petKinds, &s.petTitles, &s.aiPetSkills, &s.effectLevels,
                     &s.upgradeGems, &s.tradeSales, &s.mallSales, &s.skillAreas, &s.fragments,
                     &s.gems, &s.guardianProperties, &s.guardianSkills, &s.starRings}) {
    *count = std::max(1, static_cast<int>(*count * factor));
  }
  return s;
}

bool WriteSyntheticData(const std::string& folder, const std::string& baseGameFolder,
                        const SyntheticSizes& sizes, std::string* error) {
  // Returns false at the first failure, with the reason in error, and leaves what was written
  // until then in place.
  const fs::path data = fs::path(folder) / "Data";
  std::error_code failed;
  fs::create_directories(data, failed);
  if (!baseGameFolder.empty()) {
    // The base comes first so that the generated tables replace its files of the same name, while
    // its other files stay.
    fs::copy(fs::path(baseGameFolder) / "Data", data,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
    if (failed) {
      *error = "cannot copy " + baseGameFolder + ": " + failed.message();
      return false;
    }
  }
  // The fixed seed makes runs with the same sizes repeat the same values. A draw added anywhere
  // shifts the values that are drawn after it.
  std::mt19937 random(1);
  Writer w(data, error);
  int id = 100000;
  // The five goods ranges follow one another without overlap: 2000 equipment rows and 500
  // medicaments put the medicaments at 102000 and the warrants at 102500.
  const int medicamentId = id + sizes.equipment, warrantId = medicamentId + sizes.medicaments;
  const int valuablesId = warrantId + sizes.warrants, dutyId = valuablesId + sizes.valuables;

  // This table and the next two are built before the chain below, so their draws come first.
  Table heads(9, true);
  for (int i = 0; i < sizes.heads; ++i) {
    heads.Cell(i % 6).Cell(1 + i % 2).Cell(1000 + i);
    for (int c = 3; c < 9; ++c) heads.Cell(static_cast<long long>(random() % 1000));
    heads.End();
  }
  Table gown(26, false);
  for (int k = 0; k < 15; ++k) {
    for (int c = 0; c < 26; ++c) gown.Cell(static_cast<long long>(random() % 1000));
    gown.End();
  }
  Table clans(7, false);
  for (int level = 1; level <= sizes.clanLevels; ++level) {
    // Ten positions a level; level and position together identify a row.
    for (int position = 1; position <= 10; ++position) {
      clans.Cell(level).Cell(position);
      for (int c = 2; c < 7; ++c) clans.Cell(static_cast<long long>(random() % 100));
      clans.End();
    }
  }
  // Gift packs hold medicaments, which stack to 99.
  auto sales = [&](int count, int firstSale) {
    // The generator is captured by reference, so each mall continues the sequence and gets values
    // of its own. The medicament range must be the one used for Medicament.cse, or packs would
    // name other goods.
    return Sales(random, count, firstSale, medicamentId, sizes.medicaments);
  };
  // && runs the writes from left to right and stops at the first that fails. Most tables are built
  // right before they are written, so moving a line that uses random changes the values of others.
  // The malls' first sale ids lie 1000 apart and stay distinct between the files up to 1000 sales
  // each.
  return w.Res("Scp/mapinfor.res", Maps(sizes.maps)) &&
         w.Res("Scp/CreatureNude.res", CreatureNude()) &&
         w.Cse("Scp/monster.cse", Monsters(random, sizes.monsters)) &&
         w.Cse("Scp/Equipment.cse", Goods(random, id, sizes.equipment, 1, 91)) &&
         w.Cse("Scp/Medicament.cse", Goods(random, medicamentId, sizes.medicaments, 2, 33)) &&
         w.Cse("Scp/Warrant.cse", Goods(random, warrantId, sizes.warrants, 3, 27)) &&
         w.Cse("Scp/Valuables.cse", Goods(random, valuablesId, sizes.valuables, 4, 27)) &&
         w.Cse("Scp/XiuyanDuties.cse", Goods(random, dutyId, sizes.duties, 4, 30)) &&
         w.Cse("Scp/actorexp.cse", Keyed(random, 300, 3, 1, true, 1)) &&
         w.Cse("Scp/actorheadres.cse", heads.Text()) &&
         w.Cse("Scp/GoodsSound.cse", Keyed(random, sizes.equipment, 10, 1, true, id)) &&
         w.Res("Scp/secret.res", Recipes(sizes.recipes)) &&
         w.Cse("Scp/ExpDegression.cse", Keyed(random, 239, 19, 1, true, 0)) &&
         w.Cse("Scp/horse.cse", Horses(random, sizes.horses)) &&
         w.Res("Scp/SuitEquip.res", Suits(sizes.suits)) &&
         w.Cse("Scp/CastellanGown.cse", gown.Text()) &&
         w.Cse("Scp/WeaponSoulDev.cse", WeaponSoulDev(sizes.weaponSouls, id)) &&
         w.Cse("Scp/WeaponSoulExp.cse", WeaponSoulExp(sizes.weaponSouls, id)) &&
         w.Cse("Scp/SaintWeaponSoulETable.cse", SaintEffects(sizes.saintEffects)) &&
         w.Cse("Scp/TrainAddProp.cse", Trainings(random, sizes.trainings)) &&
         w.Cse("Scp/PetBaseProp.cse", PetBaseProps(random, sizes.petKinds)) &&
         w.Cse("Scp/PetAddProp.cse", PetAddProps(random, sizes.petKinds)) &&
         w.Res("Scp/PetBasePropEx.res", PetGrowth()) &&
         w.Cse("Scp/PetTitle.cse", PetTitles(sizes.petTitles)) &&
         w.Res("Scp/AIPetSkill.res", AIPetSkills(sizes.aiPetSkills)) &&
         w.Cse("Scp/avatartransfer.cse", Keyed(random, sizes.avatars, 9, 1, false, 600)) &&
         w.Cse("Scp/horseavatar.cse", HorseAvatars(random, sizes.horses)) &&
         w.Cse("Scp/MSEffectLevel.cse", EffectLevels(sizes.effectLevels)) &&
         w.Cse("Scp/MSUpgrade.cse", Upgrades(random, sizes.upgradeGems)) &&
         w.Cse("Scp/WQTrade.cse", sales(sizes.tradeSales, 70000)) &&
         w.Cse("Scp/QichengTable.cse", Ridings(random, sizes.horses)) &&
         w.Cse("Scp/update_actorexp.cse", Keyed(random, 100, 3, 1, true, 1)) &&
         w.Cse("Scp/SamsaraLightEffect.cse", SamsaraBands()) &&
         w.Cse("Scp/AnnualMall.cse", sales(sizes.mallSales, 71000)) &&
         w.Cse("Scp/CrossSvrMall.cse", sales(sizes.mallSales, 72000)) &&
         w.Cse("Scp/DuihuanMall.cse", sales(sizes.mallSales, 73000)) &&
         w.Cse("Scp/XmasMall.cse", sales(sizes.mallSales, 74000)) &&
         w.Res("Scp/SkillAreaManage.res", SkillAreas(sizes.skillAreas)) &&
         w.Cse("Scp/FragmentExchange.cse", Fragments(sizes.fragments, medicamentId)) &&
         w.Cse("Scp/ClanPosCfg.cse", clans.Text()) &&
         w.Cse("Scp/WorkSkillScp/EquipDiamond.cse", Gems(sizes.gems)) &&
         w.Cse("Scp/NewDemonInfo.cse", GuardianLevels()) &&
         w.Cse("Scp/NewDemonLetter.cse", GuardianLetters()) &&
         w.Cse("Scp/NewDemonPropertys.cse", GuardianProperties(random, sizes.guardianProperties)) &&
         w.Cse("Scp/NewDemonSkills.cse", GuardianSkills(sizes.guardianSkills)) &&
         w.Cse("Scp/NewDemonStartEquipment.cse", StarRings(sizes.starRings)) &&
         w.Cse("Scp/NewDemonQuanlityInterval.cse", QualityIntervals()) &&
         w.Cse("Scp/NewDemonQuanlitySkill.cse", QualitySkills(sizes.guardianSkills)) &&
         w.Cse("Scp/MSQuadrant.cse", Quadrants()) &&
         w.Scp("Update/Servers.scp", Servers(sizes.servers));
}
