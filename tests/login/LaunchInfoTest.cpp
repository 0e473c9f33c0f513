// Launch credentials: the command line, the platform login through the Gatepass stand-in and
// the café request through the gateway stand-in, each driven by the settings files they read.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "diag/TraceHelper.h"
#include "login/LaunchInfo.h"
#include "login/LaunchSettings.h"
#include "tests/support/GameFolder.h"
#include "tools/dataload/RecordingLogbook.h"


namespace {

// Passed to ParseCommandLine as the configured access code. Its 18 characters count in the length
// rows below: "-h " and a space add 4, so 1002 spaces of padding make exactly 1024. A code of
// another length moves both limit rows off the limit.
const char kCode[] = "bellwort7quinceyam";
// The word that turns -q into an automatic login. The LaunchSettings test expects the same text as
// the built-in default of AutoLoginWord, so the two literals have to change together.
const char kAutoWord[] = "DexkPbsiHnmvl";

// loginState and autoLogin are compared only when accepted is not 0; in refused rows their zeros
// are fillers and prove nothing.
struct ParseCase {
  std::string commandLine;
  int accepted;
  int loginState;
  int autoLogin;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. The cut at 48 characters keeps the rows of over 1000 characters from flooding the
// test output.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << '"' << c.commandLine.substr(0, 48) << (c.commandLine.size() > 48 ? "...\"" : "\"");
}

class ParseCommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, AcceptsOnlyTheLauncherForms) {
  const ParseCase& c = GetParam();
  CLaunchInfo info;
  // ParseCommandLine takes a writable char pointer while the parameter is const, so each case
  // parses its own copy. For the empty row &text[0] points at the terminating NUL, which makes it
  // an empty command line and not a null one.
  std::string text = c.commandLine;
  EXPECT_EQ(info.ParseCommandLine(&text[0], kCode, kAutoWord), c.accepted) << c.commandLine;
  if (c.accepted) {
    EXPECT_EQ(info.GetLoginState(), c.loginState) << c.commandLine;
    EXPECT_EQ(info.AutoLogin(), c.autoLogin) << c.commandLine;
  }
}

// Builds command lines with a known number of tokens: 31 times "x " puts -h at token 32 and its
// code at token 33, while 30 times puts the code at token 32, the last one read.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// An accepted -h code gives login state 0, an accepted -q value state 1. One good option is
// enough: in "-h wrongcode -q 12345" the code fails, but the value is all digits, so the line is
// accepted with state 1. A -q value must be all digits or the automatic login word, compared
// without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLineTest,
    testing::Values(
        ParseCase{"-h BELLWORT7QUINCEYAM", 1, 0, 0},
        ParseCase{"/H bellwort7quinceyam", 1, 0, 0},
        ParseCase{"-h wrongcode", 0, 0, 0},
        ParseCase{"-h wrongcode -q 12345", 1, 1, 0},
        ParseCase{"-q 12a45", 0, 0, 0},
        ParseCase{"-q", 0, 0, 0},
        ParseCase{"", 0, 0, 0},
        ParseCase{"-Q dexkpbsihnmvl", 1, 1, 1},
        ParseCase{"-x foo -q 77", 1, 1, 0},
        ParseCase{"-q 12 -q 3x", 0, 0, 0},           // a later value replaces an earlier one
        ParseCase{"  -h   bellwort7quinceyam  ", 1, 0, 0},
        ParseCase{"bellwort7quinceyam -h", 0, 0, 0},  // a value before its option is skipped
        ParseCase{"-hq bellwort7quinceyam", 1, 0, 0},  // only the second character counts
        // 33 tokens: the access code in the 33rd is never read.
        ParseCase{Repeat("x ", 31) + "-h bellwort7quinceyam", 0, 0, 0},
        ParseCase{Repeat("x ", 30) + "-h bellwort7quinceyam", 1, 0, 0},
        // A 300-character token keeps its first 255 characters.
        ParseCase{"-q " + std::string(300, '7'), 1, 1, 0},
        ParseCase{"-h bellwort7quinceyam" + std::string(300, 'z'), 0, 0, 0},
        // 1024 characters are accepted, 1025 refused whatever they hold.
        ParseCase{"-h " + std::string(kCode) + " " + std::string(1002, ' '), 1, 0, 0},
        ParseCase{"-h " + std::string(kCode) + " " + std::string(1003, ' '), 0, 0, 0}));

