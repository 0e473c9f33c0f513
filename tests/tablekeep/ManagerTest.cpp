// The update manager's rules: registration, notification order, nesting, dispatch by
// extension, path keys and the reference-counted creation.
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tests/tablekeep/TablekeepFixture.h"

namespace {

// Checks the manager from outside, with sinks that append lines such as "load a" or "update b" to
// a shared journal, so that a test can compare the whole order of calls. Load registers a sink and
// runs a load pass over the sinks of that file; Update runs an update pass over those already
// registered, and zero from either means failure. The first fixture starts each test with two
// small tables, and the second creates its managers itself to test creation and release.
class ManagerTest : public TablekeepFixture {
 protected:
  void SetUp() override {
    TablekeepFixture::SetUp();
    scratch.Write("t.csv", "id\n1\n");
    scratch.Write("u.csv", "id\n2\n");
  }
  std::vector<std::string> journal;
};

TEST_F(ManagerTest, LoadCallsEarlierSinksOfTheFileFirst) {
  CallbackSink a(&journal, "a"), b(&journal, "b");
  EXPECT_NE(manager->Load("t.csv", &a), 0);
  EXPECT_NE(manager->Load("t.csv", &b), 0);
  // The first Load tells a alone. The second appends b and runs the pass over the whole list, so a
  // is told again before b.
  EXPECT_EQ(journal, (std::vector<std::string>{"load a", "load a", "load b"}));
}

TEST_F(ManagerTest, SinkAddedTwiceInARowIsKeptOnceButNotAfterAnother) {
  CallbackSink a(&journal, "a"), b(&journal, "b");
  EXPECT_NE(manager->Load("t.csv", &a), 0);
  EXPECT_NE(manager->Load("t.csv", &a), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"load a", "load a"}));
  journal.clear();
  // Only the last entry is compared when a sink is added. The list goes from a to a, b and then to
  // a, b, a, and a is told twice in one pass.
  manager->AddSink("t.csv", &b);
  manager->AddSink("t.csv", &a);
  EXPECT_NE(manager->Update("t.csv"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"update a", "update b", "update a"}));
  journal.clear();
  manager->RemoveSink("t.csv", &a);
  EXPECT_NE(manager->Update("t.csv"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"update b"})) << "every occurrence removed";
}

TEST_F(ManagerTest, FirstRefusalEndsThePass) {
  CallbackSink a(&journal, "a"), b(&journal, "b"), c(&journal, "c");
  manager->AddSink("t.csv", &a);
  manager->AddSink("t.csv", nullptr);  // stored, skipped when called
  manager->AddSink("t.csv", &b);
  // The list is a, null, b, c when the pass runs. The refusal by b stops it before c and makes
  // Load return 0.
  b.onLoad = [](ITableObject*, ResScriptNode*, const char*) { return false; };
  EXPECT_EQ(manager->Load("t.csv", &c), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"load a", "load b"}));
}

// Sinks a, b and c on one file; a changes the registrations in its first call. The pass tells
// the sinks registered when it began, except those removed meanwhile; the next pass sees the
// change.
struct RegistrationChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get the manager and
  // sinks as arguments.
  void (*change)(ITablekeepManager* manager, CallbackSink* a, CallbackSink* c, CallbackSink* d);
  std::vector<std::string> pass;
  std::vector<std::string> nextPass;
};

TEST_F(ManagerTest, SinkChangingTheRegistrationsDuringAPassMissesNoOtherSink) {
  const RegistrationChange changes[] = {
      {"a removes itself",
       [](ITablekeepManager* m, CallbackSink* a, CallbackSink*, CallbackSink*) {
         m->RemoveSink("t.csv", a);
       },
       {"load a", "load b", "load c"},
       {"update b", "update c"}},
      {"a removes c",
       [](ITablekeepManager* m, CallbackSink*, CallbackSink* c, CallbackSink*) {
         m->RemoveSink("t.csv", c);
       },
       {"load a", "load b"},
       {"update a", "update b"}},
      {"a adds d",
       [](ITablekeepManager* m, CallbackSink*, CallbackSink*, CallbackSink* d) {
         m->AddSink("t.csv", d);
       },
       {"load a", "load b", "load c"},
       {"update a", "update b", "update c", "update d"}},
      {"a removes itself and adds d",
       [](ITablekeepManager* m, CallbackSink* a, CallbackSink*, CallbackSink* d) {
         m->RemoveSink("t.csv", a);
         m->AddSink("t.csv", d);
       },
       {"load a", "load b", "load c"},
       {"update b", "update c", "update d"}},
  };
  for (const RegistrationChange& change : changes) {
    SCOPED_TRACE(change.name);
    journal.clear();
    CallbackSink a(&journal, "a"), b(&journal, "b"), c(&journal, "c"), d(&journal, "d");
    bool changed = false;
    // The flag limits the change to the first call. Returning true matters too, as a refusal would
    // end the pass before b and c.
    a.onLoad = [&](ITableObject*, ResScriptNode*, const char*) {
      if (!changed) change.change(manager, &a, &c, &d);
      changed = true;
      return true;
    };
    manager->AddSink("t.csv", &a);
    manager->AddSink("t.csv", &b);
    // Load registers c before its pass begins, so all three sinks are in the list when a makes its
    // change.
    EXPECT_NE(manager->Load("t.csv", &c), 0);
    EXPECT_EQ(journal, change.pass);
    journal.clear();
    EXPECT_NE(manager->Update("t.csv"), 0);
    EXPECT_EQ(journal, change.nextPass);
    // The sinks are locals of this round, so a registration left behind would have the next round
    // call destroyed objects. Removing one that is no longer registered does nothing.
    for (CallbackSink* sink : {&a, &b, &c, &d}) manager->RemoveSink("t.csv", sink);
  }
}

