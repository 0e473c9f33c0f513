// The helper thread: its work runs beside its maker on a thread of its own, Join hands on what
// the work threw, and the end of the object waits for the work.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "platform/HelperThread.h"

namespace {

TEST(HelperThread, RunsItsWorkOnAThreadOfItsOwnWhileTheMakerGoesOn) {
  HANDLE makerWentOn = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(makerWentOn, nullptr);
  DWORD waited = WAIT_FAILED;
  DWORD workThread = 0;
  CHelperThread helper([&] {
    workThread = GetCurrentThreadId();
    waited = WaitForSingleObject(makerWentOn, 10000);  // set only after the helper was made
  });
  SetEvent(makerWentOn);
  helper.Join();
  CloseHandle(makerWentOn);
  EXPECT_EQ(waited, WAIT_OBJECT_0);
  EXPECT_NE(workThread, 0u);
  EXPECT_NE(workThread, GetCurrentThreadId());
}

TEST(HelperThread, JoinThrowsWhatTheWorkThrewOnce) {
  CHelperThread helper([] { throw std::runtime_error("cut short"); });
  try {
    helper.Join();
    FAIL() << "Join did not throw";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(std::string(error.what()), "cut short");
  }
  EXPECT_NO_THROW(helper.Join());
}

TEST(HelperThread, ItsEndWaitsForTheWork) {
  std::atomic<bool> done{false};
  {
    CHelperThread helper([&] {
      Sleep(200);
      done = true;
    });
  }
  EXPECT_TRUE(done);
  {
    CHelperThread thrower([] { throw std::runtime_error("never joined"); });
  }  // what it threw goes with it
}

}  // namespace
