// The recipe table and the server list.
#include <gtest/gtest.h>

#include <string>

#include "tables/CConfigSecret.h"
#include "tables/CConfigServers.h"
#include "tests/tables/TableTestSupport.h"

namespace {

// Checks the recipe table and the server list against nested scripts that the two fixtures
// assemble from strings. Each fixture owns its table and has a helper that wraps the varying part
// in the fixed outer items, writes the file and loads it. Tests then look records up by id or by
// server name, and rewrite the same path before Update to check a reload. The two tables differ on
// bad input: recipes fail without their list, while the server list loads even when its file is
// absent or broken.
const char kSecretPath[] = "Data\\Scp\\secret.res";
const char kServersPath[] = "Data\\Update\\Servers.scp";

class SecretTest : public TableTest {
 protected:
  // Puts a header item in front of the list because the load fails when the file holds the list
  // alone. The items text must bring its own line ends.
  bool LoadSecrets(const std::string& items) {
    WriteRes(kSecretPath, "header { version = 1 }\nsecrets {\n" + items + "}\n");
    return m_secrets.Load();
  }
  // Built from the base fixture's services, which exist before this member is constructed.
  CConfigSecret m_secrets{m_services};
};

// Material keys count from 1 and their entries from 0: stuffgoodsid1 lands in stuff[0]. The total
// of 2 decides how many numbered groups are read.
TEST_F(SecretTest, KeysDefaultsAndMaterials) {
  ASSERT_TRUE(LoadSecrets(
      "  secret {\n    secretid = 1\n    condition = \"lvl1\"\n    magicbottlegoodsid = 20001\n"
      "    magicbottlesource = \"shop\"\n    stufftotal = 2\n    stuffgoodsid1 = 40004\n"
      "    stuffnum1 = 3\n    stuffsource1 = \"field\"\n    stuffgoodsid2 = 40003\n"
      "    epuratetime = 60\n    epurateresult = \"pill\"\n    epurateluafunction = \"OnPill\"\n"
      "    countonlineprecision = 7\n  }\n"
      "  secret { secretid = 2; countonlineprecision = 2 }\n"));
  const SecretRecord* first = m_secrets.FindSecret(1);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->condition, "lvl1");
  EXPECT_EQ(first->magicBottleGoodsId, 20001);
  EXPECT_STREQ(first->magicBottleSource, "shop");
  EXPECT_EQ(first->stuffTotal, 2);
  EXPECT_EQ(first->stuff[0].goodsId, 40004);
  EXPECT_EQ(first->stuff[0].number, 3);
  EXPECT_STREQ(first->stuff[0].source, "field");
  EXPECT_EQ(first->stuff[1].goodsId, 40003);
  EXPECT_EQ(first->stuff[1].number, 1);  // a material without "stuffnum" counts one
  EXPECT_STREQ(first->stuff[1].source, "");
  EXPECT_EQ(first->stuff[2].number, 0);  // entries past the total stay zero
  EXPECT_EQ(first->epurateTime, 60);
  EXPECT_STREQ(first->epurateResult, "pill");
  EXPECT_STREQ(first->epurateLuaFunction, "OnPill");
  // A written 7 is kept, while the second recipe's written 2 comes back as 5, the same value a
  // recipe gets when it leaves the key out.
  EXPECT_EQ(first->countOnlinePrecision, 7);

  const SecretRecord* bare = m_secrets.FindSecret(2);
  ASSERT_NE(bare, nullptr);
  // An absent time counts as 1, not 0.
  EXPECT_EQ(bare->epurateTime, 1);
  EXPECT_EQ(bare->countOnlinePrecision, 5);
  EXPECT_EQ(bare->stuffTotal, 0);
  EXPECT_EQ(m_secrets.FindSecret(3), nullptr);
}

TEST_F(SecretTest, AtMostTwentyMaterialsAreKept) {
  std::string keys = "    secretid = 9\n    stufftotal = 25\n";
  for (int n = 1; n <= 25; ++n) keys += "    stuffgoodsid" + std::to_string(n) + " = " + std::to_string(n) + "\n";
  ASSERT_TRUE(LoadSecrets("  secret {\n" + keys + "  }\n"));
  const SecretRecord* secret = m_secrets.FindSecret(9);
  ASSERT_NE(secret, nullptr);
  // The total keeps the written 25 although only twenty materials are stored, so it must not be
  // used alone as the bound of a loop over stuff.
  EXPECT_EQ(secret->stuffTotal, 25);
  // Index 19 is the twentieth and last material kept; its id equals its number in the script.
  EXPECT_EQ(secret->stuff[19].goodsId, 20);
  EXPECT_EQ(secret->countOnlinePrecision, 5);
}

// Within one file the later recipe with the same id wins, so the time is 6, not 5. Across files
// nothing is merged: recipe 1 is gone after the update.
TEST_F(SecretTest, RepeatedIdsReplaceAndReloadReplacesEverything) {
  ASSERT_TRUE(LoadSecrets("  secret { secretid = 1; epuratetime = 5 }\n"
                          "  secret { secretid = 1; epuratetime = 6 }\n"
                          "  secret { secretid = 2 }\n"));
  EXPECT_EQ(m_secrets.FindSecret(1)->epurateTime, 6);
  WriteRes(kSecretPath, "header { version = 1 }\nsecrets {\n  secret { secretid = 3 }\n}\n");
  EXPECT_TRUE(Update(kSecretPath));
  EXPECT_EQ(m_secrets.FindSecret(1), nullptr);
  EXPECT_NE(m_secrets.FindSecret(3), nullptr);
}

