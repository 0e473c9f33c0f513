// The crash-dump module Wreck.dll and the crash report handler Game gives it.
#pragma once

#include <cstdint>

// The module's dump writer, handed to every handler operation. Game uses the operations from
// SetLogFileName on; GetVersion is the writer's own.
class IDumpWriter {
 public:
  // The writer's interface version.
  virtual int GetVersion() = 0;
  // Called by the report handler's SetupFiles: the error log's and the dump's file names
  // (copied by the writer).
  virtual void SetLogFileName(const char* file) = 0;
  virtual void SetDumpFileName(const char* file) = 0;
  // A 32-bit value describing the crash (the exception code).
  virtual uint32_t QueryValue(void* context) = 0;
  // A text describing the crash (the faulting module's name); owned by the writer.
  virtual const char* QueryText(void* context) = 0;
  // Adds one context line to the error log.
  virtual void AddText(const char* line) = 0;
  // Fills an 8-byte record about the crash.
  virtual void QueryRecord(void* context, uint8_t record[8]) = 0;

 protected:
  ~IDumpWriter() = default;
};

// Implemented by Game; called by the crash-dump module on the crashing thread.
class ICrashReportHandler {
 public:
  // Names the error log and dump files; nothing when writer is null.
  virtual void SetupFiles(IDumpWriter* writer) = 0;
  // Adds the game's own context lines.
  virtual void AddInfo(IDumpWriter* writer, int unused) = 0;
  // Starts the crash reporter; 1 when its process started.
  virtual int LaunchMishap(IDumpWriter* writer, void* context) = 0;

 protected:
  ~ICrashReportHandler() = default;
};

// CreateWreckDump(): the module's interface (the return value), made before WinMain runs.
class IWreckDump {
 public:
  // Called by WinMain before the game runs; the module keeps the handler until detached.
  virtual void AttachCrashHandler(ICrashReportHandler* handler) = 0;
  // Called by WinMain after the run.
  virtual void DetachCrashHandler(ICrashReportHandler* handler) = 0;

 protected:
  ~IWreckDump() = default;
};

using CreateWreckDumpFn = IWreckDump* (*)();