TEST(ParseCommandLine, RefusesNullAndAcceptsOnlyTheConfiguredCode) {
  CLaunchInfo info;
  EXPECT_EQ(info.ParseCommandLine(nullptr, kCode, kAutoWord), 0);
  char text[] = "-h bellwort7quinceyam";
  // The code that passes everywhere else is refused here, which shows that only the second
  // argument decides.
  EXPECT_EQ(info.ParseCommandLine(text, "anothercode", kAutoWord), 0);
  char other[] = "-h anothercode";
  // The configured side is in mixed case this time, so the comparison must ignore case on both
  // sides. The same object has just refused two lines, and this must not spoil a later good one.
  EXPECT_EQ(info.ParseCommandLine(other, "AnotherCode", kAutoWord), 1);
}

// A token keeps its first 255 characters: 300 'a' match a code of 255 'a', 254 do not.
TEST(ParseCommandLine, TokenIsCutTo255CharactersBeforeTheComparison) {
  const std::string code(255, 'a');
  CLaunchInfo cut;
  std::string text = "-h " + std::string(300, 'a');
  EXPECT_EQ(cut.ParseCommandLine(&text[0], code.c_str(), kAutoWord), 1);
  EXPECT_EQ(cut.GetLoginState(), 0);
  // A fresh object, so nothing kept from the accepted parse above can affect this refusal.
  CLaunchInfo shorter;
  std::string tooShort = "-h " + std::string(254, 'a');
  EXPECT_EQ(shorter.ParseCommandLine(&tooShort[0], code.c_str(), kAutoWord), 0);
}

// The third argument replaces the default word instead of adding to it. Once another word is
// configured, the default one is neither that word nor a number, so -q refuses it and AutoLogin
// stays 0.
TEST(ParseCommandLine, AutomaticLoginAnswersOnlyTheConfiguredWord) {
  CLaunchInfo configured;
  char word[] = "-q WINTERSORREL3";
  EXPECT_EQ(configured.ParseCommandLine(word, kCode, "wintersorrel3"), 1);
  EXPECT_EQ(configured.AutoLogin(), 1);
  EXPECT_EQ(configured.GetLoginState(), 1);
  CLaunchInfo builtIn;
  char old[] = "-q DexkPbsiHnmvl";
  EXPECT_EQ(builtIn.ParseCommandLine(old, kCode, "wintersorrel3"), 0) << "not the setting";
  EXPECT_EQ(builtIn.AutoLogin(), 0);
}

// The readers share one signature, so one loop can drive them all. The key serves both as the name
// written to config.ini and as the label in failure messages.
struct SettingCase {
  void (*read)(const char* iniPath, char* out, size_t size);
  const char* key;
  const char* builtIn;
  const char* configured;
};

// Every launch setting: the built-in default without config.ini (none for the access code),
// the configured text with it.
TEST(LaunchSettings, ComeFromTheLaunchSectionWithBuiltInDefaults) {
  const SettingCase settings[] = {
      {ReadAccessCode, "AccessCode", "", "larkspur4"},
      {ReadAutoLoginWord, "AutoLoginWord", "DexkPbsiHnmvl", "wintersorrel3"},
      {ReadCafeGateway, "CafeGateway", "192.168.0.1", "127.0.0.9"},
  };
  testsupport::GameFolder folder;
  const std::string ini = folder.File("config.ini");
  for (const SettingCase& setting : settings) {
    SCOPED_TRACE(setting.key);
    // The starting text shows up a reader that writes nothing. Without it, the access code, whose
    // default is empty, could pass on a buffer that was never filled.
    char text[64] = "unread";
    setting.read(ini.c_str(), text, sizeof text);
    EXPECT_STREQ(text, setting.builtIn);
  }
  // All the keys go into one section of one file, so a reader that picks up a neighbour's key gets
  // the wrong text and fails.
  std::string configured = "[Launch]\r\n";
  for (const SettingCase& setting : settings)
    configured += std::string(setting.key) + "=" + setting.configured + "\r\n";
  ASSERT_TRUE(folder.Write("config.ini", configured));
  for (const SettingCase& setting : settings) {
    SCOPED_TRACE(setting.key);
    char text[64] = "unread";
    setting.read(ini.c_str(), text, sizeof text);
    EXPECT_STREQ(text, setting.configured);
  }
}

