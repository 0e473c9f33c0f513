// worldgen's session commands: bad sources refused with the line named and a non-zero exit,
// the usage, and dump then session giving back the same bytes (every sample session and a
// session the world's recorder wrote).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sdk/IDataReceiver.h"
#include "tests/tablekeep/TestFiles.h"
#include "tests/world/WorldDoubles.h"
#include "world/recorder/RecordingReceiver.h"
#include "world/recorder/SessionRecorder.h"
#include "world/recorder/SessionSink.h"

namespace {

// Binary mode returns the session bytes unchanged. A file that cannot be opened gives an empty
// string, so comparing two missing files would find them equal; the tests assert the exit codes
// first.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WorldgenTest : public ::testing::Test {
 protected:
  // Runs the tool; stdout and stderr land in out.txt and err.txt. The exit code.
  int Run(const std::string& arguments) {
    const std::string command =
        std::string("\"") + WORLDGEN_PATH + "\" " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    // Anything but a normal exit becomes -1, so a crash matches neither the 1 of a refused file
    // nor the 2 of a usage error.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Compiles text to out.zos; the exit code.
  int Compile(const std::string& text) {
    // Each call replaces in.txt, so the messages name in.txt whichever case is running.
    scratch.Write("in.txt", text);
    return Run("session in.txt out.zos");
  }
  ScratchDirectory scratch;
};

// Worked sizes: zero:65530 and two u32 make 65538 bytes, over the limit of 65536. With its NUL,
// textz:5 has room for 4 bytes of text, two whole characters of the three; textz:4 has room for 3,
// which ends inside the second character, hence the other message. The twenty-digit i32 is
// reported as no number at all, while 2147483648 is a number out of range.
TEST_F(WorldgenTest, BadSourceLinesAreRefusedNamingTheLine) {
  struct Case {
    const char* line;
    const char* message;  // what stderr says after "line 2: "
  };
  // 云中客 is six bytes in code page 936; 野狼 four.
  const Case cases[] = {
      {"0 5 5 : u8:300", "u8:300 is out of range (0 to 255)"},
      {"0 5 5 : u8:-1", "u8:-1 is out of range (0 to 255)"},
      {"0 5 5 : u16:65536", "u16:65536 is out of range (0 to 65535)"},
      {"0 5 5 : u32:0x100000000", "u32:0x100000000 is out of range (0 to 4294967295)"},
      {"0 5 5 : u32:-7", "u32:-7 is out of range (0 to 4294967295)"},
      {"0 5 5 : i32:2147483648", "i32:2147483648 is out of range (-2147483648 to 2147483647)"},
      {"0 5 5 : i32:99999999999999999999", "i32:99999999999999999999 is not a number"},
      {"0 5 5 : uid:4294967296:1", "uid:4294967296 is out of range (0 to 4294967295)"},
      {"0 5 5 : u16:12x", "u16:12x is not a number"},
      {"0 5 5 : zero:-1", "zero:-1 is out of range (0 to 65536)"},
      {"0 5 5 : zero:65537", "zero:65537 is out of range (0 to 65536)"},
      {"0 5 5 : zero:65530 u32:1 u32:2", "the body is longer than 65536 bytes"},
      {"0 5 5 : textz:5:\"云中客\"", "\"云中客\" (6 bytes) is longer than textz:5 holds with its NUL"},
      {"0 5 5 : textz:4:\"野狼\"", "\"野狼\" would be cut inside a character by textz:4"},
      {"0 5 5 : textz:0:\"a\"", "textz:0 is out of range (1 to 65536)"},
      {"0 5 5 : textz:8:abc", "textz needs a quoted text"},
      {"0 5 5 : float:1", "unknown field type float"},
      {"-1 5 5 : u8:1", "WAIT:-1 is out of range (0 to 4294967295)"},
      {"0 65536 5 : u8:1", "CLASS:65536 is out of range (0 to 65535)"},
      {"0 5 70000 : u8:1", "KIND:70000 is out of range (0 to 65535)"},
      {"0 5 : u8:1", "WAIT CLASS KIND : FIELDS"},
      {"0 5 5 6 : u8:1", "WAIT CLASS KIND : FIELDS"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Compile(std::string("# a comment\n") + c.line + "\n"), 1) << c.line;
    const std::string err = ReadAll("err.txt");
    EXPECT_NE(err.find("in.txt: line 2"), std::string::npos) << c.line << "\n" << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.line << "\n" << err;
    // Every case here is refused, so nothing else in this test could have made an out.zos.
    EXPECT_FALSE(std::filesystem::exists("out.zos")) << c.line;
  }
}

TEST_F(WorldgenTest, FieldsAtTheEdgesOfTheirRangesAreWrittenExactly) {
  ASSERT_EQ(Compile("70000 65535 0 : u8:255 u16:0xFFFF u32:4294967295 i32:-2147483648 "
                    "textz:7:\"云中客\" zero:2\n"),
            0)
      << ReadAll("err.txt");
  const std::string file = ReadAll("out.zos");
  // Numbers go low byte first: FF for the u8, FF FF for the u16, FF FF FF FF for the u32 and 00 00
  // 00 80 for the lowest i32, 11 bytes in all. Then six bytes of text and three zeros, one filling
  // textz:7 and two from zero:2. The length 11 must be passed because the literal holds NULs.
  const std::string body = std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0\0\x80", 11) +
                           "\xD4\xC6\xD6\xD0\xBF\xCD" + std::string(3, '\0');
  // The frame head is 16 bytes: FS, class, kind, two zero bytes, wait, body length. The wait 70000
  // is 0x11170, written 70 11 01 00. The length is built from one byte and three zeros, which
  // works for bodies under 256 bytes; this one has 20.
  const std::string frame = std::string("FS\xFF\xFF\0\0\0\0\x70\x11\x01\0", 12) +
                            std::string(1, static_cast<char>(body.size())) +
                            std::string(3, '\0') + body;
  EXPECT_EQ(file, std::string("ZOSN\1\0\0\0", 8) + frame);
}

// Numbers are decimal unless they start with 0x: a leading zero does not make them octal.
TEST_F(WorldgenTest, NumbersWithLeadingZerosAreDecimal) {
  ASSERT_EQ(Compile("0250 5 011 : u8:012 u16:0300 u32:0x0F i32:-013 uid:014:015 "
                    "textz:03:\"a\" zero:02\n"),
            0)
      << ReadAll("err.txt");
  // Read as decimal, 012 is 0C, 0300 is 2C 01 (300) and -013 is F3 FF FF FF (-13). Read as octal,
  // 012 would be 0A and 0300 would be C0 00, so a mix-up shows at once.
  const std::string body = std::string("\x0C\x2C\x01\x0F\0\0\0\xF3\xFF\xFF\xFF", 11) +
                           std::string("\x0E\0\0\0\x0F\0\0\0", 8) + std::string("a\0\0", 3) +
                           std::string(2, '\0');
  // The head follows the same rule: 0250 is a wait of 250 (FA) and 011 is kind 11 (0B).
  const std::string frame = std::string("FS\x05\0\x0B\0\0\0\xFA\0\0\0", 12) +
                            std::string(1, static_cast<char>(body.size())) +
                            std::string(3, '\0') + body;
  EXPECT_EQ(ReadAll("out.zos"), std::string("ZOSN\1\0\0\0", 8) + frame);
}

TEST_F(WorldgenTest, TheUsageListsTheCommandsAndTheirArguments) {
  // No command, too few arguments for session and for dump, and an unknown command: each prints
  // the whole usage, not just the line of the command that was tried.
  for (const char* arguments : {"", "session only-one", "dump", "paint a b"}) {
    EXPECT_EQ(Run(arguments), 2) << arguments;
    const std::string err = ReadAll("err.txt");
    for (const char* line : {"worldgen tiles TILES GRID_DIR", "worldgen map TILES SOURCE MAP_DIR GRID_DIR",
                             "worldgen session SOURCE OUT", "worldgen dump SESSION [OUT]"})
      EXPECT_NE(err.find(line), std::string::npos) << arguments << ": " << err;
  }
}

TEST_F(WorldgenTest, DumpThenSessionGivesBackEverySampleSession) {
  int sessions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZO_SESSION_SOURCES)) {
    if (entry.path().extension() != ".txt") continue;
    ++sessions;
    const std::string source = entry.path().string();
    // The source path is quoted because it comes from the build and may hold spaces.
    ASSERT_EQ(Run("session \"" + source + "\" first.zos"), 0) << source << ReadAll("err.txt");
    ASSERT_EQ(Run("dump first.zos dump.txt"), 0) << source << ReadAll("err.txt");
    ASSERT_EQ(Run("session dump.txt again.zos"), 0) << source << ReadAll("err.txt");
    // The compiled files are compared, not the texts: a dump need not repeat the comments or
    // spacing of the source it came from.
    EXPECT_EQ(ReadAll("again.zos"), ReadAll("first.zos")) << source;
    // The file header alone is 8 bytes, so a session that compiled to no frames fails here.
    EXPECT_GT(ReadAll("first.zos").size(), 8u) << source;
  }
  // Without this count a folder with no .txt files would pass with nothing tested.
  EXPECT_GT(sessions, 0);
}

