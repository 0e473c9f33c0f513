#include "tools/datagen/SyntheticData.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "modules/depot/ScriptScramble.h"
#include "tablekeep/Unscramble.h"

namespace fs = std::filesystem;

namespace {

constexpr char kResKey[] = "wolk";

// A few code page 936 words for names: 青铜 剑 丹药 野狼 城 装
const char* const kWords[] = {"\xC7\xE0\xCD\xAD", "\xBD\xA3", "\xB5\xA4\xD2\xA9",
                              "\xD2\xB0\xC0\xC7", "\xB3\xC7", "\xD7\xB0"};

class Writer {
 public:
  Writer(const fs::path& data, std::string* error) : m_data(data), m_error(error) {}

  // name relative to Data (folders with "/"); text with "\n" line ends.
  bool Cse(const std::string& name, const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 8);
    for (char c : text) {
      if (c == '\n') bytes += '\r';
      bytes += c;
    }
    tablekeep::ScrambleText(reinterpret_cast<uint8_t*>(&bytes[0]), static_cast<uint32_t>(bytes.size()));
    return Write(name, bytes);
  }
  bool Res(const std::string& name, std::string script) {
    depot::ScrambleScript(&script[0], script.size(), kResKey);
    return Write(name, script);
  }
  bool Scp(const std::string& name, const std::string& script) { return Write(name, script); }

 private:
  bool Write(const std::string& name, const std::string& bytes) {
    const fs::path file = m_data / name;
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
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
    if (!m_line.empty() || m_cells > 0) m_line += ',';
    m_line += text;
    ++m_cells;
    return *this;
  }
  Table& Cell(long long value) { return Cell(std::to_string(value)); }
  void End() {
    m_text += m_line;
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

std::string Name(std::mt19937& random, int id) {
  return std::string(kWords[random() % 6]) + kWords[random() % 6] + std::to_string(id);
}

void BaseCells(Table& t, std::mt19937& random, int id, int goodsClass, int stack) {
  t.Cell(id).Cell(Name(random, id)).Cell(goodsClass);
  for (int c = 3; c <= 16; ++c) t.Cell(c == 8 ? stack : static_cast<long long>(random() % 5000));
  t.Cell(std::string("\xC3\xE8\xCA\xF6 ") + std::to_string(id));  // 描述
  for (int c = 18; c <= 26; ++c) t.Cell(static_cast<long long>(random() % 100));
}

std::string Goods(std::mt19937& random, int firstId, int count, int goodsClass, int columns) {
  Table t(columns, true);
  for (int i = 0; i < count; ++i) {
    BaseCells(t, random, firstId + i, goodsClass, goodsClass == 1 ? 1 : 99);
    for (int c = 27; c < columns; ++c) t.Cell(static_cast<long long>(random() % 300));
    t.End();
  }
  return t.Text();
}

std::string Monsters(std::mt19937& random, int count) {
  Table t(49, true);
  for (int i = 0; i < count; ++i) {
    t.Cell(Name(random, i)).Cell(100000 + i);
    for (int c = 2; c < 49; ++c) t.Cell(static_cast<long long>(random() % 100000));
    t.End();
  }
  return t.Text();
}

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
    for (int n = 2; n <= 5; ++n) s += "    suiteeffectpiece" + std::to_string(n) + " = 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12\n";
    s += "  }\n";
  }
  return s + "}\n";
}

std::string Servers(int count) {
  std::string s = "serverlist {\n  ISPS {\n";
  for (int provider = 0; provider < 3; ++provider) {
    s += "    provider {\n      desc = p" + std::to_string(provider) + "\n";
    for (int group = 0; group < 10; ++group) {
      s += "      group {\n        desc = \"g" + std::to_string(group) + "(x)\"\n";
      for (int server = 0; server < count / 30; ++server) {
        s += "        server { desc = s" + std::to_string(provider * 1000 + group * 100 + server) + " }\n";
      }
      s += "      }\n";
    }
    s += "    }\n";
  }
  return s + "  }\n}\n";
}

}  // namespace

SyntheticSizes SyntheticSizes::Scaled(double factor) const {
  SyntheticSizes s = *this;
  for (int* count : {&s.equipment, &s.medicaments, &s.warrants, &s.valuables, &s.duties,
                     &s.monsters, &s.maps, &s.recipes, &s.suits, &s.heads, &s.avatars,
                     &s.clanLevels, &s.servers}) {
    *count = std::max(1, static_cast<int>(*count * factor));
  }
  return s;
}

bool WriteSyntheticData(const std::string& folder, const std::string& baseGameFolder,
                        const SyntheticSizes& sizes, std::string* error) {
  const fs::path data = fs::path(folder) / "Data";
  std::error_code failed;
  fs::create_directories(data, failed);
  if (!baseGameFolder.empty()) {
    fs::copy(fs::path(baseGameFolder) / "Data", data,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, failed);
    if (failed) {
      *error = "cannot copy " + baseGameFolder + ": " + failed.message();
      return false;
    }
  }
  std::mt19937 random(1);
  Writer w(data, error);
  int id = 100000;
  const int medicamentId = id + sizes.equipment, warrantId = medicamentId + sizes.medicaments;
  const int valuablesId = warrantId + sizes.warrants, dutyId = valuablesId + sizes.valuables;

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
    for (int position = 1; position <= 10; ++position) {
      clans.Cell(level).Cell(position);
      for (int c = 2; c < 7; ++c) clans.Cell(static_cast<long long>(random() % 100));
      clans.End();
    }
  }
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
         w.Res("Scp/SuitEquip.res", Suits(sizes.suits)) &&
         w.Cse("Scp/CastellanGown.cse", gown.Text()) &&
         w.Cse("Scp/avatartransfer.cse", Keyed(random, sizes.avatars, 9, 1, false, 600)) &&
         w.Cse("Scp/update_actorexp.cse", Keyed(random, 100, 3, 1, true, 1)) &&
         w.Cse("Scp/ClanPosCfg.cse", clans.Text()) &&
         w.Scp("Update/Servers.scp", Servers(sizes.servers));
}