// An installation whose config.ini names no access code takes no -h code at all: neither the
// former built-in one nor an empty value.
TEST(LaunchSettings, NoAccessCodeSettingAcceptsNoCode) {
  testsupport::GameFolder folder;
  // Two ways of having no code: an empty file, and a key with nothing after the equals sign.
  for (const char* config : {"", "[Launch]\r\nAccessCode=\r\n"}) {
    SCOPED_TRACE(config);
    ASSERT_TRUE(folder.Write("config.ini", config));
    char code[CLaunchInfo::kOptionValueBytes] = "unread";
    ReadAccessCode(folder.File("config.ini").c_str(), code, sizeof code);
    // The second line offers an empty quoted value, which must not count as equal to the empty
    // configured code. Neither line has a -q, so the code alone decides the result.
    for (const char* commandLine : {"-h bellwort7quinceyam", "-h \"\""}) {
      CLaunchInfo info;
      std::string text = commandLine;
      EXPECT_EQ(info.ParseCommandLine(&text[0], code, kAutoWord), 0) << commandLine;
    }
  }
}

// Runs the login code in a private folder whose Gatepass.ini / Lanhall.ini the test writes.
class PlatformLoginTest : public testing::Test {
 protected:
  // The old directory is read before the change, because TearDown needs it. The trace is attached
  // last, and from then on the lines the login code writes can be read back from m_Log.
  void SetUp() override {
    // Loaded by full path once, the stand-ins are then found by their bare names.
    LoadLibraryA((testsupport::DistFolder() + "\\Gatepass.dll").c_str());
    LoadLibraryA((testsupport::DistFolder() + "\\lanhall_client_api.dll").c_str());
    GetCurrentDirectoryA(sizeof m_Previous, m_Previous);
    SetCurrentDirectoryA(m_Folder.Path().c_str());
    m_Trace.Attach(&m_Log);
  }
  // The current directory belongs to the whole process, so later tests would inherit it.
  // GoogleTest calls TearDown before it destroys the fixture, so the process has left m_Folder by
  // then; Windows does not remove a directory that is still a process's current one.
  void TearDown() override { SetCurrentDirectoryA(m_Previous); }

  // Call this before Login, since PlatformLogin reads the items while it runs.
  void Proxy(const std::string& items) { m_Folder.Write("Gatepass.ini", "[Proxy]\r\n" + items); }
  void Gateway(const std::string& items) { m_Folder.Write("Lanhall.ini", "[Netbar]\r\n" + items); }
  // Parses first, because PlatformLogin depends on what the command line set: a number and the
  // automatic login word lead to different results when the proxy fails. Returns the result of
  // PlatformLogin; a refused command line is only recorded as a failure and does not stop the
  // test.
  int Login(const char* commandLine) {
    std::string text = commandLine;
    EXPECT_EQ(m_Info.ParseCommandLine(&text[0], kCode, kAutoWord), 1);
    return m_Info.PlatformLogin(&m_Trace);
  }

  testsupport::GameFolder m_Folder;
  char m_Previous[MAX_PATH] = {};
  // Declared before m_Trace, which holds a pointer to it, so it is destroyed after m_Trace.
  CRecordingLogbook m_Log;
  ITraceHelper m_Trace;
  CLaunchInfo m_Info;
};