TEST_F(ManagerTest, LoadInsideASinkIsRefusedAndRegistersNothing) {
  CallbackSink outer, inner;
  // Starts at -1, so that 0 afterwards proves the inner Load ran and was refused.
  int32_t nested = -1;
  outer.onLoad = [&](ITableObject*, ResScriptNode*, const char*) {
    nested = manager->Load("u.csv", &inner);
    return true;
  };
  EXPECT_NE(manager->Load("t.csv", &outer), 0);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(inner.loads, 0);
  EXPECT_EQ(manager->Update("u.csv"), 0) << "u.csv was never registered";
  // A fresh sink on the same file shows that the refusal lasts only while a pass is running.
  CallbackSink later;
  EXPECT_NE(manager->Load("u.csv", &later), 0) << "busy is back to zero";
}

TEST_F(ManagerTest, UpdateInsideASinkIsServed) {
  CallbackSink outer, other;
  manager->AddSink("u.csv", &other);
  int32_t updated = -1;
  outer.onLoad = [&](ITableObject* table, ResScriptNode*, const char*) {
    updated = manager->Update("u.csv");
    // Checked after the nested Update has loaded and dropped its own table, so the two passes must
    // not share table storage.
    return table->GetCount() == 1;  // the outer table is still intact
  };
  other.onUpdate = [](ITableObject* table, ResScriptNode*, const char* path) {
    // Goes from the table to its first row and that row's first cell. The header is not counted as
    // a row, so this is the 2 of u.csv. A false here would make the nested Update return 0.
    return table != nullptr && std::string(path) == "u.csv" &&
           std::string(table->GetByIndex(0)->payload.object->GetByIndex(0)->payload.text) == "2";
  };
  EXPECT_NE(manager->Load("t.csv", &outer), 0);
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(other.updates, 1);
}

TEST_F(ManagerTest, SinkSeesTheCallersPathText) {
  CallbackSink sink;
  std::string seen;
  sink.onLoad = [&](ITableObject*, ResScriptNode*, const char* path) {
    seen = path;
    return true;
  };
  EXPECT_NE(manager->Load("./t.csv", &sink), 0);
  // The sink gets the text the caller passed, not the key the manager files it under.
  EXPECT_EQ(seen, "./t.csv");
}

TEST_F(ManagerTest, FailedLoadStillRegistersTheSink) {
  CallbackSink sink;
  // The file does not exist yet, so Load fails without calling the sink but keeps it registered.
  // Once the file is written, Update alone reaches it.
  EXPECT_EQ(manager->Load("later.cse", &sink), 0);
  EXPECT_EQ(sink.loads, 0);
  scratch.Write("later.cse", ScrambleCse("id\r\n5\r\n"));
  EXPECT_NE(manager->Update("later.cse"), 0);
  EXPECT_EQ(sink.updates, 1);
}

TEST_F(ManagerTest, UnknownOrShortEndingFailsWithoutReading) {
  scratch.Write("t.txt", "id\n1\n");
  CallbackSink sink;
  // The last three characters decide: "t.csvx" ends in "svx", and "sv" and the empty path are too
  // short to compare.
  for (const char* path : {"t.txt", "t.csvx", "sv", ""}) {
    EXPECT_EQ(manager->Load(path, &sink), 0) << path;
    EXPECT_EQ(manager->Update(path), 0) << path;
  }
  EXPECT_EQ(sink.loads + sink.updates, 0);
  EXPECT_TRUE(resMgr.calls.empty());
}

