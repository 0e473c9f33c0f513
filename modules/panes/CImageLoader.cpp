#include "sdk/CImageLoader.h"

#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/WholeFile.h"
#include "sdk/IBitmap.h"

namespace {

// A new bitmap of the canvas library (loaded with the first image, kept until exit).
IBitmap* NewEaselBitmap() {
  static HMODULE easel = LoadLibraryA("Easel.dll");
  if (easel == nullptr) return nullptr;
  auto create = reinterpret_cast<CreateIBitmapFn>(
      reinterpret_cast<void*>(GetProcAddress(easel, "CreateIBitmap")));
  IBitmap* bitmap = nullptr;
  if (create == nullptr || create(1, &bitmap, 0) == 0) return nullptr;
  return bitmap;
}

IBitmap* Decode(const std::vector<char>& content) {
  if (content.empty()) return nullptr;
  IBitmap* bitmap = NewEaselBitmap();
  if (bitmap == nullptr) return nullptr;
  if (bitmap->LoadFromFileImage(content.data(), static_cast<uint32_t>(content.size())) != 0)
    return bitmap;
  bitmap->Release();
  return nullptr;
}

}  // namespace

// The game's main thread and its cursor thread both load images.
struct CImageLoader::State {
  std::mutex lock;
  std::map<std::string, IBitmap*> images;  // null: the path was asked and could not be loaded
};

CImageLoader::CImageLoader() : m_State(new State) {}

// The bitmaps belong to the canvas library, which may already be gone when the toolkit ends
// with the process; they end with the process.
CImageLoader::~CImageLoader() { delete m_State; }

CImageLoader* CImageLoader::GetInstance() {
  static CImageLoader loader;
  return &loader;
}

IBitmap* CImageLoader::LoadImageA(const char* path) {
  if (path == nullptr) return nullptr;
  std::lock_guard<std::mutex> held(m_State->lock);
  auto found = m_State->images.find(path);
  if (found != m_State->images.end()) return found->second;
  IBitmap* bitmap = Decode(ReadWholeFile(path));
  m_State->images.emplace(path, bitmap);
  return bitmap;
}

int32_t CImageLoader::CachedCount() {
  std::lock_guard<std::mutex> held(m_State->lock);
  return static_cast<int32_t>(m_State->images.size());
}
