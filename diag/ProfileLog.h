// The profiler's report file: a text file with a dated header, report lines of profile
// subtrees and a footer. The program's own log, "log\Profile.txt", is opened while static
// objects are built and closed with its footer when they are destroyed at exit; when the file
// cannot be opened (no log folder yet) every write is skipped.
#pragma once

#include <fstream>

class CProfileNode;

// The local time the header shows.
struct ProfileDate {
  int year, month, day, hour, minute, second;
};

class CProfileLog {
 public:
  // Truncates path and writes the header dated now (the local time).
  void Open(const char* path);
  void Open(const char* path, const ProfileDate& now);
  // One line from a printf format (at most 1023 characters), flushed at once; skipped unless
  // the file is open.
  void WriteLine(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // One line per node of node's subtree, depth first; nothing for a null or unnamed node.
  void Dump(const CProfileNode* node);
  // Writes the footer and closes the file.
  void Close();

 private:
  bool m_Opened = false;
  std::ofstream m_Stream;
};

// The program's report file, "log\Profile.txt" (static storage).
CProfileLog& TheProfileLog();