TEST_F(ManagerTest, EndingIsComparedWithoutCaseAndNeedsNoDot) {
  // No dot is needed, as the name's last three letters, CSV, are enough.
  scratch.Write("tableCSV", "id\n1\n");
  scratch.Write("T2.CsE", ScrambleCse("id\r\n1\r\n"));
  CallbackSink sink;
  EXPECT_NE(manager->Load("tableCSV", &sink), 0);
  EXPECT_NE(manager->Load("T2.CsE", &sink), 0);
  EXPECT_EQ(sink.loads, 2);
}

TEST_F(ManagerTest, UpdateOfANeverRegisteredPathOpensNothing) {
  // A registered .scp path would go to the resource manager, so its empty call list shows that the
  // registration is looked up first.
  EXPECT_EQ(manager->Update("never.scp"), 0);
  EXPECT_EQ(manager->Update("t.csv"), 0);
  EXPECT_TRUE(resMgr.calls.empty());
}

TEST_F(ManagerTest, StructuredScriptsGoToTheResourceManagerWithTheKeyForRes) {
  CountingRoot root;
  resMgr.answer = &root;
  CallbackSink sink;
  sink.onLoad = [&](ITableObject* table, ResScriptNode* script, const char*) {
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(script, &root);
    // The sink's count already includes the current call: during the first load it is 1 with 0
    // releases, during the second 2 with 1. A root released before the sinks ran would break the
    // equality.
    EXPECT_EQ(root.releases, sink.loads - 1) << "released only after the sinks";
    return true;
  };
  EXPECT_NE(manager->Load("Data\\Scp\\a.scp", &sink), 0);
  EXPECT_NE(manager->Load("Data\\Scp\\b.RES", &sink), 0);
  ASSERT_EQ(resMgr.calls.size(), 2u);
  EXPECT_EQ(resMgr.calls[0].path, "Data\\Scp\\a.scp");
  EXPECT_EQ(resMgr.calls[0].flags, 0);
  EXPECT_FALSE(resMgr.calls[0].hasKey);
  EXPECT_EQ(resMgr.calls[1].path, "Data\\Scp\\b.RES");
  EXPECT_TRUE(resMgr.calls[1].hasKey);
  EXPECT_EQ(resMgr.calls[1].key, "wolk");
  // One root answers both loads, so each load releases it once.
  EXPECT_EQ(root.releases, 2);
}

TEST_F(ManagerTest, ScriptThatCannotBeReadFailsTheLoad) {
  // With no root to hand on, Load fails before any sink is called.
  resMgr.answer = nullptr;
  CallbackSink sink;
  EXPECT_EQ(manager->Load("missing.res", &sink), 0);
  EXPECT_EQ(sink.loads, 0);
}

TEST_F(ManagerTest, RelativePathsDifferingInCaseShareAnEntry) {
  CallbackSink a(&journal, "a"), b(&journal, "b");
  manager->AddSink("Sub\\Case.csv", &a);
  // Removes a under another casing. The two additions of b that follow also meet in one entry,
  // where the second is a repeat in a row, so one "update b" is expected.
  manager->RemoveSink("sub\\CASE.CSV", &a);
  manager->AddSink("SUB\\case.csv", &b);
  manager->AddSink("sub\\case.csv", &b);
  // Written with the same casing that Update is given, since a POSIX file system may tell cases
  // apart.
  scratch.Write("Sub\\Case.csv", "id\n1\n");  // a file name with a backslash on POSIX
  EXPECT_NE(manager->Update("Sub\\Case.csv"), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"update b"}));
}

TEST_F(ManagerTest, DotsAndForwardSlashesAreNotResolved) {
  CallbackSink a(&journal, "a"), b(&journal, "b");
  EXPECT_NE(manager->Load("t.csv", &a), 0);
  // Opens the same file under a different key, so b is alone in its list and a is not told again.
  EXPECT_NE(manager->Load("./t.csv", &b), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"load a", "load b"}));
}

#ifdef _WIN32
TEST_F(ManagerTest, RelativeAndDriveLetterPathsDifferingInCaseShareAnEntry) {
  scratch.Write("Sub\\Case.csv", "id\n1\n");
  CallbackSink sink;
  EXPECT_NE(manager->Load("Sub\\Case.csv", &sink), 0);
  char directory[260];
  ASSERT_TRUE(platform::CurrentDirectory(directory, sizeof directory));
  ASSERT_EQ(directory[1], ':');
  std::string absolute = std::string(directory) + "\\sub\\CASE.csv";
  // Lowers ASCII letters only, 'C' (67) to 'c' (99), so the drive path differs in case from the
  // one loaded but must still find its entry.
  for (char& c : absolute) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  EXPECT_NE(manager->Update(absolute.c_str()), 0);
  EXPECT_EQ(sink.updates, 1);
}
#endif

