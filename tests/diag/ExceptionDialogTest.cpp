// The exception dialog 229 in the program's resources: its frame, font and every control, read
// from the template in ZunoOrviaGame.exe.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameFolder.h"

namespace {

// One control as Parse copies it out. Position and size are in dialog units, not pixels, and
// classAtom stays 0 unless the template gives the class as 0xFFFF followed by an atom.
struct DialogItem {
  DWORD style;
  short x, y, cx, cy;
  WORD id;
  WORD classAtom;  // 0x0080 button, 0x0081 edit
  std::string text;
};

struct DialogTemplate {
  DWORD style;
  short cx, cy;
  std::string caption, font;
  WORD pointSize;
  std::vector<DialogItem> items;
};

// Reads a NUL-terminated UTF-16 text as CP936 bytes and moves past it.
std::string ReadText(const WORD*& at) {
  const wchar_t* text = reinterpret_cast<const wchar_t*>(at);
  char bytes[512] = {};
  WideCharToMultiByte(936, 0, text, -1, bytes, sizeof bytes, nullptr, nullptr);
  // The count is in 16-bit units and includes the terminator, so an empty text still moves the
  // caller's cursor by one word.
  at += wcslen(text) + 1;
  return bytes;
}

// Controls start on DWORD boundaries, so an address is rounded up to a multiple of 4: 0x1002
// becomes 0x1004, while 0x1004 stays.
const WORD* AlignToDword(const WORD* at) {
  return reinterpret_cast<const WORD*>((reinterpret_cast<uintptr_t>(at) + 3) & ~uintptr_t{3});
}

// Walks the template with one cursor. The variable parts carry no offsets, so every field must be
// consumed in this order, even one whose value is not kept.
DialogTemplate Parse(const void* resource) {
  DialogTemplate dialog{};
  const auto* head = static_cast<const DLGTEMPLATE*>(resource);
  dialog.style = head->style;
  dialog.cx = head->cx;
  dialog.cy = head->cy;
  const WORD* at = reinterpret_cast<const WORD*>(head + 1);
  at += *at == 0xFFFF ? 2 : 1;  // no menu
  at += *at == 0xFFFF ? 2 : 1;  // the standard dialog class
  dialog.caption = ReadText(at);
  // Size and face name exist in the template only with this style bit; reading them without it
  // would swallow the start of the first control.
  if (dialog.style & DS_SETFONT) {
    dialog.pointSize = *at++;
    dialog.font = ReadText(at);
  }
  for (int i = 0; i < head->cdit; ++i) {
    at = AlignToDword(at);
    const auto* item = reinterpret_cast<const DLGITEMTEMPLATE*>(at);
    DialogItem read{item->style, item->x, item->y, item->cx, item->cy, item->id, 0, ""};
    at = reinterpret_cast<const WORD*>(item + 1);
    if (*at == 0xFFFF) {
      read.classAtom = at[1];
      at += 2;
    }
    // 0xFFFF here means a resource number instead of a title, and text then stays empty.
    if (*at == 0xFFFF) at += 2; else read.text = ReadText(at);
    // Without creation data the word is 0 and the cursor moves just past it; the next round aligns
    // it again.
    at += 1 + *at / sizeof(WORD);  // creation data
    dialog.items.push_back(read);
  }
  return dialog;
}

TEST(ExceptionDialog, StandsInTheProgramsResources) {
  const std::string game = testsupport::DistFolder() + "\\ZunoOrviaGame.exe";
  // Mapped as data, the program's resources can be read without running its code or loading its
  // imports.
  HMODULE module = LoadLibraryExA(game.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << game;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(229), MAKEINTRESOURCEA(5));  // RT_DIALOG
  ASSERT_NE(found, nullptr);
  const DialogTemplate dialog = Parse(LockResource(LoadResource(module, found)));

  // WS_POPUP, WS_CAPTION, DS_MODALFRAME (0x80) and DS_SETFONT (0x40), the bit that makes Parse
  // read the font.
  EXPECT_EQ(dialog.style, 0x80C000C0u);
  EXPECT_EQ(dialog.cx, 271);
  EXPECT_EQ(dialog.cy, 181);
  EXPECT_EQ(dialog.caption, "ZunoOrvia 出现异常");
  EXPECT_EQ(dialog.font, "Microsoft Sans Serif");
  EXPECT_EQ(dialog.pointSize, 9);

  struct Expected { WORD id; WORD classAtom; short x, y, cx, cy; const char* text; bool visible; };
  // Compared index by index, so the order of the controls in the resource counts too.
  const Expected expected[] = {
      {1033, 0x0081, 7, 7, 257, 148, "", true},
      {1031, 0x0080, 7, 160, 74, 14, "复制信息到剪贴板(&C)", true},
      {1034, 0x0080, 110, 160, 50, 14, "忽略(&I)", false},
      {1035, 0x0080, 162, 160, 50, 14, "调试(&D)", true},
      {1032, 0x0080, 214, 160, 50, 14, "退出(&E)", true},
  };
  ASSERT_EQ(dialog.items.size(), sizeof expected / sizeof expected[0]);
  for (size_t i = 0; i < dialog.items.size(); ++i) {
    const DialogItem& item = dialog.items[i];
    const Expected& want = expected[i];
    EXPECT_EQ(item.id, want.id) << i;
    EXPECT_EQ(item.classAtom, want.classAtom) << want.id;
    EXPECT_EQ(item.x, want.x) << want.id;
    EXPECT_EQ(item.y, want.y) << want.id;
    EXPECT_EQ(item.cx, want.cx) << want.id;
    EXPECT_EQ(item.cy, want.cy) << want.id;
    EXPECT_EQ(item.text, want.text) << want.id;
    EXPECT_EQ((item.style & WS_VISIBLE) != 0, want.visible) << want.id;
  }
  // ES_READONLY 0x800, ES_AUTOHSCROLL 0x80, ES_AUTOVSCROLL 0x40 and ES_MULTILINE 0x4 add up to
  // 0x8C4.
  EXPECT_EQ(dialog.items[0].style & 0xFFFF, 0x8C4u);
  FreeLibrary(module);
}

}  // namespace
