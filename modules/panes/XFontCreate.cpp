#include "sdk/XFontCreate.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "modules/panes/GdiFont.h"
#include "modules/panes/TextMeasure.h"

namespace {

using FontKey = std::tuple<std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

}  // namespace

struct XFontCreate::State {
  std::map<FontKey, std::unique_ptr<GdiFont>> fonts;
  TextMeasure measure;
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

int32_t XFontCreate::GetTextWidth(ITTFont* font, const char* text, int32_t length) {
  return font != nullptr ? m_State->measure.Width(font->GetHandle(), text, length) : 0;
}

int32_t XFontCreate::FitText(ITTFont* font, const char* text, int32_t width) {
  return font != nullptr ? m_State->measure.Fit(font->GetHandle(), text, width) : 0;
}