// A complete set of answers: Value2 is the account number, Value6 the signature time, Buffer3 the
// signature's length byte, Buffer4 the signature, Buffer7 the café data and Buffer5 the proxy
// text. Tests derive their variants by searching for these keys. Buffer5 must stay last, because
// the test without proxy text erases from there to the end of the string.
const char kFullProxy[] =
    "Initialize=1\r\nValue2=4000000001\r\nValue6=1700000000\r\nBuffer3=03\r\n"
    "Buffer4=A1B2C3\r\nBuffer7=6E657462617200\r\nBuffer5=70726F7879\r\n";

TEST_F(PlatformLoginTest, ReadsEveryItemAndReleasesTheProxy) {
  Proxy(kFullProxy);
  ASSERT_EQ(Login("-q 12345"), 1);
  EXPECT_STREQ(m_Info.GetAccountNumber(), "4000000001");
  EXPECT_STREQ(m_Info.GetSignatureTime(), "1700000000");
  // No valid length is -1, so a getter that fails to set it is noticed.
  int32_t length = -1;
  const uint8_t* signature = m_Info.GetGameSignature(&length);
  ASSERT_EQ(length, 3);
  EXPECT_EQ(signature[0], 0xA1);
  EXPECT_EQ(signature[2], 0xC3);
  // Both getters must hand out the same memory, not a second copy.
  EXPECT_EQ(m_Info.GetGameSignatureAgain(&length), signature);
  const uint8_t* cafe = m_Info.GetCafeData(&length);
  EXPECT_EQ(length, 7);  // "netbar" and its NUL
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(cafe)), "netbar");
  EXPECT_STREQ(m_Info.GetProxyText(&length), "proxy");
  // The delivered text has no NUL, and the length does not count one, yet the string comparison
  // above needs the stored text to be terminated.
  EXPECT_EQ(length, 5);
  EXPECT_EQ(m_Info.GetLoginState(), 1);
  // A successful login must let go of the proxy and clear the pointer.
  EXPECT_EQ(m_Info.m_Proxy, nullptr);
  EXPECT_TRUE(m_Log.Writes().empty());
  EXPECT_EQ(m_Info.GetReservedValue(), 0);
  m_Info.GetReservedBlock(&length);
  EXPECT_EQ(length, 0);
}

struct SignatureCase {
  const char* lengthByte;  // item 3, hex
  std::string signature;   // item 4, hex
  int32_t length;          // the length handed to modules
};

void PrintTo(const SignatureCase& c, std::ostream* out) {
  *out << "length byte " << c.lengthByte << ", " << c.signature.size() / 2 << " bytes";
}

// PlatformLoginTest is already a testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SignatureLengthTest : public PlatformLoginTest,
                            public testing::WithParamInterface<SignatureCase> {};

// The length byte is clamped to the bytes the proxy reports delivered and to the member's 128:
// the stand-in reports an item's whole length even where only 128 bytes fit.
TEST_P(SignatureLengthTest, NeverExceedsTheBytesDelivered) {
  const SignatureCase& c = GetParam();
  std::string items = kFullProxy;
  // The counts 10 and 14 are the lengths of the searched texts, which must match kFullProxy
  // exactly. If one is no longer found, replace throws std::out_of_range.
  items.replace(items.find("Buffer3=03"), 10, std::string("Buffer3=") + c.lengthByte);
  items.replace(items.find("Buffer4=A1B2C3"), 14, "Buffer4=" + c.signature);
  Proxy(items);
  ASSERT_EQ(Login("-q 12345"), 1);
  int32_t length = -1;
  const uint8_t* signature = m_Info.GetGameSignature(&length);
  EXPECT_EQ(length, c.length);
  // Every signature in the table starts with D4, even in the row with length 0: the bytes are
  // stored although the reported length is 0.
  EXPECT_EQ(signature[0], 0xD4);
  EXPECT_EQ(m_Info.GetGameSignatureAgain(&length), signature);
  EXPECT_EQ(length, c.length);
  EXPECT_EQ(m_Info.GetReservedValue(), 0) << "the member after the signature was written";
}

