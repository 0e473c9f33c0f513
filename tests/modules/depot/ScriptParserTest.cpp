// The structured-script grammar: what a text becomes, and the errors with file, line and column.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "modules/depot/ScriptParser.h"

namespace {

// A tree is given back through its root's Release. The nodes that Item returns belong to the tree,
// so they must not be used after their Root is gone.
struct RootDeleter {
  void operator()(depot::CScriptNode* root) const { root->Release(); }
};
using Root = std::unique_ptr<depot::CScriptNode, RootDeleter>;

// ParseScript is handed a real string for its error even when the caller wants none. The text goes
// with its length, so zero bytes reach the parser. A failed parse gives an empty Root.
Root Parse(const std::string& text, std::string* error = nullptr) {
  std::string ignored;
  return Root(depot::ParseScript(text.data(), text.size(), "s.scp", error ? error : &ignored));
}

TEST(ScriptParser, NodesValuesAndChildListsByIndex) {
  const Root root = Parse(
      "# comment\n"
      "header { version = 1 }\n"
      "maps {\n"
      "  map { id = 7; name = \"Town \\\"A\\\"\"; file = data\\map\\a.map\n"
      "        revive = 1, -2,\n"
      "                 0x10 }\n"
      "  map { id = 8 }   # second\n"
      "}\n"
      "top = yes\n");
  ASSERT_TRUE(root);
  EXPECT_STREQ(root->GetName(), "");
  // Only nodes count as children. The value top belongs to the root itself and is found by key,
  // with ASCII case ignored.
  ASSERT_EQ(root->Count(), 2);
  EXPECT_STREQ(root->GetText("TOP"), "yes");
  ResScriptNode* maps = root->Item(1);
  ASSERT_NE(maps, nullptr);
  EXPECT_STREQ(maps->GetName(), "maps");
  ASSERT_EQ(maps->Count(), 2);
  EXPECT_EQ(maps->Item(2), nullptr);
  EXPECT_EQ(maps->Item(-1), nullptr);
  ResScriptNode* map = maps->Item(0);
  int32_t id = 0;
  EXPECT_TRUE(map->GetInt("Id", &id, -1));
  EXPECT_EQ(id, 7);
  EXPECT_STREQ(map->GetText("name"), "Town \"A\"");
  // A backslash in an unquoted word is an ordinary character, while in quoted text it escapes the
  // quote. The line break ends this value, but the one after a comma in revive does not end the
  // list.
  EXPECT_STREQ(map->GetText("file"), "data\\map\\a.map");
  EXPECT_STREQ(map->GetText("id"), "7");
  // The 9s mark the slots GetInts must leave alone: the list holds three numbers, so the fourth
  // slot keeps its 9.
  int32_t revive[4] = {9, 9, 9, 9};
  EXPECT_TRUE(map->GetInts("revive", revive, 4));
  EXPECT_EQ(revive[0], 1);
  EXPECT_EQ(revive[1], -2);
  EXPECT_EQ(revive[2], 16);
  EXPECT_EQ(revive[3], 9) << "only as many as the list holds";
  EXPECT_EQ(map->GetText("revive"), nullptr) << "a list has no single text";
  root->Item(0)->Release();  // not the root: nothing happens
  EXPECT_STREQ(root->Item(0)->GetName(), "header");
}

TEST(ScriptParser, IntegerReadsAndTheirFailures) {
  const Root root = Parse(
      "n { a = 12; b = \"12\"; c = 12abc; d = 1, 2; e = -2147483648; f = 0xFFFFFFFF }\n");
  ASSERT_TRUE(root);
  ResScriptNode* n = root->Item(0);
  struct Case {
    const char* key;
    bool ok;
    int32_t value;
  };
  const Case cases[] = {
      {"a", true, 12},  {"b", false, 5},          {"c", false, 5}, {"d", false, 5},
      {"e", true, INT32_MIN}, {"f", true, -1},    {"missing", false, 5},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    // A failed read stores the default: value starts at 0 and becomes 5. Quoted digits, a word
    // such as 12abc and a list are all no single integer. Hexadecimal may use all 32 bits, so
    // 0xFFFFFFFF reads as -1.
    EXPECT_EQ(n->GetInt(c.key, &value, 5), c.ok) << c.key;
    EXPECT_EQ(value, c.value) << c.key;
  }
  int32_t list[3] = {0, 0, 0};
  EXPECT_FALSE(n->GetInts("c", list, 3));
  EXPECT_FALSE(n->GetInts("missing", list, 3));
  EXPECT_TRUE(n->GetInts("d", list, 1));
  EXPECT_EQ(list[0], 1);
  EXPECT_EQ(list[1], 0) << "count bounds the copy";
  // Without somewhere to store the result the read returns false, even though the key exists.
  EXPECT_FALSE(n->GetInt("a", nullptr, 0));
  EXPECT_FALSE(n->GetInts("d", nullptr, 2));
  EXPECT_EQ(n->GetText(nullptr), nullptr);
}

TEST(ScriptParser, Cp936TrailBytesNeverEndAWordOrAText) {
  // 0x95 0x5C and 0x95 0x7D: double-byte characters whose trail bytes are '\' and '}'.
  const Root root = Parse("n { a = \"x\x95\\\"; b = y\x95} }\n");
  ASSERT_TRUE(root);
  // The byte 0x95 takes the following byte with it. The backslash is thus half of a character and
  // does not escape the quote, which closes the text.
  EXPECT_STREQ(root->Item(0)->GetText("a"), "x\x95\\");
  // Likewise the first '}' belongs to the word, and the second one closes the node.
  EXPECT_STREQ(root->Item(0)->GetText("b"), "y\x95}");
}

// Nodes of few and of many keys take different lookup paths; both follow the same rules.
TEST(ScriptParser, KeyLookupsInNodesOfEverySize) {
  // The two high-byte keys added below count as well, so 30 stands for a node of 32 keys and 31
  // for one of 33.
  for (int keys : {1, 7, 30, 31, 32, 40, 100}) {
    std::string text = "n {";
    for (int i = 0; i < keys; ++i) text += " Key" + std::to_string(i) + " = " + std::to_string(100 + i) + ";";
    text += " \xC1x = 1; \xE1x = 2 }\n";  // high bytes never fold: two different keys
    const Root root = Parse(text);
    ASSERT_TRUE(root) << keys;
    ResScriptNode* n = root->Item(0);
    for (int i = 0; i < keys; ++i) {
      int32_t value = 0;
      const std::string upper = "KEY" + std::to_string(i);
      EXPECT_TRUE(n->GetInt(upper.c_str(), &value, -1)) << keys << " " << upper;
      EXPECT_EQ(value, 100 + i) << keys << " " << upper;
    }
    // The letter X folds to x while the high byte must match exactly. 0xC1 and 0xE1 differ by
    // 0x20, just as ASCII capitals and small letters do, so folding them too would merge the two
    // keys.
    EXPECT_STREQ(n->GetText("\xE1X"), "2") << keys;
    EXPECT_STREQ(n->GetText("\xC1x"), "1") << keys;
    EXPECT_EQ(n->GetText("key"), nullptr) << keys << ": a prefix is not the key";
    // Tries a name one digit longer than the last key, such as key60 after Key6, which must not
    // match on its beginning.
    EXPECT_EQ(n->GetText(("key" + std::to_string(keys - 1) + "0").c_str()), nullptr) << keys;
    std::string error;
    // Cutting three characters removes " }\n", which reopens the node for one more key. It differs
    // from Key0 only in case, and the error quotes the second spelling.
    EXPECT_FALSE(Parse(text.substr(0, text.size() - 3) + "; kEY0 = 5 }", &error)) << keys;
    EXPECT_NE(error.find("key 'kEY0' given twice"), std::string::npos) << keys << ": " << error;
  }
}

TEST(ScriptParser, EmptyAndCommentOnlyTextsAreEmptyRoots) {
  for (const char* text : {"", "\n\n", "# nothing\n", ";;"}) {
    const Root root = Parse(text);
    ASSERT_TRUE(root) << text;
    EXPECT_EQ(root->Count(), 0);
  }
}

// Lines and columns count from 1. A missing value after '=' is reported at the end of its own line
// (2:6), while a name or a comma lets the parser go on to the next line, so "a\n" fails at 2:1. A
// bad number or control byte is reported where its word starts.
TEST(ScriptParser, MalformedTextsNameTheLineAndColumn) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"a {\n  x = 1\n", "s.scp:3:1: end of file inside 'a': '}' expected"},
      {"}\n", "s.scp:1:1: '}' without an opening '{'"},
      {"a {\n  x =\n}\n", "s.scp:2:6: a value expected for 'x'"},
      {"a { x = 1 2 }", "s.scp:1:11: ',' or the end of the line expected after the value of 'x'"},
      {"a { x = 1; X = 2 }", "s.scp:1:12: key 'X' given twice"},
      {"a\n", "s.scp:2:1: '=' or '{' expected after 'a'"},
      {"= 3\n", "s.scp:1:1: a key or node name expected"},
      {"a = \"open\n", "s.scp:1:5: unterminated quoted text"},
      {"a = 2147483648\n", "s.scp:1:5: integer '2147483648' out of range"},
      {"a = 0x100000000\n", "s.scp:1:5: integer '0x100000000' out of range"},
      {"a = b\x01\n", "s.scp:1:5: unexpected control byte 0x01"},
      {"a = 1,\n\n", "s.scp:3:1: a value expected for 'a'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ScriptParser, NulByteIsAnError) {
  std::string error;
  // The length of 8 is needed, since a string built from the bare literal would stop at the zero
  // byte and parse as a valid "a = b".
  EXPECT_FALSE(Parse(std::string("a = b\0c\n", 8), &error));
  EXPECT_EQ(error, "s.scp:1:5: unexpected control byte 0x00");
}

