#include "sdk/XFontCreate.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "sdk/ITTFont.h"

namespace {

class GdiFont final : public ITTFont {
 public:
  GdiFont(HFONT handle, int32_t height, std::string face)
      : m_Handle(handle), m_Height(height), m_Face(std::move(face)) {}
  ~GdiFont() { DeleteObject(m_Handle); }
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  HFONT GetHandle() override { return m_Handle; }
  int32_t GetHeight() override { return m_Height; }
  const char* GetFaceName() override { return m_Face.c_str(); }

 private:
  HFONT m_Handle;
  int32_t m_Height;
  std::string m_Face;
};

using FontKey = std::tuple<std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

}  // namespace

struct XFontCreate::State {
  std::map<FontKey, std::unique_ptr<GdiFont>> fonts;
};

XFontCreate::XFontCreate() : m_State(new State) {}
XFontCreate::~XFontCreate() { delete m_State; }

XFontCreate* XFontCreate::GetInstance() {
  static XFontCreate factory;
  return &factory;
}

ITTFont* XFontCreate::CreateFontA(const char* face, int32_t height, int32_t width, int32_t bold,
                                  int32_t italic, int32_t outline, int32_t flags) {
  if (face == nullptr || height <= 0) return nullptr;
  FontKey key{face, height, width, bold, italic, outline, flags};
  auto found = m_State->fonts.find(key);
  if (found != m_State->fonts.end()) return found->second.get();
  // The cell height is asked for (negative), in the system's character set (code page 936).
  HFONT handle = ::CreateFontA(-height, width, 0, 0, bold != 0 ? FW_BOLD : FW_NORMAL, italic != 0,
                               FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, face);
  if (handle == nullptr) return nullptr;
  auto font = std::make_unique<GdiFont>(handle, height, face);
  GdiFont* made = font.get();
  m_State->fonts.emplace(std::move(key), std::move(font));
  return made;
}

int32_t XFontCreate::FontCount() { return static_cast<int32_t>(m_State->fonts.size()); }
