// Goods (items), fed by five files that share one id space: equipment (expanded into ten upgrade
// levels at load), medicaments, warrants, valuables and the items of XiuyanDuties.cse. Filled
// once: updates are refused and the readers do not empty the map; a repeated id is reported and
// the earlier record stays.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "tables/reading/ConfigTable.h"
#include "sdk/records/GoodsRecords.h"

class CConfigGoods : public CConfigTable<CConfigGoods, UpdateRule::kRefuse> {
 public:
  // The five files in load order; index + 1 is the file kind.
  static constexpr const char* kPaths[5] = {
      "Data\\Scp\\Equipment.cse", "Data\\Scp\\Medicament.cse", "Data\\Scp\\Warrant.cse",
      "Data\\Scp\\Valuables.cse", "Data\\Scp\\XiuyanDuties.cse"};

  explicit CConfigGoods(TableServices& services);

  // Called by LoadAll: loads the five files in order, stopping at the first failure (with the
  // failure line for that file).
  bool Load();
  // The reader: picks the file's reader by the path (case-insensitive); unknown names fail.
  bool Read(ITableObject* table, ResScriptNode* script, const char* path);

  // Any goods seen as its base part; the zero base record when absent.
  const GoodsBaseRecord* FindGoods(int32_t goodsId) const;
  // Typed lookups answer only records read from their own file with the matching class;
  // anything else gets that lookup's zero record.
  const EquipmentLevelRecord* FindEquipment(int32_t goodsId, int32_t level) const;
  const MedicamentRecord* FindMedicament(int32_t goodsId) const;
  const GoodsBaseRecord* FindWarrant(int32_t goodsId) const;
  const GoodsBaseRecord* FindValuables(int32_t goodsId) const;
  int32_t GoodsCount() const { return static_cast<int32_t>(m_goods.size()); }

 private:
  // One goods: the file it came from and its record, which lives in one of the stores below.
  struct Entry {
    int32_t kind;
    const GoodsBaseRecord* base;          // the record seen as its base part
    const EquipmentRecord* equipment;     // kind 1, else null
    const MedicamentRecord* medicament;   // kinds 2 and 5, else null
  };
  // Records of one file, in one allocation sized to the file's rows so that they never move;
  // each record is filled completely (zeros first) when it is taken.
  template <class Record>
  struct Chunk {
    std::unique_ptr<Record[]> records;
    size_t used = 0;
  };
  template <class Record>
  using Store = std::vector<Chunk<Record>>;

  bool ReadFile(ITableObject* table, int32_t kind);
  template <class Record>
  static void AddChunk(Store<Record>& store, size_t rows) {
    store.push_back(Chunk<Record>{std::unique_ptr<Record[]>(new Record[rows > 0 ? rows : 1]), 0});
  }
  template <class Record>
  static Record& NewRecord(Store<Record>& store) {
    return store.back().records[store.back().used++];
  }
  const Entry* Typed(int32_t goodsId, int32_t kind, int32_t goodsClass) const;

  std::map<int32_t, Entry> m_goods;
  Store<EquipmentRecord> m_equipment;
  Store<MedicamentRecord> m_medicaments;
  Store<GoodsBaseRecord> m_plain;
  GoodsBaseRecord m_zeroBase;
  EquipmentLevelRecord m_zeroEquipment;
  MedicamentRecord m_zeroMedicament;
  GoodsBaseRecord m_zeroValuables;
};