TEST(ScriptParser, NestingIsBounded) {
  std::string deep;
  // 63 nodes inside one another are accepted, and the one wrapped around them below makes 64,
  // which is refused.
  for (int i = 0; i < 63; ++i) deep += "n {";
  std::string text = deep + std::string(63, '}');
  EXPECT_TRUE(Parse(text));
  std::string error;
  EXPECT_FALSE(Parse("n {" + text + "}", &error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

}  // namespace

namespace {

// A fixture that cannot be opened yields an empty string, which parses as an empty root. The test
// then fails at the missing child rather than at the parse.
std::string ReadFixture(const char* name) {
  std::ifstream in(std::string(DEPOT_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ScriptFixtures, MapsAndServersReadAsTheTablesExpect) {
  const Root maps = Parse(ReadFixture("maps.scp"));
  ASSERT_TRUE(maps);
  ResScriptNode* list = maps->Item(1);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 2);
  // The name is compared byte for byte, so the parser must hand on the file's double-byte text
  // without converting it.
  EXPECT_STREQ(list->Item(0)->GetText("name"), "\xD0\xC2\xCA\xD6\xB4\xE5");
  int32_t skills[3] = {};
  EXPECT_TRUE(list->Item(0)->GetInts("skills", skills, 3));
  EXPECT_EQ(skills[2], 3);
  int32_t revive[3] = {};
  EXPECT_TRUE(list->Item(1)->GetInts("revive", revive, 3));
  EXPECT_EQ(revive[1], 16);

  const Root servers = Parse(ReadFixture("servers.scp"));
  ASSERT_TRUE(servers);
  ResScriptNode* isps = servers->Item(0);
  EXPECT_STREQ(isps->GetName(), "ISPS");
  // The path runs from ISPS to its first child and on to that child's first group, whose own
  // children are the servers.
  ResScriptNode* group = isps->Item(0)->Item(0);
  EXPECT_STREQ(group->GetText("desc"), "Group One(new)");
  EXPECT_EQ(group->Count(), 2);
  EXPECT_STREQ(group->Item(1)->GetText("desc"), "S2");
}

}  // namespace