TEST_F(ManagerTest, PathKeysAreCutAt259Characters) {
  // Two spellings of t.csv that differ only beyond the cut share an entry.
  std::string dots;
  // Gives 300 characters, so the two paths are 305 and 307 long and their file names lie beyond
  // the cut.
  for (int i = 0; i < 150; ++i) dots += "./";
  const std::string first = dots + "t.csv";
  const std::string second = dots + "./t.csv";
  ASSERT_GT(first.size(), 300u);
  CallbackSink a(&journal, "a");
  manager->AddSink(first.c_str(), &a);
  // The file still has to be opened by the full text: its first 259 characters end in "." and name
  // a folder.
  EXPECT_NE(manager->Update(second.c_str()), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"update a"}));
}

// Has no manager of its own, so each test pairs every successful Create with a Release. Members
// are destroyed in reverse order, so module goes before the recorders that were handed to it.
class CreationTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  RecordingResMgr resMgr;
  CRecordingLogbook trace;
  TablekeepModule module;
};

TEST_F(CreationTest, MissingArgumentsFailWithoutAManager) {
  ASSERT_TRUE(module.Loaded());
  ITablekeepManager* manager = nullptr;
  EXPECT_EQ(module.Create(nullptr, &resMgr, &trace), 0);
  EXPECT_EQ(module.Create(&manager, nullptr, &trace), 0);
  // A failed creation leaves the caller's pointer as it was, here null.
  EXPECT_EQ(manager, nullptr);
}

TEST_F(CreationTest, NoTraceServiceStillGivesAManager) {
  ASSERT_TRUE(module.Loaded());
  ITablekeepManager* manager = nullptr;
  ASSERT_NE(module.Create(&manager, &resMgr, nullptr), 0) << "no trace service ever given";
  ASSERT_NE(manager, nullptr);
  ITablekeepManager* second = nullptr;
  // While a manager is alive, Create hands out the same one again, now with a trace service. Each
  // of the two creations still needs its own Release.
  ASSERT_NE(module.Create(&second, &resMgr, &trace), 0);
  EXPECT_EQ(second, manager);
  manager->Release();
  second->Release();
  EXPECT_TRUE(trace.Writes().empty()) << "the held trace service is never written to";
}

TEST_F(CreationTest, TwoCreationsNeedTwoReleasesAndTheNextManagerStartsEmpty) {
  ASSERT_TRUE(module.Loaded());
  scratch.Write("t.csv", "id\n1\n");
  ITablekeepManager* first = nullptr;
  ITablekeepManager* second = nullptr;
  ASSERT_NE(module.Create(&first, &resMgr, &trace), 0);
  ASSERT_NE(module.Create(&second, &resMgr, &trace), 0);
  EXPECT_EQ(first, second);
  CallbackSink sink;
  EXPECT_NE(first->Load("t.csv", &sink), 0);
  // Drops one of two references, so the manager and its registrations live on and second can still
  // update the sink.
  first->Release();
  EXPECT_NE(second->Update("t.csv"), 0) << "still alive after one release";
  EXPECT_EQ(sink.updates, 1);
  second->Release();
  ITablekeepManager* third = nullptr;
  ASSERT_NE(module.Create(&third, &resMgr, &trace), 0);
  // Emptiness is judged by the missing registration, not by comparing pointers, because a new
  // manager may get the old one's address.
  EXPECT_EQ(third->Update("t.csv"), 0) << "no registrations survive";
  EXPECT_EQ(sink.updates, 1);
  third->Release();
}

TEST_F(CreationTest, LatestResourceManagerServesScripts) {
  ASSERT_TRUE(module.Loaded());
  RecordingResMgr later;
  CountingRoot root;
  later.answer = &root;
  ITablekeepManager* manager = nullptr;
  ITablekeepManager* again = nullptr;
  ASSERT_NE(module.Create(&manager, &resMgr, &trace), 0);
  // Creating again returns the shared manager but swaps in the new resource manager, so a load
  // through the first pointer also goes to later.
  ASSERT_NE(module.Create(&again, &later, &trace), 0);
  CallbackSink sink;
  EXPECT_NE(manager->Load("x.scp", &sink), 0);
  EXPECT_TRUE(resMgr.calls.empty());
  EXPECT_EQ(later.calls.size(), 1u);
  // Both references are given back while later and root, locals of this test, still exist.
  manager->Release();
  again->Release();
}

}  // namespace