// Gives count bytes as hex digits, two for each, for a count of 1 or more. No byte is zero, so one
// written past the signature member would show in the reserved value, which is expected to be 0.
std::string HexBytes(int count) {
  std::string hex = "D4";
  for (int i = 1; i < count; ++i) hex += "5E";
  return hex;
}

// The expected length is the smallest of the length byte, the bytes delivered and 128. FF is 255
// with 130 bytes delivered, so 128 wins; 02 with 3 bytes delivered gives 2.
INSTANTIATE_TEST_SUITE_P(
    Proxy, SignatureLengthTest,
    testing::Values(SignatureCase{"C8", "D4E5F6", 3},          // reports 200, delivers 3
                    SignatureCase{"02", "D4E5F6", 2},          // fewer than delivered: kept
                    SignatureCase{"FF", HexBytes(130), 128},   // the member holds 128
                    SignatureCase{"86", HexBytes(160), 128},   // length byte 134, 160 delivered
                    SignatureCase{"80", HexBytes(128), 128},   // exactly the member
                    SignatureCase{"00", "D4E5F6", 0}));

// The login still returns 1, but the state that -q had set to 1 drops to 0, so callers cannot tell
// this case from the return value alone.
TEST_F(PlatformLoginTest, MissingProxyTextIsNoErrorButEndsTheLoginState) {
  std::string items = kFullProxy;
  items.erase(items.find("Buffer5"));
  Proxy(items);
  EXPECT_EQ(Login("-q 12345"), 1);
  EXPECT_EQ(m_Info.GetLoginState(), 0);
}

// The key whose line is removed from kFullProxy, and the one trace line that must follow, compared
// exactly, including its line end.
struct LoginFailure {
  const char* dropKey;
  const char* line;
};

class PlatformLoginFailureTest : public PlatformLoginTest,
                                 public testing::WithParamInterface<LoginFailure> {};

TEST_P(PlatformLoginFailureTest, EachMissingItemFailsWithItsLine) {
  std::string items = kFullProxy;
  const size_t at = items.find(GetParam().dropKey);
  // Removes the whole line with its line end, so the other items stay intact: for Value2 that is
  // 17 characters of text and 2 of line end.
  items.erase(at, items.find("\r\n", at) + 2 - at);
  Proxy(items);
  EXPECT_EQ(Login("-q 12345"), 0);
  // Exactly one line: a failed item must not be followed by messages about later ones.
  ASSERT_EQ(m_Log.Writes().size(), 1u);
  EXPECT_EQ(m_Log.Writes()[0].text, GetParam().line);
  EXPECT_EQ(m_Log.Writes()[0].lineFlag, 0);
  EXPECT_EQ(m_Log.Writes()[0].secondFlag, 1);
}

// Len is the length byte as known at the time of failure: 0 when Buffer3 itself is missing, 3 when
// Buffer3 has arrived and Buffer4 has not. Buffer5 has no row because its absence is no error.
INSTANTIATE_TEST_SUITE_P(
    Items, PlatformLoginFailureTest,
    testing::Values(LoginFailure{"Initialize", "Failed to Initialize gatepassproxy!\n"},
                    LoginFailure{"Value2", "Failed to Get Zuno Number!\n"},
                    LoginFailure{"Value6", "Failed to Get GAMESIGNATURE TIME!\n"},
                    LoginFailure{"Buffer3", "Get Game Signature Failed! Len:0\n"},
                    LoginFailure{"Buffer4", "Get Game Signature Failed! Len:3\n"},
                    LoginFailure{"Buffer7", "Get Netbar Signature Failed! \n"}));

