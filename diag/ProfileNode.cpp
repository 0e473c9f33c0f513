/*
 * Keeps a tree of timed sections, linked by first child and next sibling. GetSubNode finds or
 * appends a child, Call and Return bracket a run of the section, and the counter of open calls
 * makes recursion count as several calls but one timed span. Each Return needs an earlier Call.
 */
#include "diag/ProfileNode.h"

#include <cstdio>
#include <cstring>

#include "diag/Profiler.h"

CProfileNode::CProfileNode(const char* name, CProfileNode* parent)
    : m_MinTime(kProfileNoMinimum), m_Parent(parent) {
  std::snprintf(m_Name, sizeof m_Name, "%s", name != nullptr ? name : "");
}

CProfileNode::~CProfileNode() {
  // Children are deleted along the sibling list, so long lists need no deep recursion.
  for (CProfileNode* child = m_Child; child != nullptr;) {
    // The link must be read before the delete frees the child.
    CProfileNode* next = child->m_Sibling;
    child->m_Sibling = nullptr;
    delete child;
    child = next;
  }
}

CProfileNode* CProfileNode::GetSubNode(const char* name) {
  CProfileNode* last = nullptr;
  for (CProfileNode* child = m_Child; child != nullptr; child = child->m_Sibling) {
    if (std::strcmp(child->m_Name, name) == 0) return child;
    last = child;
  }
  auto* node = new CProfileNode(name, this);
  (last != nullptr ? last->m_Sibling : m_Child) = node;
  return node;
}

void CProfileNode::Reset() {
  m_TotalCalls = 0;
  m_TotalTime = 0;
  m_MinTime = kProfileNoMinimum;
  m_MaxTime = 0;
  if (m_Child != nullptr) m_Child->Reset();
  if (m_Sibling != nullptr) m_Sibling->Reset();
}

void CProfileNode::Call() {
  ++m_TotalCalls;
  if (m_RecursionCounter++ == 0) m_StartTime = ProfileCounter();
}

bool CProfileNode::Return() {
  // After a Reset inside an open call m_TotalCalls is 0, so the Return that closes the outermost
  // call records no time but still returns true.
  if (--m_RecursionCounter == 0 && m_TotalCalls != 0) {
    const float elapsed =
        static_cast<float>(ProfileCounter() - m_StartTime) / ProfileCounterFrequency();
    m_TotalTime += elapsed;
    if (elapsed > m_MaxTime) m_MaxTime = elapsed;
    if (!(elapsed >= m_MinTime)) m_MinTime = elapsed;
  }
  return m_RecursionCounter == 0;
}

// Nested calls count too: an outermost call of 0.3 seconds with two recursive ones inside averages
// 0.1.
float CProfileNode::GetAverageTime() const {
  return m_TotalCalls != 0 ? m_TotalTime / static_cast<float>(m_TotalCalls) : 0.0f;
}
