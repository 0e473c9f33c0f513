// The profiler's sample calls around named code sections (the frame tick's four sections).
// Profiling is switched off in this program: the sample calls record nothing.
#pragma once

// Called by the frame tick at the start and the end of a named section.
inline void ProfileStart(const char*) {}
inline void ProfileStop() {}