// The recorder's whole-session output kept in memory.
class MemorySink final : public ISessionSink {
 public:
  // Both parts are copied at once, so the sink does not depend on the caller's buffers afterwards.
  // It reports success each time, so the recorder sees no failed write in this test.
  bool Write(const uint8_t (&head)[kRecordFrameHeadSize], const void* body,
             uint32_t length) override {
    bytes.append(reinterpret_cast<const char*>(head), kRecordFrameHeadSize);
    bytes.append(static_cast<const char*>(body), length);
    return true;
  }
  const char* Name() const override { return "memory"; }
  // The recorder hands over frames without the file header, so the string starts with it; dump
  // refuses a file that lacks it.
  std::string bytes{reinterpret_cast<const char*>(kRecordFileHeader), 8};
};

class Accepting final : public IDataReceiver {
 public:
  // Accepts whatever it is given, so the odd bodies below need not make sense to a receiver.
  int32_t OnReceived(const void*, uint32_t) override { return 1; }
};

TEST_F(WorldgenTest, DumpThenSessionGivesBackARecordedSession) {
  worldtest::FakeServices services{nullptr, nullptr};
  CSessionRecorder recorder(services);
  MemorySink sink;
  recorder.Start(0, &sink);
  Accepting receiver;
  // Four recorders' ends share one receiver. The two numbers given to each are the class and kind
  // its messages are recorded under, as the dump lines checked below show (5 1, 5 11, 5 4).
  CRecordingReceiver context(receiver, 5, 1, recorder), action(receiver, 5, 5, recorder),
      fee(receiver, 5, 11, recorder), map(receiver, 5, 4, recorder);
  struct Message {
    CRecordingReceiver* to;
    uint32_t afterMs;
    std::string body;
  };
  const std::string name = "\xD2\xB0\xC0\xC7";  // 野狼
  // The four context bodies are 44 bytes each: 28 bytes of numbers and a 16-byte name. The
  // explicit lengths keep the NULs inside the literals. The fee bodies are 140 bytes, 12 and then
  // a text of 128; the last map body is empty.
  const Message messages[] = {
      {&map, 310, std::string("\1\0\0\0\2\0\0\0\0\x10\0\0\0\x10\0\0", 16)},
      {&context, 95, std::string("\x11\0\0\0\x22\0\0\0\2\0\0\0\x10\x15\0\0\x24\x0E\0\0\6\0\0\0\1\0\0\0", 28) +
                         name + std::string(12, '\0')},
      // a name with bytes after its NUL, one with a quote, one with no NUL: numbers instead
      {&context, 40, std::string("\x12\0\0\0\x22\0\0\0\2\0\0\0\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0ab\0c", 32) +
                         std::string(12, '\0')},
      {&context, 41, std::string("\x13\0\0\0\x22\0\0\0\2\0\0\0\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0a\"b", 31) +
                         std::string(13, '\0')},
      {&context, 42, std::string("\x14\0\0\0\x22\0\0\0\2\0\0\0\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0", 28) +
                         std::string(16, 'n')},
      {&action, 1400, std::string("\x11\0\0\0\x22\0\0\0\1\0\x20\x15\0\0\x24\x0E\0\0\2\0\0\0\x78\x05\0\0", 26)},
      {&action, 0, std::string("\x11\0\0\0\x22\0\0\0\x09\0\xFE\x01\x7F", 13)},  // odd payload
      {&fee, 200, std::string(12, '\0') + "\xC4\xFA" + std::string(126, '\0')},
      {&fee, 7, std::string(11, '\0') + "\1" + std::string(128, 'x')},
      {&map, 65, ""},
  };
  for (const Message& m : messages) {
    // The clock moves before the message is delivered, so afterMs becomes the wait written in that
    // message's frame.
    services.tick += m.afterMs;
    m.to->OnReceived(m.body.data(), static_cast<uint32_t>(m.body.size()));
  }
  scratch.Write("recorded.zos", sink.bytes);
  ASSERT_EQ(Run("dump recorded.zos dump.txt"), 0) << ReadAll("err.txt");
  ASSERT_EQ(Run("session dump.txt again.zos"), 0) << ReadAll("err.txt");
  EXPECT_EQ(ReadAll("again.zos"), sink.bytes);
  const std::string dump = ReadAll("dump.txt");
  // The bytes 10 15 00 00 are 0x1510, or 5392, and 24 0E 00 00 are 3620. The name fills 4 of its
  // 16 bytes with zeros after it, so it can be dumped as text and still compile back to the same
  // bytes.
  EXPECT_NE(dump.find("95    5 1  : uid:17:34 u16:2 u16:0 i32:5392 i32:3620 i32:6 i32:1 "
                      "textz:16:\"野狼\"\n"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("200   5 11 : zero:12 textz:128:\"您\"\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("65    5 4  :\n"), std::string::npos) << dump;
}

TEST_F(WorldgenTest, DumpRefusesWhatIsNoWellFormedSession) {
  struct Case {
    std::string file;
    const char* message;
  };
  // Offset 8 is the first byte after the file header. The third case announces a body of 4 bytes
  // but holds 2; the fourth sets the two bytes after the kind, which have to be zero.
  const Case cases[] = {
      {std::string("ZOSX\1\0\0\0", 8), "not a session file"},
      {std::string("ZOSN\2\0\0\0", 8), "not a session file"},
      {std::string("ZOSN\1\0\0\0FS\5\0\5\0\0\0\0\0\0\0\4\0\0\0ab", 26), "frame at offset 8: body runs past the end"},
      {std::string("ZOSN\1\0\0\0FS\5\0\5\0\1\0\0\0\0\0\0\0\0\0", 24), "frame at offset 8: reserved field not 0"},
  };
  for (const Case& c : cases) {
    scratch.Write("bad.zos", c.file);
    EXPECT_EQ(Run("dump bad.zos"), 1) << c.message;
    EXPECT_NE(ReadAll("err.txt").find(c.message), std::string::npos) << ReadAll("err.txt");
  }
}

}  // namespace
