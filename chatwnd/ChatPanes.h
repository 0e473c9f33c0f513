// The chat panes that move into the independent chat window, their settings keys and default
// places there, and the text form of a pane rectangle in config.ini.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Size of the independent chat window and of its canvases.
constexpr int32_t kChatWindowWidth = 286;
constexpr int32_t kChatWindowHeight = 569;

// The settings file and section of the chat windows.
constexpr const char* kChatSettingsFile = ".\\config.ini";
constexpr const char* kChatSettingsSection = "Option";

struct ChatPane {
  int32_t id;          // toolkit window id
  const char* key;     // config.ini key of its independent rectangle
  RECT independent;    // independent rectangle when the key is empty
};

// Normal chat, system messages, loudspeaker: in this order they are read and saved.
constexpr ChatPane kChatPanes[] = {
    {451, "NorWndPos", {16, 382, 267, 545}},
    {474, "SysWndPos", {16, 216, 267, 384}},
    {501, "LabaWndPos", {16, 43, 267, 216}},
};

// The toolkit window whose traits follow the style (the chat input bar).
constexpr int32_t kChatTraitWindowId = 472;

// Where a pane stands in each style, in its parent surface's coordinates.
struct PaneRecord {
  RECT normal;
  RECT independent;
};

// Reads "left,top,right,bottom" from text into *rect, field by field; the first field that does
// not parse and all after it keep their values.
void ParsePaneRect(const char* text, RECT* rect);
// Writes rect as "left,top,right,bottom" into out (size bytes, always terminated).
void FormatPaneRect(const RECT& rect, char* out, size_t size);
