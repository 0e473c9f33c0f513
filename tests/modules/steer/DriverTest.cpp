// The Steer module as the game drives it (Win32, the real DLL): the session named in
// config.ini is played while the game pumps, and a receiver that ends the driver in the middle
// of a delivery (a failed map load closes the map) stops the playing at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "modules/steer/SessionWriter.h"
#include "sdk/IDataReceiver.h"
#include "sdk/IInputDriver.h"

namespace {

void WriteFileBytes(const char* path, const std::vector<uint8_t>& bytes) {
  FILE* file = std::fopen(path, "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// The driver made by the game folder's Steer.dll, playing the given session: it reads
// config.ini and the session in the working directory, here a scratch folder of the test's.
IInputDriver* StartDriver(const CSessionWriter& session) {
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(sizeof previous, previous);
  CreateDirectoryA("steer_driver_work", nullptr);
  if (!SetCurrentDirectoryA("steer_driver_work")) return nullptr;
  WriteFileBytes("driver_session.zos", session.Bytes());
  const std::string config = "[Session]\r\nPlay=1\r\nFile=driver_session.zos\r\n";
  WriteFileBytes("config.ini", std::vector<uint8_t>(config.begin(), config.end()));
  IInputDriver* driver = nullptr;
  if (HMODULE steer = LoadLibraryA(ZO_STEER_DLL)) {
    auto create = reinterpret_cast<dllCreateSteerFn>(
        reinterpret_cast<void*>(GetProcAddress(steer, "dllCreateSteer")));
    if (create == nullptr || create(nullptr, &driver) == 0) driver = nullptr;
  }
  SetCurrentDirectoryA(previous);
  return driver;
}

// Keeps every body it is handed; when told to, ends the driver during its first delivery.
class Receiver final : public IDataReceiver {
 public:
  int32_t OnReceived(const void* buffer, uint32_t length) override {
    const char* text = static_cast<const char*>(buffer);
    bodies.emplace_back(text, text + length);
    if (releaseDriver != nullptr) {
      IInputDriver* driver = releaseDriver;
      releaseDriver = nullptr;
      driver->Release();
    }
    return 1;
  }
  IInputDriver* releaseDriver = nullptr;
  std::vector<std::string> bodies;
};

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SteerDriver, PlaysTheSessionToItsReceiversWhilePumping) {
  CSessionWriter session;
  session.Frame(5, 4, 0, Bytes("map"));
  session.Frame(5, 1, 0, Bytes("context"));
  IInputDriver* driver = StartDriver(session);
  ASSERT_NE(driver, nullptr);
  Receiver changeMap, context;
  driver->RegisterReceiver(&changeMap, 5, 4);
  driver->RegisterReceiver(&context, 5, 1);
  driver->SetPumping(0);
  EXPECT_TRUE(changeMap.bodies.empty());  // nothing is delivered outside the pumping
  driver->SetPumping(1);
  EXPECT_EQ(changeMap.bodies, std::vector<std::string>{"map"});
  EXPECT_EQ(context.bodies, std::vector<std::string>{"context"});
  driver->Release();
}

TEST(SteerDriver, ADriverEndedDuringADeliveryDispatchesNothingMore) {
  CSessionWriter session;
  session.Frame(5, 4, 0, Bytes("map 99"));
  session.Frame(5, 1, 0, Bytes("context after"));
  session.Frame(5, 4, 0, Bytes("map 1"));
  IInputDriver* driver = StartDriver(session);
  ASSERT_NE(driver, nullptr);
  Receiver changeMap, context;
  driver->RegisterReceiver(&changeMap, 5, 4);
  driver->RegisterReceiver(&context, 5, 1);
  changeMap.releaseDriver = driver;
  driver->SetPumping(1);  // the driver is gone afterwards
  EXPECT_EQ(changeMap.bodies, std::vector<std::string>{"map 99"});
  EXPECT_TRUE(context.bodies.empty());
}

}  // namespace
