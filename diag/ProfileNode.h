// One named code section of the profiler's tree: call counts and times of its completed
// outermost calls, measured on the profiler's counter.
#pragma once

#include <cstdint>

class CProfileNode {
 public:
  // Called by GetSubNode (and for the root): a node named name (at most 255 characters).
  CProfileNode(const char* name, CProfileNode* parent);
  // Deletes the node's children (each with its own subtree).
  ~CProfileNode();
  CProfileNode(const CProfileNode&) = delete;
  CProfileNode& operator=(const CProfileNode&) = delete;

  CProfileNode* GetParent() const { return m_Parent; }
  CProfileNode* GetSibling() const { return m_Sibling; }
  CProfileNode* GetChild() const { return m_Child; }
  // The first child named name (exact, case-sensitive), else a new last child; owned here.
  CProfileNode* GetSubNode(const char* name);
  // Clears the counts and times of this node, its subtree and the siblings that follow it.
  void Reset();
  // Enters the section; the outermost open call starts the clock.
  void Call();
  // Leaves the section; true when no call is open any more (the time is then recorded).
  bool Return();
  const char* GetName() const { return m_Name; }
  int32_t GetTotalCalls() const { return m_TotalCalls; }
  float GetTotalTime() const { return m_TotalTime; }
  // Seconds per call; 0 without calls.
  float GetAverageTime() const;
  float GetMaxTime() const { return m_MaxTime; }
  float GetMinTime() const { return m_MinTime; }

 private:
  char m_Name[256];
  int32_t m_TotalCalls = 0;
  float m_TotalTime = 0;
  float m_MaxTime = 0;
  float m_MinTime;
  int64_t m_StartTime = 0;
  int32_t m_RecursionCounter = 0;
  CProfileNode* m_Parent;
  CProfileNode* m_Child = nullptr;
  CProfileNode* m_Sibling = nullptr;
};

// The minimum of a node without completed calls (bit pattern 0x5F000000).
constexpr float kProfileNoMinimum = 9.223372e18f;