// With the automatic login word a failed Initialize does not fail the login. The account becomes
// "9999", the time "0", and the signature, café data and proxy text each report a length of 1, not
// 0. The login state stays 1.
TEST_F(PlatformLoginTest, AutoLoginFillsDefaultsEvenWhenInitializeFails) {
  Proxy("Initialize=0\r\n");
  ASSERT_EQ(Login("-q DexkPbsiHnmvl"), 1);
  EXPECT_STREQ(m_Info.GetAccountNumber(), "9999");
  EXPECT_STREQ(m_Info.GetSignatureTime(), "0");
  int32_t length = 0;
  EXPECT_EQ(m_Info.GetGameSignature(&length)[0], 0);
  EXPECT_EQ(length, 1);
  m_Info.GetCafeData(&length);
  EXPECT_EQ(length, 1);
  m_Info.GetProxyText(&length);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(m_Info.GetLoginState(), 1);
}

TEST_F(PlatformLoginTest, CafeRequestIsSkippedAfterAPlatformLogin) {
  Proxy(kFullProxy);
  ASSERT_EQ(Login("-q 1"), 1);
  // The gateway is set to fail, so a request that did reach it would return 0 and write a line. A
  // result of 1 with an empty trace shows that it was never asked.
  Gateway("Error=7\r\n");
  EXPECT_EQ(m_Info.RequestCafeInfo(&m_Trace, "192.168.0.1"), 1);
  EXPECT_TRUE(m_Log.Writes().empty());
}

struct CafeCase {
  std::string settings;
  int result;
  std::string line;    // expected trace line, empty for none
  int32_t length;      // café data length afterwards
};

class CafeRequestTest : public PlatformLoginTest, public testing::WithParamInterface<CafeCase> {};

TEST_P(CafeRequestTest, CopiesOnlyWhatFitsTheGatewayBuffer) {
  const CafeCase& c = GetParam();
  std::string text = "-h bellwort7quinceyam";
  // The -h form leaves the login state at 0, so the request is not skipped as it is after a
  // platform login.
  ASSERT_EQ(m_Info.ParseCommandLine(&text[0], kCode, kAutoWord), 1);
  Gateway(c.settings);
  EXPECT_EQ(m_Info.RequestCafeInfo(&m_Trace, "192.168.0.1"), c.result);
  if (c.line.empty()) {
    EXPECT_TRUE(m_Log.Writes().empty());
  } else {
    ASSERT_EQ(m_Log.Writes().size(), 1u);
    EXPECT_EQ(m_Log.Writes()[0].text, c.line);
    EXPECT_EQ(m_Log.Writes()[0].lineFlag, 0);
  }
  int32_t length = -1;
  m_Info.GetCafeData(&length);
  EXPECT_EQ(length, c.length);
}

// Without ReportSize the length is that of Record: 7 bytes for the first row, and 256 just fills
// the buffer. ReportSize makes the gateway claim another length than the one byte in Record.
// Claims of 513, 300 and -4 are all refused with the number in the trace, and the café data length
// stays 0. The negative row guards against a check of the upper limit alone. The message texts are
// written as escaped bytes, so the comparison does not depend on the encoding of this source.
INSTANTIATE_TEST_SUITE_P(
    Gateway, CafeRequestTest,
    testing::Values(
        CafeCase{"Error=0\r\nRecord=cafe-17\r\n", 1, "", 7},
        CafeCase{"Error=0\r\nRecord=" + std::string(256, 'r') + "\r\n", 1, "", 256},
        CafeCase{"Error=5\r\n", 0, "\xBB\xF1\xC8\xA1\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xCA\xA7\xB0\xDC:err=5\n", 0},
        CafeCase{"Error=0\r\nRecord=x\r\nReportSize=513\r\n", 0,
                 "\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xB9\xFD\xB3\xA4:len=513\n", 0},
        // More than the 256 bytes the gateway was given is refused, never read past the buffer.
        CafeCase{"Error=0\r\nRecord=x\r\nReportSize=300\r\n", 0,
                 "\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xB9\xFD\xB3\xA4:len=300\n", 0},
        CafeCase{"Error=0\r\nRecord=x\r\nReportSize=-4\r\n", 0,
                 "\xCD\xF8\xB0\xC9\xD0\xC5\xCF\xA2\xB9\xFD\xB3\xA4:len=-4\n", 0}));

}  // namespace
