// The host's own work per frame: the frame tick's pacing, the frame's drawing calls, the
// statistics panel's formatting, the info line and the cursor box, with every outside module
// replaced by one that draws nothing. 1,000 frames, reported per frame and as a share of the
// 25 ms frame budget. Usage: bench_frame_host [frames]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/FramePacer.h"
#include "app/FramePainter.h"
#include "app/InfoLine.h"
#include "sdk/IBitmap.h"
#include "sdk/ICanvas.h"
#include "sdk/IParley.h"
#include "sdk/IScene.h"
#include "sdk/ITerrainView.h"
#include "sdk/ITimerAxis.h"
#include "sdk/XCursor.h"
#include "sdk/XCursorImage.h"
#include "shell/CursorDrawer.h"

namespace {

// Outside modules that take every call and draw nothing.
class SilentBitmap final : public IBitmap {
 public:
  void SetSize(int32_t, int32_t) override {}
  int32_t GetWidth() override { return 800; }
  int32_t GetHeight() override { return 600; }
  void DrawOnto(ICanvas*, int32_t, int32_t, int32_t) override {}
  void CopyFrom(int32_t, int32_t, int32_t, int32_t, IBitmap*, int32_t, int32_t, int32_t) override {}
  int32_t LoadFromFileImage(const void*, uint32_t) override { return 0; }
  void Release() override {}
  void DrawTextWithFont(ITTFont*, int32_t, int32_t, const char* text, Colour565, int32_t) override {
    // The volatile sum makes each call really read its text, so the work that produced the text
    // cannot be optimised away. The text must not be null; an empty one adds 0.
    m_Seen += text[0];
  }
  volatile int m_Seen = 0;
};

class SilentCanvas final : public ICanvas {
 public:
  int32_t GetWidth() override { return 800; }
  int32_t GetHeight() override { return 600; }
  void DrawText(int32_t, int32_t, const char* text, Colour565) override { m_Seen += text[0]; }
  void BlitBitmap(int32_t, int32_t, IBitmap*, int32_t) override {}
  void FillRect(const RECT*, Colour565, int32_t, int32_t) override {}
  // No pixel memory stands behind this canvas, so nothing on the measured path may write through a
  // row.
  uint16_t* GetRowBits(int32_t) override { return nullptr; }
  void Release() override {}
  void AttachSurface(IBitmap*) override {}
  // The surface is a member of the canvas, which is why Release on either of them has nothing to
  // free.
  IBitmap* GetSurface() override { return &m_Surface; }
  void CopyToDC(HDC, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void Clear() override {}
  volatile int m_Seen = 0;

 private:
  SilentBitmap m_Surface;
};

class SilentMap final : public ITerrainView {
 public:
  const RECT* GetViewRect() override { return &m_View; }
  void CenterOn(int32_t x, int32_t y) override { m_View.left = x; m_View.top = y; }
  void Draw(ICanvas*, ITTFont*) override {}
  void ScreenToMap(POINT, TerrainPoint*) override {}
  int32_t TestPosition(const TerrainPoint*) override { return 0; }
  void SetLayer(int32_t, int32_t, IBitmap*) override {}
  int32_t GetLayerState(int32_t) override { return kLayerShown; }
  void Release() override {}
  void OnF9Key(int32_t) override {}

 private:
  RECT m_View{0, 0, 800, 600};
};

class SilentScene final : public IScene {
 public:
  int32_t OnMessage(uint32_t, uint32_t, uint32_t) override { return 1; }
  void Notify(int32_t, int32_t, int32_t, int32_t) override {}
};

class SilentChat final : public IParley {
 public:
  void Release() override {}
  void Draw(ICanvas*) override {}
  void AttachChatMgr(IChatMgr*) override {}
  void ShowNotice(int32_t, const char*) override {}
};

class SilentImage final : public XCursorImage {
 public:
  int32_t GetWidth() override { return 32; }
  int32_t GetHeight() override { return 32; }
};

class SilentCursor final : public XCursor {
 public:
  // A box of one pixel that follows SetPosition: after SetPosition(400, 300) it is {400, 300, 401,
  // 301}.
  void GetRect(RECT* rect) override { *rect = RECT{m_At.x, m_At.y, m_At.x + 1, m_At.y + 1}; }
  const POINT* GetHotSpot() override { return &m_HotSpot; }
  XCursorImage* GetImage() override { return &m_Image; }
  void DrawOn(ICanvas*) override {}
  void SetPosition(int32_t x, int32_t y) override { m_At = POINT{x, y}; }

 private:
  SilentImage m_Image;
  POINT m_HotSpot{1, 1};
  POINT m_At{0, 0};
};

// The axis steps one frame interval per pass, so that every pass draws one frame.
class SteppingAxis final : public ITimerAxis {
 public:
  void CheckTimers() override {}
  // Timers are accepted but never fire, since CheckTimers does nothing; no timer work enters the
  // measurement.
  int32_t SetTimer(uint32_t, ITimerSink*, uint32_t, const char*) override { return 1; }
  void KillTimer(uint32_t, ITimerSink*) override {}
  // Time moves only through Step, so every reading within one frame gives the same value however
  // long the frame really takes.
  uint32_t GetTime() override { return m_Now; }
  void Release() override {}
  void Step(uint32_t ms) { m_Now += ms; }