// The recipe is well formed, but the header item in front of the list is left out. The load then
// fails with its line and stores nothing.
TEST_F(SecretTest, AScriptWithoutTheRecipeListFailsTheLoad) {
  WriteRes(kSecretPath, "secrets {\n  secret { secretid = 1 }\n}\n");
  EXPECT_FALSE(m_secrets.Load());
  EXPECT_EQ(m_secrets.FindSecret(1), nullptr);
  EXPECT_EQ(Lines(), std::vector<std::string>{LoadFailedLine(kSecretPath)});
}

// The static helpers nest from the inside out: Server texts go into Group, Group texts into Tree,
// and Tree texts into LoadServers.
class ServersTest : public TableTest {
 protected:
  static std::string Group(const std::string& desc, const std::string& servers) {
    return "      group {\n        desc = \"" + desc + "\"\n" + servers + "      }\n";
  }
  static std::string Server(const std::string& desc) {
    return "        server { desc = \"" + desc + "\" }\n";
  }
  // The top name is a parameter so that a test can offer names the table must pass over. The
  // provider's own text never appears as a region name in the tests.
  static std::string Tree(const std::string& topName, const std::string& groups) {
    return "  " + topName + " {\n    provider {\n      desc = \"telecom-provider\"\n" + groups +
           "    }\n  }\n";
  }
  bool LoadServers(const std::string& tops) {
    WriteScp(kServersPath, "serverlist {\n" + tops + "}\n");
    return m_servers.Load();
  }
  CConfigServers m_servers{m_services};
};

// A server name leads to the text of the group around it. "east(new)" is cut at the bracket to
// "east"; the long text is cut to 19 characters, which ends before its bracket.
TEST_F(ServersTest, GroupTextsAreCutAtTheRemark) {
  ASSERT_TRUE(LoadServers(Tree("ISPS", Group("east(new)", Server("dragon") + Server("tiger")) +
                                           Group("averyverylonggroupname(x)", Server("phoenix")) +
                                           Group("south", Server("dragon")))));
  EXPECT_STREQ(m_servers.ServerRegionName("tiger"), "east");
  EXPECT_STREQ(m_servers.ServerRegionName("phoenix"), "averyverylonggroupn");  // 19, no "("
  EXPECT_STREQ(m_servers.ServerRegionName("dragon"), "south");  // a repeated name replaces
  // Names are compared with their case, and a null name is answered with null.
  EXPECT_EQ(m_servers.ServerRegionName("Tiger"), nullptr);
  EXPECT_EQ(m_servers.ServerRegionName(nullptr), nullptr);
  EXPECT_TRUE(Lines().empty());
}

// Twelve characters are stored as nine. The name asked for is not shortened the same way, so the
// full spelling finds nothing and callers must pass the short form.
TEST_F(ServersTest, OnlyTheFirstNineCharactersFormTheName) {
  ASSERT_TRUE(LoadServers(Tree("ISPS", Group("g", Server("abcdefghijkl")))));
  EXPECT_STREQ(m_servers.ServerRegionName("abcdefghi"), "g");
  EXPECT_EQ(m_servers.ServerRegionName("abcdefghijkl"), nullptr);
}

// The lowercase name is passed over as well, so this match is stricter than that of the block
// names in the forbidden area script.
TEST_F(ServersTest, OnlyTopItemsNamedExactlyIspsAreRead) {
  ASSERT_TRUE(LoadServers(Tree("isps", Group("lower", Server("one"))) +
                          Tree("OTHER", Group("other", Server("two"))) +
                          Tree("ISPS", Group("upper", Server("three")))));
  EXPECT_EQ(m_servers.ServerRegionName("one"), nullptr);
  EXPECT_EQ(m_servers.ServerRegionName("two"), nullptr);
  EXPECT_STREQ(m_servers.ServerRegionName("three"), "upper");
}

// An absent file and one that breaks off inside a group both count as a successful load. Only
// services without a manager make it fail, so a true result does not show that any server was
// read.
TEST_F(ServersTest, AMissingOrBrokenListNeverFailsTheLoad) {
  EXPECT_TRUE(m_servers.Load());
  EXPECT_EQ(m_servers.ServerRegionName("x"), nullptr);
  WriteScp(kServersPath, "serverlist {\n  ISPS { provider { group {\n");
  EXPECT_TRUE(m_servers.Load());
  // No line of the table's own; only the script reader names what it could not read.
  for (const std::string& line : Lines()) EXPECT_NE(line, LoadFailedLine(kServersPath));

  TableServices noManager;
  noManager.trace = &m_trace;
  CConfigServers orphan(noManager);
  EXPECT_FALSE(orphan.Load());
}

// The update builds the list anew; server "one" is not kept beside "two".
TEST_F(ServersTest, ReloadReplacesTheList) {
  ASSERT_TRUE(LoadServers(Tree("ISPS", Group("g1", Server("one")))));
  WriteScp(kServersPath, "serverlist {\n" + Tree("ISPS", Group("g2", Server("two"))) + "}\n");
  EXPECT_TRUE(Update(kServersPath));
  EXPECT_EQ(m_servers.ServerRegionName("one"), nullptr);
  EXPECT_STREQ(m_servers.ServerRegionName("two"), "g2");
}

}  // namespace
