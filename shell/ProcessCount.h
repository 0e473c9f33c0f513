// Counting running copies of a program, for the four-copies launch check.
#pragma once

// Number of running processes whose executable file name equals fileName without regard to
// case; -1 when fileName is null or the process list cannot be read. The snapshot functions
// are looked up by name in kernelLibrary at run time (a test passes a library lacking them).
int CountProcessesByName(const char* fileName, const char* kernelLibrary = "kernel32.dll");

// The part of a path after its last '\\', or after its last '/' when it has no backslash.
const char* ExecutableFileName(const char* path);