 private:
  uint32_t m_Now = 0;
};

// The host's side of one frame, as the game application runs it.
class HostFrame final : public IFrameWork {
 public:
  // Keeps references to pacer and axis, which must outlive this object. m_Parts points at members
  // of the object itself, so a copy would still refer to the first one's map, scene and chat.
  explicit HostFrame(CFramePacer& pacer, SteppingAxis& axis) : m_Pacer(pacer), m_Axis(axis) {
    m_Parts.mapView = &m_Map;
    m_Parts.scene = &m_Scene;
    m_Parts.chat = &m_Chat;
    InitializeCriticalSection(&m_Lock);
  }
  ~HostFrame() { DeleteCriticalSection(&m_Lock); }

  // Does one frame in a fixed order: world, info line and statistics onto the current canvas, then
  // the cursor and the canvas swap under the lock.
  void RunFrame() override {
    m_Axis.CheckTimers();
    // The view's left edge runs from 1000 to 1006 and starts over, so that consecutive frames do
    // not draw from the same place.
    m_Map.CenterOn(1000 + m_Frames % 7, 800);
    PaintWorld(m_Canvas, true, m_Parts);
    // One reading serves both Current and Advance, so the entry is chosen and timed out against
    // the same moment.
    const uint32_t now = m_Axis.GetTime();
    const int32_t entry = m_Info.Current(now);
    // Entry 1 brings its own text; the other four are empty and fall back to the title. The drawn
    // text is therefore the same for each entry, and "V 1" is never reached.
    PaintInfoText(m_Canvas, nullptr, CInfoLine::Choose(entry == 1 ? "title" : "", "title", "V 1"),
                  kInfoLineColour);
    m_Info.Advance(now);
    PaintStatistics(m_Canvas, m_Parts, m_Pacer.Stats(), "");
    // The bench starts no second thread, so this measures the cost of entering and leaving the
    // lock, not of waiting for it.
    EnterCriticalSection(&m_Lock);
    m_Cursor.SetPosition(400 + m_Frames % 50, 300);
    // Storing into a volatile keeps the box calculation from being dropped as unused.
    volatile LONG width = CursorBox(m_Cursor).right;
    (void)width;
    // Exchanges only the pointers: the next frame draws on the canvas that this one left idle, and
    // no pixels are copied.
    std::swap(m_Canvas, m_Other);
    LeaveCriticalSection(&m_Lock);
    // The loop in main ends by this count, so it must rise once for each frame run.
    ++m_Frames;
  }
  int Frames() const { return m_Frames; }

 private:
  CFramePacer& m_Pacer;
  SteppingAxis& m_Axis;
  SilentCanvas m_First, m_Second;
  ICanvas* m_Canvas = &m_First;
  ICanvas* m_Other = &m_Second;
  SilentMap m_Map;
  SilentScene m_Scene;
  SilentChat m_Chat;
  SilentCursor m_Cursor;
  FrameParts m_Parts;
  CInfoLine m_Info;
  CRITICAL_SECTION m_Lock;
  int m_Frames = 0;
};

// The rate is in counts per second: 25,000 counts at a rate of 10,000,000 give 0.0025 s.
double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to, const LARGE_INTEGER& rate) {
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(rate.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is no number reads as 0 and is raised to 1, which also keeps the division by frames
  // below valid.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  LARGE_INTEGER rate, start, end;
  QueryPerformanceFrequency(&rate);
  std::vector<double> runs;
  // Each round builds a new pacer, axis and frame, so no statistics or info line state carries
  // over. The frame is declared last because it refers to the other two.
  for (int round = 0; round < 5; ++round) {
    CFramePacer pacer;
    SteppingAxis axis;
    HostFrame frame(pacer, axis);
    QueryPerformanceCounter(&start);
    // Counts frames run, not ticks: a tick that runs no frame adds its time to the round but does
    // not bring the end nearer.
    while (frame.Frames() < frames) {
      pacer.Tick(axis, true, frame);
      // The axis moves by the pacer's own current interval, read again after each tick, so the
      // simulated time keeps pace if the pacer changes it.
      axis.Step(static_cast<uint32_t>(pacer.Stats().interval));
    }
    QueryPerformanceCounter(&end);
    runs.push_back(Seconds(start, end, rate) * 1000.0 / frames);
  }
  std::sort(runs.begin(), runs.end());
  // With five sorted runs this is index 2, the third value, so one disturbed run does not shift
  // the result much.
  const double median = runs[runs.size() / 2];
  std::printf("host work per frame over %d frames: median %.4f ms (min %.4f, max %.4f) of 5 runs\n",
              frames, median, runs.front(), runs.back());
  // A median of 0.05 ms gives 0.05 / 25 * 100 = 0.2 %.
  std::printf("share of the 25 ms frame budget: %.3f %%; goal < 1 ms: %s\n", median / 25.0 * 100.0,
              median < 1.0 ? "met" : "NOT met");
  // The exit code carries the goal to a calling script; a median of exactly 1.0 ms counts as not
  // met.
  return median < 1.0 ? 0 : 1;
}
